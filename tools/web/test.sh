#!/usr/bin/env bash
# ./test --web [NAME...]: builds the browser version and runs its tests (tests/web/) in the
# chromium found on PATH, against the site served on a free port of 127.0.0.1.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
site="$(tools/web/build.sh)"
tools/web/node-modules.sh
out="${ZS_WEB_OUT:-build-web/screens}"
mkdir -p "$out"
coproc SERVER { exec python3 tools/web/serve.py "$site" --port 0; }
trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
read -r line <&"${SERVER[0]}"
url="${line##* at }"
node tests/web/run_all.mjs "$url" "$out" "$@"
