#!/usr/bin/env bash
# Runs one fuzz target for a while: run.sh PROGRAM SEED_FOLDER WORK_FOLDER SECONDS
# The seeds are never written to; new inputs go to WORK_FOLDER/corpus and a crashing input to
# WORK_FOLDER/artifacts. The last line of the log (executions, coverage) is printed.
set -euo pipefail
program=$1 seeds=$2 work=$3 seconds=$4

mkdir -p "$work/corpus" "$work/artifacts"
log="$work/fuzz.log"
status=0
"$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" >"$log" 2>&1 || status=$?

grep -E '^(#[0-9]+|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | tail -n 3 || true
if ((status != 0)); then
  tail -n 60 "$log"
  echo "fuzz: $(basename "$program") failed (status $status); inputs in $work/artifacts" >&2
fi
exit "$status"
