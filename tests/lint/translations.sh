#!/usr/bin/env bash
# The translation files hold exactly the texts that the sources mark for translation: a text
# added, changed or removed in the code without `cmake --build --preset default --target
# update_translations` leaves a file out of date, and its language would show that text in
# English (or keep a text the program no longer has).
#   bash tests/lint/translations.sh SOURCE_DIR LUPDATE [LUPDATE_OPTIONS...]
set -euo pipefail
source_dir="${1:?usage: translations.sh SOURCE_DIR LUPDATE [OPTIONS...]}"
lupdate="${2:?usage: translations.sh SOURCE_DIR LUPDATE [OPTIONS...]}"
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/kolvfe-ts.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
mapfile -d '' sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
status=0
for file in translations/kolvfe_*.ts; do
  cp "$file" "$work/"
  "$lupdate" -silent -I src "$@" "${sources[@]}" -ts "$work/${file##*/}" >/dev/null 2>&1
  if ! cmp -s "$file" "$work/${file##*/}"; then
    echo "out of date: $file"
    diff -u "$file" "$work/${file##*/}" | grep '^[-+] *<source>' | head -20 || true
    status=1
  fi
done
((status == 0)) && echo "PASS: every translation file holds the texts the sources mark"
exit "$status"
