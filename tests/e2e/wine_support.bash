# Shared steps of the end-to-end tests under Wine, sourced after lib.sh. The prefix is the
# throwaway one under the build folder (KOLVFE_WINE_PREFIX), made once per test run by the
# wine_prefix fixture; the user's ~/.wine is never touched.

WINE_PREFIX="${KOLVFE_WINE_PREFIX:?the Wine tests need KOLVFE_WINE_PREFIX}"
WINE_LOADER=/usr/lib/wine/wine64
WINE_SERVER=/usr/lib/wine/wineserver64
[[ -x "$WINE_LOADER" && -x "$BIN/kolv-standin-win.exe" && -x "$BIN/kolvfe-batchrun.exe" ]] || {
  echo "SKIP: wine64 or the Windows programs are missing"
  exit 77
}
[[ -s "$WINE_PREFIX/system.reg" ]] || fail "the test prefix $WINE_PREFIX was not made"
export WINEPREFIX="$WINE_PREFIX" WINEDEBUG=-all
# Windows programs see the locale's ANSI code page: 1252 here.
export LC_ALL=C.UTF-8

# Wine's processes do not name our folder in their command lines, so the test ends every
# program of its own prefix, the emulators and the batch runner it kept, before lib.sh's
# clean-up.
wine_cleanup() {
  "$WINE_SERVER" -k 2>/dev/null || true
  e2e_cleanup
}
trap wine_cleanup EXIT

# make_wine_demo FOLDER [VERSION]: a demo emulator folder with the Windows stand-in as Kolv.exe.
make_wine_demo() {
  "$BIN/kolv-demo" "$1" --version "${2:-1.02}" --standin "$BIN/kolv-standin-win.exe" \
    >"$E2E_DIR/demo.log" 2>&1 || { cat "$E2E_DIR/demo.log" >&2; fail "kolv-demo failed"; }
}

# wine_settings LINES...: the [Settings] lines given, then the [Wine] group naming the prefix.
wine_settings() {
  settings "$@"
  printf '[Wine]\nPrefix=%s\n' "$WINE_PREFIX" >>"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
}

# windows_path PATH: the Windows form (drive Z: is the root) in code page 1252, as bytes.
windows_path() {
  printf 'Z:%s' "$1" | tr / '\\' | iconv -f UTF-8 -t CP1252
}

# keys_to WINDOW KEYS...: the keys, once the window can take the focus (a window just found
# may not be mapped yet). When it never can, what is on the screen is reported: the visible
# windows' names, KolvFE's messages and, with KOLVFE_E2E_SHOT, a screenshot.
keys_to() {
  local window="$1"
  shift
  for _ in $(seq 30); do
    xdotool windowfocus --sync "$window" 2>/dev/null && { xdotool key "$@"; return 0; }
    sleep 0.1
  done
  local shown
  for shown in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "visible: $(xdotool getwindowname "$shown")" >&2
  done
  cat "$E2E_DIR/kolvfe.log" >&2
  import -window root "${KOLVFE_E2E_SHOT:-/dev/null}" 2>/dev/null || true
  fail "window $window never took the focus"
}

# expected_launch EMU_FOLDER: what the batch line of game 3 gives a Windows program, in Windows
# form: LINE, the line without its redirection (the raw command line), ARGV, split by the C
# runtime's rules (the quotes go), and CORE, the core file named; RECORD_FILE then holds the
# stand-in's record of it (raw command line, argument count and vector, working folder).
expected_launch() {
  local emu=$1 exe renderer
  exe=$(windows_path "$emu/Kolv.exe")
  CORE=$(windows_path "$emu/kolv.cfg")
  LINE="\"$exe\" 3 --use-config-file=\"$CORE\""
  ARGV=("$exe" 3 "--use-config-file=$CORE")
  if [[ -s "$emu/renderer.cfg" ]]; then
    renderer=$(windows_path "$emu/renderer.cfg")
    LINE+=" --use-renderer-cfg-file=\"$renderer\""
    ARGV+=("--use-renderer-cfg-file=$renderer")
  fi
  RECORD_FILE="$E2E_DIR/expected.record"
  {
    printf '%s\0' "$LINE"
    printf '%s\0' "${#ARGV[@]}" "${ARGV[@]}"
    printf '%s\0' "$(windows_path "$emu")"
  } >"$RECORD_FILE"
}
