#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalis developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the C++ sources are formatted as .clang-format says (Google style, 4-space
# indent, 100 columns): src, tests, bench, fuzz and tools. Prints each difference and fails
# when there is one; changes nothing.
#   tools/check_format.sh         check every file
#   tools/check_format.sh --fix   format every file in place instead
#   tools/check_format.sh FILE... check (or, after --fix, format) only those files
# Formatting differs between clang-format releases: the tree is kept to the one Debian
# ships (clang-format 14 on bookworm), the one CI installs.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
command -v clang-format >/dev/null 2>&1 || {
  echo "check_format: clang-format is missing; install it: sudo apt-get install -y clang-format" >&2
  exit 2
}
if [ $# -gt 0 ]; then
  files=$(printf '%s\n' "$@")
elif git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' \
    'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h')
else
  files=$(find src tests bench fuzz tools -name '*.cpp' -o -name '*.h' | sort)
fi
[ -n "$files" ] || { echo "check_format: no files" >&2; exit 2; }
echo "check_format: $(clang-format --version), $(printf '%s\n' "$files" | wc -l) files"
if [ $fix = 1 ]; then
  printf '%s\n' "$files" | xargs clang-format -i --style=file
  exit 0
fi
if printf '%s\n' "$files" | xargs clang-format --dry-run -Werror --style=file; then
  echo "check_format: all formatted"
else
  echo "check_format: files above differ; tools/check_format.sh --fix formats them" >&2
  exit 1
fi
