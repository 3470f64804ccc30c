#!/usr/bin/env bash
# The browser tests' npm packages (tests/web/package-lock.json), installed outside the tree under
# a key of the lock file and linked as tests/web/node_modules (git ignores the link).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
lock_key="$(sha256sum tests/web/package-lock.json | cut -c1-16)"
modules="${XDG_CACHE_HOME:-$HOME/.cache}/zelto-sudoku/web-test-node/$lock_key"
if [ ! -f "$modules/done" ]; then
  rm -rf "$modules"
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  # puppeteer-core never downloads a browser; the tests use the chromium on PATH.
  (cd "$modules" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
  touch "$modules/done"
fi
ln -sfn "$modules/node_modules" tests/web/node_modules
