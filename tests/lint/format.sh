#!/usr/bin/env bash
# The code's layout is .clang-format's: every C++ file of src/, tools/, tests/ and bench/ is as
# clang-format leaves it (`clang-format -i FILE` mends one).
#   bash tests/lint/format.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: format.sh SOURCE_DIR}"
command -v clang-format >/dev/null || { echo "SKIP: needs clang-format"; exit 77; }
# One clang-format for all files: it names each file that differs in its complaints.
unformatted=$(find src tools tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  { xargs -0 clang-format --dry-run -Werror 2>&1 || true; } | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [[ -n $unformatted ]]; then
  printf 'not formatted: %s\n' $unformatted
  echo "FAIL: clang-format -i the files above"
  exit 1
fi
echo "PASS: every file as clang-format leaves it"
