#!/usr/bin/env bash
# Play through Wine for emulator folders with plain, blank, hostile and non-ASCII names: the
# Windows stand-in records the raw command line, argv and working folder it was given, and they
# must be what the batch line gives a program on Windows, byte for byte. The stand-in must have
# read the files it was given.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

private_environment
start_x
names=(
  "plain"
  "x y"
  $'a b&c^e%PATH%f(g)h!i\'j;k,l=m+[n]{o}~`@#$ \xc3\xa9'
  $'\xc3\xa9'
  $'euro \xe2\x82\xac sign'
)
index=0
for name in "${names[@]}"; do
  index=$((index + 1))
  emu="$E2E_DIR/$index/$name"
  mkdir -p "$E2E_DIR/$index"
  make_wine_demo "$emu"
  # A record file outside the emulator folder, named in its Windows form.
  record="$E2E_DIR/record$index"
  export KOLV_STANDIN_LAUNCH_FILE=$(windows_path "$record")
  # Quoted, so that the settings file reads ";" and "," of the hostile name as text.
  wine_settings "AppPath=\"$emu\"" "GameSetting=0" "LastUsedGame=2"

  start_kolvfe
  main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
  keys_to "$main" Return
  wait_window "$EMU_TITLE" 20 >/dev/null || fail "[$name] the emulator's window did not appear"

  # What the batch line gives a Windows program (the emulator folder its working folder).
  expected_launch "$emu"
  printf '%s >output.txt\r\n' "$LINE" >"$E2E_DIR/expected.bat"
  cmp "$E2E_DIR/expected.bat" "$emu/KolvFE.bat" || fail "[$name] KolvFE.bat: $(cat -A "$emu/KolvFE.bat")"
  cmp "$RECORD_FILE" "$record" \
    || fail "[$name] the emulator got: $(cat -A "$record") instead of $(cat -A "$RECORD_FILE")"

  # The start-up wrote kolv.cfg for the emulator: its roms folder in Windows form.
  LC_ALL=C grep -qF -- "--roms-directory=$(windows_path "$emu/roms")"$'\r' "$emu/kolv.cfg" \
    || fail "[$name] kolv.cfg: $(cat -A "$emu/kolv.cfg")"

  # The stand-in read the core file it was given: its report names it.
  for _ in $(seq 50); do grep -q "Core file" "$emu/output.txt" 2>/dev/null && break; sleep 0.1; done
  LC_ALL=C grep -qF "Core file: $CORE" "$emu/output.txt" || fail "[$name] kolv.cfg not read: $(cat -A "$emu/output.txt")"
  grep -q "cannot read" "$emu/output.txt" && fail "[$name] a file could not be read: $(cat "$emu/output.txt")"
  grep -q "ERROR" "$emu/output.txt" && fail "[$name] a good launch reported an error"

  # The next folder needs a KolvFE of its own. The emulator outlives it; then it goes too.
  kill "$KOLVFE_PID"
  wait "$KOLVFE_PID" 2>/dev/null || true
  sleep 0.5
  [[ $(count_windows "$EMU_TITLE") -ge 1 ]] || fail "[$name] the emulator ended with KolvFE"
  "$WINE_SERVER" -k 2>/dev/null || true
done
echo "PASS wine_launch"
