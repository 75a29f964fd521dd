#!/usr/bin/env bash
# With "Use Background Graphic" on, an emulator that reports an ERROR and plays on: the
# background window opens at Play, the emulator's output is shown two seconds later in a message
# over it (owned by it), and once the message is answered the background window is still open
# and holds the emulator's window.
BIN="$1"
source "$(dirname "$0")/lib.sh"

start_session
make_demo "$emu" "$E2E_VERSION"
# The stand-in inherits it from KolvFE.
export KOLV_STANDIN_PLAYS_ON_ERROR="no sound device"
settings "AppPath=$emu" "LastUsedVersion=$E2E_VERSION" "GameSetting=0" "Bezel=True"

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
xdotool windowfocus --sync "$main" key Return
bezel=$(wait_shown '^KoLv$' 5) || fail "no background window at Play"

# The message is named after the game.
message_window() {
  xdotool search --onlyvisible --name "$OUTPUT_TITLE" 2>/dev/null | head -n1 | grep .
}
message=""
for _ in $(seq 100); do
  message=$(message_window) && break
  sleep 0.1
done
[[ -n $message ]] || fail "no message of the emulator's output"
grep -q "ERROR: no sound device" "$emu/output.txt" || fail "the stand-in wrote no ERROR"
owner=$(xprop -id "$message" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
[[ -n $owner && $((owner)) == "$bezel" ]] || fail "the message is owned by '$owner', not the background window $bezel"
xwininfo -id "$bezel" | grep -q IsViewable || fail "the background window closed under the message"

xdotool windowfocus --sync "$message" key Return
for _ in $(seq 50); do
  message_window >/dev/null || break
  sleep 0.1
done
message_window >/dev/null && fail "the message stayed after Return"

parent_of() {
  printf '%d' "$(xwininfo -children -id "$1" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
}
game=$(wait_window "$EMU_TITLE" 5) || fail "the emulator's window did not appear"
xwininfo -id "$bezel" | grep -q IsViewable || fail "the background window closed with the message"
[[ $(parent_of "$(parent_of "$game")") == "$bezel" ]] || fail "the emulator's window is not in the frame"
xwininfo -id "$game" | grep -q IsViewable || fail "the emulator's window is not shown in the frame"
echo "PASS bezel_at_play_error"
