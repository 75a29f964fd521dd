#!/usr/bin/env bash
# A first run that is cancelled: the program, in a folder of its own without Kolv.exe and with
# an empty settings store, asks for the emulator folder; Cancel leaves it without one. The main
# window comes up without a message, and nothing is written: not into the program's folder,
# not the settings store, not even when it closes.
BIN="$1"
source "$(dirname "$0")/lib.sh"

private_environment
start_x
mkdir -p "$E2E_DIR/prog"
PROGRAM="$E2E_DIR/prog/kolvfe"
cp "$BIN/kolvfe" "$PROGRAM"
ini="$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
rm -f "$ini"

start_kolvfe
chooser=$(wait_shown "$CHOOSER_TITLE" 20) || fail "no folder chooser: $(cat "$E2E_DIR/kolvfe.log")"
xdotool windowfocus --sync "$chooser" key Escape
main=$(wait_shown "$MAIN_TITLE" 20) || fail "no main window after Cancel"
sleep 1
[[ $(count_windows "$MESSAGE_TITLE") == 0 ]] || fail "a message came up after Cancel"
log="$XDG_STATE_HOME/KolvFE/kolvfe.log"
grep -q "no emulator folder" "$log" || fail "the log does not say there is no folder: $(cat "$log")"

xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key x
for _ in $(seq 50); do kill -0 "$KOLVFE_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$KOLVFE_PID" 2>/dev/null && fail "KolvFE did not close"

[[ "$(ls -A "$E2E_DIR/prog")" == kolvfe ]] || fail "files written beside the program: $(ls -A "$E2E_DIR/prog")"
[[ ! -e "$ini" ]] || fail "the settings store was written: $(cat "$ini")"
written=$(find "$E2E_DIR" -name kolv.cfg -o -name KolvFE.bat -o -name renderer.klv)
[[ -z "$written" ]] || fail "emulator files written: $written"
echo "PASS first_run"
