#!/usr/bin/env bash
# Checks that every C++ source git tracks is laid out as .clang-format says; --fix rewrites the
# ones that are not. Needs clang-format 14 (Debian 12's clang-format package): other versions lay
# some lines out differently, so the check refuses them rather than disagree with the tree.
#   tools/dev/check-format.sh          lists the files a format run would change; fails if any
#   tools/dev/check-format.sh --fix    formats them in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (Debian: apt-get install clang-format)" >&2
  exit 2
fi
version=$("$formatter" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "$formatter is version $version; the house style is checked with version 14" >&2
  exit 2
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: the layout of the sources is not checked" >&2
  exit 0
fi
mapfile -t sources < <(git ls-files -- '*.cpp' '*.hpp')
if [ "${1-}" = "--fix" ]; then
  printf '%s\0' "${sources[@]}" | xargs -0 -n 50 "$formatter" -i --style=file
  exit 0
fi
# One formatter run per file, a few at a time; the names of the files it would change.
mapfile -t unformatted < <(printf '%s\0' "${sources[@]}" | xargs -0 -P 4 -n 25 sh -c '
  for file; do "$0" --style=file --dry-run -Werror "$file" >/dev/null 2>&1 || echo "$file"; done' "$formatter" | sort)
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "${#unformatted[@]} of ${#sources[@]} files differ from .clang-format; tools/dev/check-format.sh --fix formats them" >&2
  exit 1
fi
echo "all ${#sources[@]} C++ files follow .clang-format"
