#!/usr/bin/env bash
# Installs the Debian packages of web-packages.txt that are missing, and npm when no npm is found
# (the machine's node may bring its own), the same way as ensure-deps.sh does the desktop's.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
extra=()
command -v npm >/dev/null || extra+=(npm)
exec "$here/ensure-deps.sh" "$here/web-packages.txt" "${extra[@]}"
