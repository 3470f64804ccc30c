#!/usr/bin/env bash
# The browser version's budgets (docs/web.md, docs/benchmarks.md): builds the site, serves it on a
# free port and measures it in headless chromium.   bench/web_budgets.sh [RUNS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
site="$(tools/web/build.sh)"
tools/web/node-modules.sh
coproc SERVER { exec python3 tools/web/serve.py "$site" --port 0; }
trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
read -r line <&"${SERVER[0]}"
node bench/web_budgets.mjs "${line##* at }" "$site" "${1:-3}"
