#!/usr/bin/env bash
# Whole-program test of a launch: KolvFE on a demo folder (started with Qt's own options), Enter
# on the main window, then KolvFE.bat byte for byte, the stand-in's arguments, descriptors and
# window, and the closing settings.
BIN="$1"
source "$(dirname "$0")/lib.sh"

start_session
make_demo "$emu" "$E2E_VERSION"
settings "AppPath=$emu" "GameSetting=0" "LastUsedGame=2"

# The stand-in writes down the descriptors it was started with.
export KOLV_STANDIN_DESCRIPTORS_FILE="$E2E_DIR/descriptors.txt"
start_kolvfe -platform xcb -style Fusion
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear: $(cat "$E2E_DIR/kolvfe.log")"
# Start-up rewrote kolv.cfg in the layout of the new version (the store held no version).
[[ -s "$emu/kolv.cfg" ]] || fail "kolv.cfg was not written at start-up"

xdotool windowfocus --sync "$main" key Return
wait_window "$EMU_TITLE" 20 >/dev/null || fail "the stand-in's window did not appear"

# Game 3, common files, D3D: the batch line names kolv.cfg and, when present,
# renderer.cfg.
expected="\"$emu/Kolv.exe\" 3 --use-config-file=\"$emu/kolv.cfg\""
[[ -s "$emu/renderer.cfg" ]] && expected+=" --use-renderer-cfg-file=\"$emu/renderer.cfg\""
printf '%s >output.txt\r\n' "$expected" >"$E2E_DIR/expected.bat"
cmp "$E2E_DIR/expected.bat" "$emu/KolvFE.bat" || fail "KolvFE.bat differs: $(cat -A "$emu/KolvFE.bat")"

# The stand-in reports the game and the file it read into output.txt.
for _ in $(seq 50); do grep -q "kolv.cfg" "$emu/output.txt" 2>/dev/null && break; sleep 0.1; done
grep -q "3" "$emu/output.txt" || fail "output.txt lacks the game number: $(cat "$emu/output.txt")"
grep -q "$emu/kolv.cfg" "$emu/output.txt" || fail "the stand-in did not read kolv.cfg"
grep -q "ERROR" "$emu/output.txt" && fail "a good launch reported an error"
# The emulator inherits nothing of the front end's but standard input, output and error.
[[ "$(cat "$KOLV_STANDIN_DESCRIPTORS_FILE")" == "0 1 2" ]] \
  || fail "the emulator inherited descriptors $(cat "$KOLV_STANDIN_DESCRIPTORS_FILE")"

# A second front end ends at once, silently, without a window of its own.
before=$(count_windows "$MAIN_TITLE")
timeout 10 "$BIN/kolvfe" || fail "the second start did not end by itself"
[[ $(count_windows "$MAIN_TITLE") == "$before" ]] || fail "the second start showed a window"

# Exit through the File menu once the launch's two-second wait (which takes no input) is over;
# the six keys are stored.
sleep 2.5
xdotool windowfocus --sync "$main" key alt+f
sleep 0.5
xdotool key x
for _ in $(seq 50); do kill -0 "$KOLVFE_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$KOLVFE_PID" 2>/dev/null && fail "KolvFE did not close"
ini="$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
for key in LastUsedGame=2 Close=0 GameSetting=0 Log=0 LastUsedVersion=$E2E_VERSION LastUsedRenderer=0; do
  grep -qx "$key" "$ini" || fail "$key not stored: $(cat "$ini")"
done
# The emulator outlives the front end.
pgrep -f "$emu/kolv.cfg" >/dev/null || fail "the emulator ended with the front end"
echo "PASS launch"
