#!/usr/bin/env bash
# File > Emulator Folder...: the chosen folder is stored, the front end ends and starts again
# as a new process (which finds the single-instance lock free), and that one launches from
# the new folder.
BIN="$1"
source "$(dirname "$0")/lib.sh"

private_environment
start_x
first="$E2E_DIR/first"
second="$E2E_DIR/second"
make_demo "$first" "$E2E_VERSION"
make_demo "$second" "$E2E_VERSION"
settings "AppPath=$first" "LastUsedVersion=$E2E_VERSION" "GameSetting=0"

start_kolvfe
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key e
chooser=$(wait_shown '^Where is the Kolv emulator folder\?$' 10) || fail "no folder chooser"
xdotool windowfocus --sync "$chooser"
xdotool type --delay 10 "$second"
xdotool key Return

for _ in $(seq 100); do kill -0 "$KOLVFE_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$KOLVFE_PID" 2>/dev/null && fail "the first front end did not end"
grep -qx "AppPath=$second" "$XDG_CONFIG_HOME/KolvFE/KolvFE.ini" \
  || fail "AppPath not stored: $(cat "$XDG_CONFIG_HOME/KolvFE/KolvFE.ini")"

main=$(wait_shown "$MAIN_TITLE" 20) || fail "the front end did not start again: $(cat "$E2E_DIR/kolvfe.log")"
pid=$(xdotool getwindowpid "$main")
E2E_PIDS+=("$pid")
[[ "$pid" != "$KOLVFE_PID" ]] || fail "the window belongs to the first process"
xdotool windowfocus --sync "$main" key Return
wait_window "$EMU_TITLE" 20 >/dev/null || fail "the stand-in's window did not appear"
[[ -s "$second/KolvFE.bat" && ! -e "$first/KolvFE.bat" ]] || fail "the launch did not use the new folder"
echo "PASS emulator_folder"
