#!/usr/bin/env bash
# Starting the Windows stand-in through Wine, to its main, with Wine kept running as KolvFE
# keeps it: the way KolvFE starts it (a "run FOLDER" line to the kept batch runner, which reads
# KolvFE.bat; Play writes that file in ~2 ms, see kolvfe_play_launch), against "wine64 Kolv.exe"
# from a shell, in the same run, alternating. Then cold, with no Wine program or server running
# before each start: a batch runner of its own (KolvFE's way without a kept one) against
# "wine64 Kolv.exe".
#   bench/wine_launch.sh [STARTS] [BIN]     (20 starts unless given; BIN: build/bin)
# The stand-in's main is the moment its launch record (KOLV_STANDIN_LAUNCH_FILE) appears. The
# prefix is a throwaway one under build/ (made on the first run, about 20 s).
set -euo pipefail
starts="${1:-20}"
bin=$(cd "${2:-build/bin}" && pwd)
loader=/usr/lib/wine/wine64
server=/usr/lib/wine/wineserver64
export WINEPREFIX="$bin/../wine-prefix-bench" WINEDEBUG=-all LC_ALL=C.UTF-8
work=$(mktemp -d)
cleanup() {
  "$server" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ ! -s "$WINEPREFIX/system.reg" ]]; then
  WINEDLLOVERRIDES="mscoree,mshtml=" "$loader" wineboot --init </dev/null >/dev/null 2>&1
  "$server" -w
fi
emu="$work/emu"
"$bin/kolv-demo" "$emu" --wine >/dev/null
record="$work/record"
export KOLV_STANDIN_EXIT_AFTER_MS=0 KOLV_STANDIN_LAUNCH_FILE="Z:${record//\//\\}"
printf '"Z:%s" 3 >output.txt\r\n' "${emu//\//\\}\\Kolv.exe" >"$emu/KolvFE.bat"

now_us() { echo $(($(date +%s%N) / 1000)); }

# one_start WAY: microseconds from the start to the record's appearance.
one_start() {
  rm -f "$record"
  local start
  start=$(now_us)
  if [[ $1 == batch ]]; then
    (cd "$emu" && exec "$loader" "$bin/kolvfe-batchrun.exe" KolvFE.bat) </dev/null >/dev/null 2>&1
  else
    (cd "$emu" && exec "$loader" ./Kolv.exe 3) </dev/null >/dev/null 2>&1 &
  fi
  until [[ -s "$record" ]]; do sleep 0.002; done
  echo $(($(now_us) - start))
  wait
  "$server" -w 2>/dev/null || true  # cold: wait for the server to end (it does once idle)
}

median_ms() {
  sort -n | awk '{ a[NR] = $1 } END { printf "median %7.1f ms  min %7.1f  max %7.1f  (%d)\n", a[int((NR + 1) / 2)] / 1000, a[1] / 1000, a[NR] / 1000, NR }'
}

# Warm: the batch runner kept running, as KolvFE keeps it (it ends with its standard input).
mkfifo "$work/keep"
"$loader" "$bin/kolvfe-batchrun.exe" --keep-alive <"$work/keep" >"$work/keeper.out" 2>/dev/null &
keeper=$!
exec {keep}>"$work/keep"
until grep -q ready "$work/keeper.out" 2>/dev/null; do sleep 0.05; done
batch=() direct=()
for ((i = 0; i < starts; i++)); do
  rm -f "$record"; t=$(now_us)
  printf 'run Z:%s\n' "${emu//\//\\}" >&"$keep"
  until [[ -s "$record" ]]; do sleep 0.002; done
  batch+=($(($(now_us) - t)))
  rm -f "$record"; t=$(now_us)
  (cd "$emu" && exec "$loader" ./Kolv.exe 3) </dev/null >/dev/null 2>&1 &
  emulator=$!
  until [[ -s "$record" ]]; do sleep 0.002; done
  direct+=($(($(now_us) - t)))
  wait "$emulator"
done
b=$(printf '%s\n' "${batch[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
d=$(printf '%s\n' "${direct[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
echo "warm, kept batch runner (KolvFE's way): $(printf '%s\n' "${batch[@]}" | median_ms)"
echo "warm, wine64 Kolv.exe from a shell: $(printf '%s\n' "${direct[@]}" | median_ms)"
awk -v b="$b" -v d="$d" 'BEGIN { printf "ratio of the medians: %.2f\n", b / d }'

# Cold: no server before each start.
exec {keep}>&-
wait "$keeper" || true
"$server" -w 2>/dev/null || true
cold_batch=() cold_direct=()
for ((i = 0; i < 3; i++)); do
  cold_batch+=($(one_start batch))
  cold_direct+=($(one_start direct))
done
echo "cold, batch runner: $(printf '%s\n' "${cold_batch[@]}" | median_ms)"
echo "cold, wine64 Kolv.exe: $(printf '%s\n' "${cold_direct[@]}" | median_ms)"
