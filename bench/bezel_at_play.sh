#!/usr/bin/env bash
# The game in its frame: PLAYS Plays with "Use Background Graphic" on and the stand-in emulator,
# first without a window manager, then under openbox, each on its own private X server. From the
# X server's notifications (kolvfe_x_recorder) it prints the median, lowest and highest of:
#   Play -> background window mapped
#   emulator window shown outside the frame (0 when caught before it was shown)
#   emulator window mapped -> reparented into the frame (0 likewise)
# After each Play the background window is closed with Escape and the emulator ended.
#   bench/bezel_at_play.sh [PLAYS] [BIN]   (BIN: the built programs' folder, by default build/bin)
set -euo pipefail
plays="${1:-20}"
BIN="$(realpath "${2:-$(dirname "$0")/../build/bin}")"
source "$(dirname "$0")/../tests/e2e/lib.sh"

# summary NAME VALUES...: "NAME: median M ms (L to H)".
summary() {
  local name=$1
  shift
  sort -n <<<"$(printf '%s\n' "$@")" | awk -v name="$name" '
    { v[NR] = $1 } END { printf "  %-40s median %4d ms (%d to %d)\n", name, v[int((NR + 1) / 2)], v[1], v[NR] }'
}

run_mode() {
  local mode=$1 main bezel toplevel framed
  local bezels=() toplevels=() frameds=()
  start_x
  [[ $mode == openbox ]] && start_openbox
  local emu="$E2E_DIR/emu-$mode"
  make_demo "$emu" 1.02
  settings "AppPath=$emu" "LastUsedVersion=1.02" "GameSetting=0" "Bezel=True"
  start_kolvfe
  main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
  for ((i = 0; i < plays; i++)); do
    read -r bezel toplevel framed <<<"$(play_framed "$main" "$emu" | sed 's/[a-z]*=//g')"
    [[ $framed != none && $bezel != none ]] || fail "Play $i: not framed"
    bezels+=("$bezel") toplevels+=("$toplevel") frameds+=("$framed")
  done
  echo "$mode ($plays Plays, load $(cut -d' ' -f1-3 /proc/loadavg)):"
  summary "Play -> background window mapped" "${bezels[@]}"
  summary "emulator window shown outside the frame" "${toplevels[@]}"
  summary "emulator window map -> framed" "${frameds[@]}"
  kill "$KOLVFE_PID" 2>/dev/null || true
  wait "$KOLVFE_PID" 2>/dev/null || true
}

private_environment
run_mode plain
run_mode openbox
