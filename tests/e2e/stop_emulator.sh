#!/usr/bin/env bash
# Stop Emulator: Play with the background graphic on, then Shift+F5 (typed into the background
# window, then into the game's window inside it). Within 2 seconds the stand-in's process is
# gone and the background window closed; the main window has the focus again with the same game
# selected (the second Play starts game 3 again) and the run's log says how the emulator ended.
#
#   bash tests/e2e/stop_emulator.sh BUILD_BIN            without a window manager
#   bash tests/e2e/stop_emulator.sh BUILD_BIN openbox    under openbox
BIN="$1"
MODE=${2:-plain}
source "$(dirname "$0")/lib.sh"

start_session "$MODE"
make_demo "$emu" "$E2E_VERSION"
settings "AppPath=$emu" "GameSetting=0" "LastUsedGame=2" "Bezel=True"
run_log="$XDG_STATE_HOME/KolvFE/kolvfe.log"

# The stand-ins that run, by their command line (it names the demo's kolv.cfg).
emulators() { pgrep -f "$emu/kolv.cfg" || true; }

# Whether the process runs: an ended one may stay a zombie until whatever adopted it reaps it.
alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [[ -n $state && $state != Z && $state != X ]]
}

focus() {
  if [[ $MODE == openbox ]]; then
    xdotool windowactivate --sync "$1"
  else
    xdotool windowfocus --sync "$1"
  fi
}

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
for round in 1 2; do
  focus "$main"
  xdotool key Return
  bezel=$(wait_shown '^KoLv$' 10) || fail "[$round] the background window did not open"
  game=$(wait_window "$EMU_TITLE" 10) || fail "[$round] the stand-in's window did not appear"
  pid=$(emulators)
  [[ $(wc -w <<<"$pid") == 1 ]] || fail "[$round] stand-ins running: '$pid'"
  grep -q '^"[^"]*Kolv.exe" 3 ' "$emu/KolvFE.bat" || fail "[$round] not game 3: $(cat "$emu/KolvFE.bat")"
  sleep 2.5 # the output check is over

  # The second time with the focus in the game's own window, which never gets the key.
  if ((round == 1)); then focus "$bezel"; else xdotool windowfocus --sync "$game"; fi
  pressed=$(now_ms)
  xdotool key shift+F5
  while alive "$pid" && (($(now_ms) - pressed < 3000)); do sleep 0.02; done
  took=$(($(now_ms) - pressed))
  alive "$pid" && fail "[$round] the stand-in still runs ${took} ms after Shift+F5"
  ((took <= 2000)) || fail "[$round] the stand-in ended ${took} ms after Shift+F5"
  echo "stop_emulator ($MODE) round $round: the stand-in ended ${took} ms after Shift+F5"
  wrong=$(back_after_stop "$main") || fail "[$round] $wrong"
  [[ $(grep -c 'stop: the emulator ended on request' "$run_log") == "$round" ]] \
    || fail "[$round] the log: $(grep 'stop:' "$run_log")"
done
grep -q 'stop: the emulator ended on request' "$run_log" || fail "the log: $(cat "$run_log")"
echo "PASS stop_emulator ($MODE)"
