#!/usr/bin/env bash
# The two-second check under Wine: an emulator that writes ERROR in capitals gets the message
# on the first launch after KolvFE started and again on a second launch after it ended (Wine's
# server is kept running between them); one that writes the word in small letters gets none.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

start_session
make_wine_demo "$emu"
# The stand-in echoes kolv.cfg's lines into its report: one in small letters.
printf -- '--roms-directory=C:\\an error in small letters\\\r\n' >"$emu/kolv.cfg"
printf '99 Unknown Game|unknown\r\n' >"$emu/gamelist.txt"
wine_settings "AppPath=$emu" "LastUsedVersion=1.02" "GameSetting=0"

start_kolvfe
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"

# message_after_play KEYS: Play on the entry the keys select; prints the message box's id when
# one appears under the main window's caption. The message comes only from the check two
# seconds after the start; Play may first wait for Wine's server to be up after start-up.
message_after_play() {
  keys_to "$main" "$@"
  local deadline=$((SECONDS + 10)) id
  while ((SECONDS < deadline)); do
    for id in $(xdotool search --name "$OUTPUT_TITLE" 2>/dev/null); do
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  return 1
}

for round in first second; do
  box=$(message_after_play End Return) || fail "$round launch: no message for ERROR: $(cat -A "$emu/output.txt" 2>&1)"
  grep -q "ERROR" "$emu/output.txt" || fail "$round launch: no ERROR in output.txt"
  keys_to "$box" Return
  for _ in $(seq 30); do [[ $(count_windows "$MAIN_TITLE") == 1 ]] && break; sleep 0.1; done
  # The unknown game ends the emulator at once: the next round starts after it ended.
done

# Wine's server is up by now: the check comes two seconds after Play.
keys_to "$main" Home Return
sleep 3
[[ $(count_windows "$MAIN_TITLE") == 1 ]] || fail "a message for small letters: $(cat "$emu/output.txt")"
grep -q "an error in small letters" "$emu/output.txt" || fail "the emulator's output was not collected: $(cat "$emu/output.txt")"
echo "PASS wine_error"
