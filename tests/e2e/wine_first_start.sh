#!/usr/bin/env bash
# The first start under Wine, with a prefix that does not exist yet: KolvFE makes it in the
# background and no window of Wine's own comes up meanwhile (no "configuration is being
# updated" box, no question about Mono or Gecko); then Play starts the emulator, whose window
# shows on the display.
BIN="$1"
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wine_support.bash"

fresh="$E2E_DIR/fresh-prefix"
end_fresh() {
  WINEPREFIX="$fresh" "$WINE_SERVER" -k 2>/dev/null || true
  wine_cleanup
}
trap end_fresh EXIT

start_session
make_wine_demo "$emu"
settings "AppPath=$emu" "LastUsedVersion=1.02" "GameSetting=0"
printf '[Wine]\nPrefix=%s\n' "$fresh" >>"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"

start_kolvfe
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
# only_ours: fails when a visible window is neither KolvFE's (by its process) nor the
# emulator's.
only_ours() {
  local window name
  for window in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
    [[ "$(xdotool getwindowpid "$window" 2>/dev/null || true)" == "$KOLVFE_PID" ]] && continue
    name=$(xdotool getwindowname "$window" 2>/dev/null || true)
    [[ "$name" =~ $EMU_TITLE ]] || fail "a window of Wine's own came up: '$name'"
  done
}

# Watched while the prefix is made, and a while after (Wine's update runs on after the
# registry is first written).
deadline=$((SECONDS + 90))
until [[ -s "$fresh/system.reg" ]] || ((SECONDS > deadline)); do only_ours; sleep 0.2; done
[[ -s "$fresh/system.reg" ]] || fail "the prefix was not made"
deadline=$((SECONDS + 10))
while ((SECONDS < deadline)); do only_ours; sleep 0.2; done

# Play waits for the server if it is not up yet; the emulator's window comes, and nothing else.
keys_to "$main" Return
deadline=$((SECONDS + 60))
until [[ $(count_windows "$EMU_TITLE") -ge 1 ]] || ((SECONDS > deadline)); do only_ours; sleep 0.2; done
[[ $(count_windows "$EMU_TITLE") -ge 1 ]] || fail "the emulator's window did not appear"
echo "PASS wine_first_start"
