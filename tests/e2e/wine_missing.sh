#!/usr/bin/env bash
# A Windows Kolv.exe while Wine cannot be run: the start-up writes the reason into the log, Play
# says the same, what to install, and touches no file. Wine put in place while KolvFE runs is
# found at the next Play, which starts the emulator. A KolvFE without its batch runner says
# where it looked.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

start_session
make_wine_demo "$emu"
wine_settings "AppPath=$emu" "LastUsedVersion=1.02" "GameSetting=1"
# Wine's loader finds the rest of Wine by its own name: the one to come is called wine64.
loader="$E2E_DIR/wine to come/wine64"
printf 'Loader=%s\n' "$loader" >>"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
printf 'per-game controller\r\n' >"$emu/cfg/3 Star Gladiator 2 (JP)_controller.cfg"
why="Kolv.exe is a Windows program, and the Wine loader '$loader' cannot be run."
log="$XDG_STATE_HOME/KolvFE/kolvfe.log"

start_kolvfe
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
for _ in $(seq 50); do grep -qF "$why" "$log" 2>/dev/null && break; sleep 0.1; done
grep -qF "$why" "$log" || fail "the start-up did not log why: $(cat "$log")"
grep -qF "sudo apt install wine wine64" "$log" || fail "the log lacks what to install: $(cat "$log")"

before=$(cd "$emu" && find . -type f -printf '%p %s %T@\n' | sort)
keys_to "$main" Return
box=$(wait_window '^KoLv Front End$' 5) || fail "no message about Wine"
after=$(cd "$emu" && find . -type f -printf '%p %s %T@\n' | sort)
[[ "$before" == "$after" ]] || fail "Play touched files: $(diff <(echo "$before") <(echo "$after"))"
[[ -e "$emu/KolvFE.bat" || -e "$emu/output.txt" ]] && fail "Play wrote the batch or output file"
keys_to "$box" Return
for _ in $(seq 30); do [[ $(count_windows '^KoLv Front End$') == 0 ]] && break; sleep 0.1; done

# Wine "installed" while KolvFE runs: the next Play finds it and starts the emulator.
mkdir "${loader%/*}"
ln -s "$WINE_LOADER" "$loader"
keys_to "$main" Return
wait_window "$EMU_TITLE" 30 >/dev/null || fail "Play after Wine came did not start the emulator"
[[ $(count_windows '^KoLv Front End$') == 0 ]] || fail "the Wine message came again"
grep -qE '^"Z:[^"]*\\Kolv\.exe" [0-9]+ ' "$emu/KolvFE.bat" || fail "KolvFE.bat: $(cat -A "$emu/KolvFE.bat")"
grep -q "Kolv.exe is a Windows program: it runs through Wine" "$log" \
  || fail "the log does not say Wine now runs it: $(cat "$log")"

# A kolvfe with no batch runner where it looks (beside it, or in lib/kolvfe beside its bin/):
# the log and Play name both places.
kill "$KOLVFE_PID"
wait "$KOLVFE_PID" 2>/dev/null || true
"$WINE_SERVER" -k 2>/dev/null || true
lonely="$E2E_DIR/lonely/bin"
mkdir -p "$lonely"
cp "$BIN/kolvfe" "$lonely/"
"$lonely/kolvfe" >"$E2E_DIR/kolvfe.log" 2>&1 &
E2E_PIDS+=($!)
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear without a batch runner"
missing="Kolv.exe is a Windows program, and KolvFE's Wine batch runner is missing."
for _ in $(seq 50); do grep -qF "$missing" "$log" 2>/dev/null && break; sleep 0.1; done
grep -qF "$missing" "$log" || fail "the start-up did not log the missing runner: $(cat "$log")"
for place in "$lonely/kolvfe-batchrun.exe" "$lonely/../lib/kolvfe/kolvfe-batchrun.exe"; do
  grep -qF "$place" "$log" || fail "the log does not name $place: $(cat "$log")"
done
keys_to "$main" Return
wait_window '^KoLv Front End$' 5 >/dev/null || fail "no message about the missing runner"
echo "PASS wine_missing"
