#!/usr/bin/env bash
# ./test --web [NAME...]: builds the browser version and runs its tests (tests/web/) in the
# chromium found on PATH, against the site served on a free port of 127.0.0.1.
# The test driver's npm packages are installed outside the tree, keyed by package-lock.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
site="$(tools/web/build.sh)"
lock_key="$(sha256sum tests/web/package-lock.json | cut -c1-16)"
modules="${XDG_CACHE_HOME:-$HOME/.cache}/zelto-sudoku/web-test-node/$lock_key"
if [ ! -f "$modules/done" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
  touch "$modules/done"
fi
ln -sfn "$modules/node_modules" tests/web/node_modules
out="${ZS_WEB_OUT:-build-web/screens}"
mkdir -p "$out"
coproc SERVER { exec python3 tools/web/serve.py "$site" --port 0; }
trap 'kill "$SERVER_PID" 2>/dev/null || true' EXIT
read -r line <&"${SERVER[0]}"
url="${line##* at }"
node tests/web/run_all.mjs "$url" "$out" "$@"
