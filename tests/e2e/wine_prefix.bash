# The throwaway Wine prefix of one test run, under the build folder: made anew (about 20 s),
# without the Mono and Gecko installers, which the tests do not need.
# Usage: bash wine_prefix.bash PREFIX [end]   ("end" stops the prefix's server instead)
set -euo pipefail
prefix="$1"
export WINEPREFIX="$prefix" WINEDEBUG=-all
if [[ "${2:-}" == end ]]; then
  [[ -d "$prefix" ]] && { /usr/lib/wine/wineserver64 -k 2>/dev/null || true; }
  exit 0
fi
case "$prefix" in
  */wine-prefix) ;;
  *) echo "refusing to replace $prefix: not a test prefix" >&2; exit 1 ;;
esac
rm -rf "$prefix"
start=$SECONDS
WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot --init </dev/null >/dev/null 2>&1
/usr/lib/wine/wineserver64 -w
[[ -s "$prefix/system.reg" ]] || { echo "the prefix was not made" >&2; exit 1; }
echo "Wine prefix made in $((SECONDS - start)) s: $prefix"
