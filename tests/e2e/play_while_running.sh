#!/usr/bin/env bash
# Play while the emulator that KolvFE started still runs asks first, and each answer does what it
# says: Cancel (Escape) starts nothing, "Play Anyway" starts a second stand-in beside the first,
# "Stop and Play" (Enter, the default) ends the one started last and starts the game again.
BIN="$1"
source "$(dirname "$0")/lib.sh"

start_session
make_demo "$emu" "$E2E_VERSION"
settings "AppPath=$emu" "GameSetting=0" "LastUsedGame=2"
run_log="$XDG_STATE_HOME/KolvFE/kolvfe.log"

# The stand-ins that run, by their command line, oldest first (by their start: process ids wrap
# around on a busy machine); zombies waiting to be reaped by whatever adopted them do not count.
emulators() {
  local pid fields
  for pid in $(pgrep -f "$emu/kolv.cfg"); do
    # After the command's name: the state is the first field, the start time the twentieth.
    fields=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null) || continue
    read -r -a fields <<<"$fields"
    [[ ${fields[0]} == Z || ${fields[0]} == X ]] || echo "${fields[19]} $pid"
  done | sort -n | cut -d' ' -f2
}

# wait_emulators COUNT: until COUNT stand-ins run; prints them.
wait_emulators() {
  local running
  for _ in $(seq 100); do
    running=$(emulators | xargs)
    [[ $(wc -w <<<"$running") == "$1" ]] && { echo "$running"; return 0; }
    sleep 0.05
  done
  fail "expected $1 stand-ins, found '$running'"
}

# play KEYS...: Enter in the main window, then the keys into the question that must come.
play() {
  xdotool windowfocus --sync "$main" key Return
  local box
  box=$(wait_shown "$MESSAGE_TITLE" 10) || fail "Play asked nothing while the emulator runs"
  xdotool windowfocus --sync "$box" key "$@"
  for _ in $(seq 50); do
    [[ -z $(xdotool search --onlyvisible --name "$MESSAGE_TITLE" 2>/dev/null) ]] && return 0
    sleep 0.1
  done
  fail "the question stayed after $*"
}

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
xdotool windowfocus --sync "$main" key Return
first=$(wait_emulators 1)
sleep 2.5 # the output check is over
batch=$(stat -c %Y.%s "$emu/KolvFE.bat")

play Escape
sleep 0.5
[[ $(emulators | xargs) == "$first" ]] || fail "Cancel: stand-ins '$(emulators | xargs)'"
[[ $(stat -c %Y.%s "$emu/KolvFE.bat") == "$batch" ]] || fail "Cancel touched KolvFE.bat"

play alt+p
read -r _ second <<<"$(wait_emulators 2)"
[[ $(emulators | head -n1) == "$first" ]] || fail "Play Anyway: the first stand-in is gone"
sleep 2.5

play Return
for _ in $(seq 60); do
  emulators | grep -qx "$second" || break
  sleep 0.05
done
running=$(wait_emulators 2)
read -r kept third <<<"$running"
[[ $kept == "$first" && $third != "$second" ]] \
  || fail "Stop and Play: stand-ins '$running' after '$first $second'"
grep -q 'stop: the emulator ended on request' "$run_log" || fail "the log: $(cat "$run_log")"
[[ $(grep -c '^.* launch: ' "$run_log") == 3 ]] || fail "three launches: $(cat "$run_log")"
echo "PASS play_while_running"
