#!/usr/bin/env bash
# Which module may include which: every `#include "<module>/..."` in src/ and tools/ must name
# the file's own module or one that its library is declared to use, directly:
#   - the core modules as cmake/core_modules.cmake lists them (kolvfe_core_module(NAME USES...));
#   - the Qt layers as src/CMakeLists.txt lists them (kolvfe_qt_module(NAME USES...)), where
#     kolvfe_core stands for every core module; src/app may use every module;
#   - tools/ may use the core modules their own CMakeLists.txt link (kolvfe_NAME) or build from
#     their sources (src/NAME/...).
# The linker checks only functions defined out of line; this also catches a header-only piece
# reached across the layers.
#   bash tests/lint/includes.sh SOURCE_DIR
set -euo pipefail
root=$(cd "${1:?usage: includes.sh SOURCE_DIR}" && pwd)

# The calls of a CMake function in a file, one line each: "NAME USES...", kolvfe_ prefixes off.
calls_of() {
  awk -v fn="$1" '
    index($0, fn "(") == 1 { call = ""; open = 1 }
    open { call = call " " $0; if (index($0, ")")) { open = 0; print call } }' "$2" |
    sed -e "s/$1(//" -e 's/)//' -e 's/kolvfe_//g' -e 's/Qt6::[A-Za-z]*//g' | tr -s ' ' | sed 's/^ //'
}

declare -A uses
core=""
while read -r name deps; do
  uses[$name]="$deps"
  core+=" $name"
done < <(calls_of kolvfe_core_module "$root/cmake/core_modules.cmake")
while read -r name deps; do
  uses[$name]="${deps//core/$core}"
done < <(calls_of kolvfe_qt_module "$root/src/CMakeLists.txt")
modules=$(find "$root/src" -mindepth 1 -maxdepth 1 -type d -printf '%f ')
uses[app]="$modules"

# check FILE OWN ALLOWED...: prints each include of a module outside OWN and ALLOWED.
check() {
  local file=$1 own=$2 allowed=" $2 $3 " included
  while read -r included; do
    [[ " $modules " == *" $included "* ]] || continue  # not one of ours
    [[ $allowed == *" $included "* ]] && continue
    echo "${file#"$root"/}: includes $included/, which $own may not use"
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)\/.*/\1/p' "$file")
}

faults=$(
  for module in $modules; do
    [[ -v "uses[$module]" ]] || { echo "src/$module: no library declares it"; continue; }
    while IFS= read -r -d '' file; do
      check "$file" "$module" "${uses[$module]}"
    done < <(find "$root/src/$module" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
  done
  for tool in "$root"/tools/*/; do
    linked=$(grep -ho 'kolvfe_[a-z_]*\|src/[a-z_]*/' "$tool/CMakeLists.txt" 2>/dev/null |
      sed -e 's/kolvfe_//' -e 's|src/||' -e 's|/||' | tr '\n' ' ')
    while IFS= read -r -d '' file; do
      check "$file" "tools/$(basename "$tool")" "$linked"
    done < <(find "$tool" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
  done
)
if [[ -n $faults ]]; then
  echo "$faults"
  echo "FAIL: includes across the layers"
  exit 1
fi
echo "PASS: every include within the layers ($(wc -w <<<"$modules") modules)"
