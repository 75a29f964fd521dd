#!/usr/bin/env bash
# Start-up to a shown main window: KolvFE on a demo folder against a bare Qt Widgets window, in
# the same run under the same private X server, alternating, RUNS times each. Prints the median
# time to the window being mapped, the peak resident memory once it is shown and the processor
# time used until then, and the ratios.
#   bench/startup.sh [RUNS] [BIN]   (BIN: the built programs' folder, by default build/bin)
set -euo pipefail
runs="${1:-15}"
bin="$(realpath "${2:-$(dirname "$0")/../build/bin}")"
cd "$(dirname "$0")/.."
work=$(mktemp -d "${TMPDIR:-/tmp}/kolvfe-bench.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME/KolvFE" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$bin/kolv-demo" "$work/emu" --version 1.02 --standin "$bin/kolv-standin" >/dev/null
printf '[Settings]\nAppPath=%s/\nLastUsedVersion=1.02\n' "$work/emu" >"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"

# measure PROGRAM TITLE: prints "milliseconds kilobytes cpu-microseconds" for one start: the time
# until the window exists, the peak resident memory once it is shown, and the processor time all
# its threads had used when the window was found (less disturbed by other load on the machine).
measure() {
  local start end pid peak cpu=0 run rest task
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  until xwininfo -name "$2" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  for task in /proc/"$pid"/task/*/schedstat; do
    read -r run rest <"$task" && cpu=$((cpu + run))
  done
  sleep 0.3
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $peak $((cpu / 1000))"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for ((i = 0; i < runs; i++)); do
  measure "$bin/kolvfe_minimal_window" "Minimal Qt Widgets window" >>"$work/minimal"
  measure "$bin/kolvfe" "Kolv Front-End 2.02" >>"$work/kolvfe"
done
t=() m=() c=()
for name in minimal kolvfe; do
  t[${#t[@]}]=$(cut -d' ' -f1 "$work/$name" | median)
  m[${#m[@]}]=$(cut -d' ' -f2 "$work/$name" | median)
  c[${#c[@]}]=$(cut -d' ' -f3 "$work/$name" | median)
done
echo "runs: $runs each"
echo "bare Qt window: ${t[0]} ms to shown, ${m[0]} kB peak resident, $((c[0] / 1000)) ms processor"
echo "KolvFE:         ${t[1]} ms to shown, ${m[1]} kB peak resident, $((c[1] / 1000)) ms processor"
awk -v a="${t[1]}" -v b="${t[0]}" -v c="${m[1]}" -v d="${m[0]}" -v e="${c[1]}" -v f="${c[0]}" \
  'BEGIN {printf "ratio: time %.2f, memory %.2f, processor time %.2f\n", a / b, c / d, e / f}'
