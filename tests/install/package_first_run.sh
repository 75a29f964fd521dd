#!/usr/bin/env bash
# The package as a new user meets it: unpacked into a throwaway root (dpkg -x; its libraries are
# the system's, so no LD_LIBRARY_PATH is needed), started by its menu entry's Exec line with an
# empty settings store, it asks for the emulator folder; the answer is a demo folder, and the
# main window lists that folder's games: Play starts the emulator on the first one.
#   package_first_run.sh BIN PACKAGE_DIR VERSION     (BIN: the built kolv-demo and kolv-standin)
BIN=$1
PACKAGE_DIR=$2
VERSION=$3
source "$(dirname "$0")/../e2e/lib.sh"

root="$E2E_DIR/root"
dpkg -x "$PACKAGE_DIR/kolvfe_${VERSION}_amd64.deb" "$root"
desktop="$root/usr/share/applications/io.github.kolvfe.KolvFE.desktop"
read -ra command <<<"$(sed -n 's/^Exec=//p' "$desktop")"
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")

start_session
make_demo "$emu" "$E2E_VERSION"
ini="$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
[[ ! -e "$ini" ]] || fail "the settings store is not empty"

PATH="$root/usr/bin:$PATH" "${command[@]}" >"$E2E_DIR/kolvfe.log" 2>&1 &
E2E_PIDS+=($!)
KOLVFE_PID=$!
chooser=$(wait_shown "$CHOOSER_TITLE" 20) \
  || fail "no folder chooser: $(cat "$E2E_DIR/kolvfe.log")"
[[ "$(readlink "/proc/$KOLVFE_PID/exe")" == "$root/usr/bin/kolvfe" ]] \
  || fail "Exec started $(readlink "/proc/$KOLVFE_PID/exe"), not the package's program"
# The main window exists as the chooser's owner, but is not shown before the answer.
! xdotool search --onlyvisible --name "$MAIN_TITLE" >/dev/null || fail "the main window came before the answer"

# The chooser's folder line has the focus: the demo folder's path and Enter choose it.
xdotool windowfocus --sync "$chooser"
xdotool type --delay 10 "$emu"
xdotool key Return
main=$(wait_shown "$MAIN_TITLE" 20) || fail "no main window after the answer"
[[ $(count_windows '^KoLv Front End$') == 0 ]] || fail "a message came up: the emulator was not found"
for _ in $(seq 50); do grep -qx "AppPath=$emu" "$ini" 2>/dev/null && break; sleep 0.1; done
grep -qx "AppPath=$emu" "$ini" || fail "AppPath not stored: $(cat "$ini" 2>/dev/null)"

# The desktop matches the window with the menu entry by its class.
xprop -id "$main" WM_CLASS | grep -q "\"$window_class\"\$" \
  || fail "window class $(xprop -id "$main" WM_CLASS), menu entry $window_class"

# The game list holds the demo's games with the first one selected: Play starts it.
xdotool windowfocus --sync "$main" key Return
wait_window "$EMU_TITLE" 20 >/dev/null || fail "the stand-in's window did not appear"
grep -q '^"[^"]*/Kolv.exe" 1 ' "$emu/KolvFE.bat" || fail "not game 1: $(cat "$emu/KolvFE.bat")"
echo "PASS package_first_run"
