#!/usr/bin/env bash
# Stop Emulator under Wine: Play with the background graphic on, then Shift+F5. Within 2 seconds
# the Windows stand-in's process is gone (terminated through the kept batch runner) and the
# background window closed; the main window has the focus again and the run's log says how the
# stand-in ended. The Wine server and the batch runner go on running, and a second Play starts
# the game again within 5 seconds.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

start_session
make_wine_demo "$emu"
wine_settings "AppPath=$emu" "GameSetting=0" "LastUsedGame=2" "Bezel=True"
run_log="$XDG_STATE_HOME/KolvFE/kolvfe.log"

# The processes of our prefix whose command line matches: other Wine sessions on the machine
# are none of this test's business.
of_prefix() {
  local pid
  for pid in $(pgrep -f "$1" | sort -n); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINE_PREFIX" && echo "$pid"
  done
  return 0
}
# Whether the process runs (an ended one may stay a zombie until it is reaped).
alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [[ -n $state && $state != Z && $state != X ]]
}
# The stand-in: Wine names the Windows program in its command line, our folder in its
# Windows form.
standin() { of_prefix "$(basename "$E2E_DIR").emu.Kolv\\.exe"; }

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
keys_to "$main" Return
bezel=$(wait_shown '^KoLv$' 30) || fail "the background window did not open"
wait_window "$EMU_TITLE" 30 >/dev/null || fail "the stand-in's window did not appear"
pid=$(standin)
[[ $(wc -w <<<"$pid") == 1 ]] || fail "Windows stand-ins: '$pid'"
server=$(of_prefix wineserver)
runner=$(of_prefix 'kolvfe-batchrun.exe --keep-alive')
[[ -n $server && -n $runner ]] || fail "no Wine server ($server) or batch runner ($runner)"
sleep 2.5 # the output check is over

keys_to "$bezel" shift+F5
pressed=$(now_ms)
while alive "$pid" && (($(now_ms) - pressed < 3000)); do sleep 0.02; done
took=$(($(now_ms) - pressed))
alive "$pid" && fail "the stand-in still runs ${took} ms after Shift+F5"
((took <= 2000)) || fail "the stand-in ended ${took} ms after Shift+F5: $(grep stop: "$run_log")"
echo "wine_stop_emulator: the stand-in ended ${took} ms after Shift+F5"
wrong=$(back_after_stop "$main") || fail "$wrong"
grep -q "stop: the emulator's Windows process was terminated" "$run_log" || fail "the log: $(cat "$run_log")"
for kept in $server $runner; do
  alive "$kept" || fail "process $kept ($(tr '\0' ' ' <"/proc/$kept/cmdline" 2>/dev/null)) ended with the stand-in"
done

# The next Play goes through the same server and batch runner.
played=$(now_ms)
keys_to "$main" Return
for _ in $(seq 100); do
  [[ -n $(standin) ]] && [[ -n $(xdotool search --name "$EMU_TITLE" 2>/dev/null) ]] && break
  sleep 0.05
done
again=$(($(now_ms) - played))
[[ -n $(standin) ]] || fail "the second Play started no stand-in"
((again <= 5000)) || fail "the second Play took ${again} ms"
[[ $(of_prefix wineserver) == "$server" && $(of_prefix 'kolvfe-batchrun.exe --keep-alive') == "$runner" ]] \
  || fail "the second Play did not use the same Wine server and batch runner"
echo "wine_stop_emulator: the second Play showed the stand-in's window after ${again} ms"
echo "PASS wine_stop_emulator"
