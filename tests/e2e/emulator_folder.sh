#!/usr/bin/env bash
# File > Emulator Folder...: the chosen folder is stored, the front end ends and starts again
# as a new process (which finds the single-instance lock free), and that one launches from
# the new folder. The new process is started by the program's path: it keeps the program's
# name and, when an upgrade replaced the file meanwhile, it is the new file that runs.
BIN="$1"
source "$(dirname "$0")/lib.sh"

private_environment
start_x
first="$E2E_DIR/first"
second="$E2E_DIR/second"
make_demo "$first" "$E2E_VERSION"
make_demo "$second" "$E2E_VERSION"
settings "AppPath=$first" "LastUsedVersion=$E2E_VERSION" "GameSetting=0"
# A copy of the program that an "upgrade" can replace.
mkdir -p "$E2E_DIR/prog"
PROGRAM="$E2E_DIR/prog/kolvfe"
cp "$BIN/kolvfe" "$PROGRAM"

start_kolvfe -style Fusion
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
# The upgrade: a new file renamed over the running program's.
cp "$BIN/kolvfe" "$PROGRAM.new"
mv "$PROGRAM.new" "$PROGRAM"
[[ "$(readlink "/proc/$KOLVFE_PID/exe")" == *" (deleted)" ]] || fail "the running file was not replaced"

xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key e
chooser=$(wait_shown "$CHOOSER_TITLE" 10) || fail "no folder chooser"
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
[[ "$(cat "/proc/$pid/comm")" == kolvfe ]] || fail "the new process is named $(cat "/proc/$pid/comm")"
[[ "$(readlink "/proc/$pid/exe")" == "$PROGRAM" ]] \
  || fail "the new process runs $(readlink "/proc/$pid/exe"), not the upgraded $PROGRAM"
# Its options came along: Qt took -style again.
tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "-style Fusion" \
  || fail "the options were not passed on: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
log="$XDG_STATE_HOME/KolvFE/kolvfe.log"
grep -qF "started from $PROGRAM" "$log" || fail "the log does not name the program: $(cat "$log")"
xdotool windowfocus --sync "$main" key Return
wait_window "$EMU_TITLE" 20 >/dev/null || fail "the stand-in's window did not appear"
[[ -s "$second/KolvFE.bat" && ! -e "$first/KolvFE.bat" ]] || fail "the launch did not use the new folder"
echo "PASS emulator_folder"
