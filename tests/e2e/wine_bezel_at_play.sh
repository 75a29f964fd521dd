#!/usr/bin/env bash
# The Windows stand-in through Wine, with "Use Background Graphic" on: its window is caught the
# moment Wine makes it, and never shows outside the frame for more than 50 ms.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

start_session
make_wine_demo "$emu"
wine_settings "AppPath=$emu" "GameSetting=0" "Bezel=True"

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
start_recorder
play=$(now_ms)
keys_to "$main" Return
for _ in $(seq 300); do
  recorded_framed && break
  sleep 0.1
done
sleep 0.5
stop_recorder
timing=$(frame_timing "$play")
echo "wine_bezel_at_play: $timing (Play waits for Wine's server when it is not up yet)"
read -r _ toplevel framed <<<"$(sed 's/[a-z]*=//g' <<<"$timing")"
[[ $framed != none ]] || fail "the emulator's window never went into the frame: $(cat "$E2E_DIR/x.log")"
((toplevel <= 50)) || fail "the emulator's window showed outside the frame for $toplevel ms"
echo "PASS wine_bezel_at_play"
