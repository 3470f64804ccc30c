#!/usr/bin/env bash
# ./run --web [--port N]: builds the browser version and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
port=8000
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="${2:?--port needs a number}"; shift 2 ;;
    --port=*) port="${1#--port=}"; shift ;;
    *) echo "./run --web: unknown argument $1 (only --port N)" >&2; exit 2 ;;
  esac
done
[[ "$port" =~ ^[0-9]+$ ]] || { echo "./run --web: --port needs a number" >&2; exit 2; }
site="$(tools/web/build.sh)"
exec python3 tools/web/serve.py "$site" --port "$port"
