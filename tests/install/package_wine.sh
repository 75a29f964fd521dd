#!/usr/bin/env bash
# The package runs the real (Windows) emulator: unpacked into a throwaway root (dpkg -x), its
# kolvfe finds the batch runner the package holds and starts the Windows stand-in through Wine
# on Play. The stand-in's record of its command line and argv, and its output.txt, show that it
# ran as the batch line says.
#   package_wine.sh BIN PACKAGE_DIR VERSION   (BIN: the built kolv-demo and Windows stand-in)
BIN=$1
PACKAGE_DIR=$2
VERSION=$3
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/wine_support.bash"

root="$E2E_DIR/root"
dpkg -x "$PACKAGE_DIR/kolvfe_${VERSION}_amd64.deb" "$root"
[[ -f "$root/usr/lib/kolvfe/kolvfe-batchrun.exe" ]] || fail "the package holds no batch runner"
# Nothing beside the packaged program: the runner can only be found where the package put it.
[[ ! -e "$root/usr/bin/kolvfe-batchrun.exe" ]] || fail "a batch runner beside the program"

start_session
make_wine_demo "$emu"
record="$E2E_DIR/record"
export KOLV_STANDIN_LAUNCH_FILE=$(windows_path "$record")
wine_settings "AppPath=$emu" "GameSetting=0" "LastUsedGame=2"

"$root/usr/bin/kolvfe" >"$E2E_DIR/kolvfe.log" 2>&1 &
E2E_PIDS+=($!)
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear: $(cat "$E2E_DIR/kolvfe.log")"
keys_to "$main" Return
wait_window "$EMU_TITLE" 30 >/dev/null \
  || fail "the emulator's window did not appear: $(cat "$XDG_STATE_HOME/KolvFE/kolvfe.log")"
[[ $(count_windows '^KoLv Front End$') == 0 ]] || fail "a message came up"

expected_launch "$emu"
for _ in $(seq 50); do [[ -s "$record" ]] && break; sleep 0.1; done
cmp "$RECORD_FILE" "$record" \
  || fail "the emulator got: $(cat -A "$record") instead of $(cat -A "$RECORD_FILE")"

# Its output went into output.txt through the batch runner's redirection.
for _ in $(seq 50); do grep -q "Core file" "$emu/output.txt" 2>/dev/null && break; sleep 0.1; done
LC_ALL=C grep -qF "Core file: $CORE" "$emu/output.txt" || fail "output.txt: $(cat -A "$emu/output.txt")"
! grep -q "ERROR" "$emu/output.txt" || fail "the launch reported an error: $(cat "$emu/output.txt")"
echo "PASS package_wine"
