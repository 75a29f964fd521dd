#!/usr/bin/env bash
# A Windows Kolv.exe while Wine cannot be run: Play says what to install and touches no file.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

private_environment
start_x
emu="$E2E_DIR/emu"
make_wine_demo "$emu"
wine_settings "AppPath=$emu" "LastUsedVersion=1.02" "GameSetting=1"
printf 'Loader=%s\n' "$E2E_DIR/no such wine" >>"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
printf 'per-game controller\r\n' >"$emu/cfg/3 Star Gladiator 2 (JP)_controller.cfg"

start_kolvfe
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
before=$(cd "$emu" && find . -type f -printf '%p %s %T@\n' | sort)
keys_to "$main" Return
box=$(wait_window '^KoLv Front End$' 5) || fail "no message about Wine"
after=$(cd "$emu" && find . -type f -printf '%p %s %T@\n' | sort)
[[ "$before" == "$after" ]] || fail "Play touched files: $(diff <(echo "$before") <(echo "$after"))"
[[ -e "$emu/KolvFE.bat" || -e "$emu/output.txt" ]] && fail "Play wrote the batch or output file"
echo "PASS wine_missing"
