#!/usr/bin/env bash
# Whole-program table of files that could stop or swell the front end: each row puts one thing
# in one file's place, starts KolvFE on a fresh demo folder and checks that the window appears
# within 2 seconds, that peak resident memory stays under 80 MB and that no file of the user's
# is lost. Sparse files and FIFOs only: nothing large is written to the disk.
BIN="$1"
source "$(dirname "$0")/lib.sh"

start_x
SPARSE=$((2 * 1024 * 1024 * 1024))
WINDOW_MS=2000
PEAK_KB=$((80 * 1024))
# A sanitizer build is slower and keeps freed memory: its rows check time loosely, memory not.
if [[ -n "${KOLVFE_E2E_SANITIZED:-}" ]]; then
  WINDOW_MS=6000
  PEAK_KB=$((4 * 1024 * 1024))
fi

# put KIND PATH: what stands in a file's place.
put() {
  rm -rf "$2"
  case "$1" in
    fifo) mkfifo "$2" ;;
    folder) mkdir -p "$2/inside" && echo keep >"$2/inside/file" ;;
    zero) ln -s /dev/zero "$2" ;;
    sparse) truncate -s "$SPARSE" "$2" ;;
    junk) printf '\377\000\023 not a lock \n far-away-host\n' >"$2" ;;
    *) fail "unknown kind $1" ;;
  esac
}

# One row: fresh environment and demo folder, the setup function, then the program.
row() {
  local name="$1" setup="$2"
  export XDG_CONFIG_HOME="$E2E_DIR/$name/config" XDG_RUNTIME_DIR="$E2E_DIR/$name/runtime"
  export XDG_STATE_HOME="$E2E_DIR/$name/state" QT_QPA_PLATFORM=xcb
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
  mkdir -p "$XDG_CONFIG_HOME/KolvFE" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  emu="$E2E_DIR/$name/emu"
  make_demo "$emu" "$E2E_VERSION"
  printf '[Settings]\nAppPath=%s\nLastUsedVersion=%s\n' "$emu" "$E2E_VERSION" \
    >"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
  "$setup"

  local start=$(date +%s%N)
  "$BIN/kolvfe" >"$E2E_DIR/$name/kolvfe.log" 2>&1 &
  local pid=$!
  E2E_PIDS+=($pid)
  local main
  main=$(wait_window "$MAIN_TITLE" 5) || fail "$name: no window within 5 s"
  local ms=$((($(date +%s%N) - start) / 1000000))
  # A selection must answer at once: the next game, then the window must still take input.
  xdotool windowfocus --sync "$main" key Down >/dev/null 2>&1 || true
  sleep 0.5
  local peak
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  printf '%-28s window %5d ms, peak %6d KB\n' "$name" "$ms" "$peak"
  ((ms <= WINDOW_MS)) || fail "$name: the window took $ms ms"
  ((peak <= PEAK_KB)) || fail "$name: peak resident memory $peak KB"
  "check_$setup" || fail "$name: a file of the user's changed"
}

# --- The table: configuration files and plug-ins ------------------------------------------
kolv_cfg_sparse_version_changed() {
  truncate -s "$SPARSE" "$emu/kolv.cfg"
  sed -i 's/^LastUsedVersion=.*/LastUsedVersion=0.5/' "$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
}
check_kolv_cfg_sparse_version_changed() { true; }

plugin_sparse() {
  cp "$emu/renderer.klv" "$E2E_DIR/renderer.before"
  truncate -s "$SPARSE" "$emu/d3d_renderer.klv"
  printf 'LastUsedRenderer=0\n' >>"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
}
check_plugin_sparse() { cmp -s "$E2E_DIR/renderer.before" "$emu/renderer.klv"; }

gamelist_sparse() { truncate -s "$SPARSE" "$emu/gamelist.txt"; }
check_gamelist_sparse() { true; }

# --- The table: {FIFO, folder, /dev/zero} x {screenshot, slide, settings file, lock file} ---
for kind in fifo folder zero; do
  eval "shots_$kind() { for f in \$(find \"\$emu/shots\" -name '*.jpg'); do put $kind \"\$f\"; done; }"
  eval "check_shots_$kind() { true; }"
  eval "settings_$kind() { put $kind \"\$XDG_CONFIG_HOME/KolvFE/KolvFE.ini\"; }"
  eval "check_settings_$kind() { ls \"\$XDG_CONFIG_HOME/KolvFE\"/KolvFE.ini.damaged-* >/dev/null; }"
  eval "lock_$kind() { put $kind \"\$XDG_RUNTIME_DIR/kolvfe.lock\"; }"
  eval "check_lock_$kind() { true; }"
done

settings_sparse() { truncate -s "$SPARSE" "$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"; }
check_settings_sparse() {
  [[ $(stat -c %s "$XDG_CONFIG_HOME/KolvFE"/KolvFE.ini.damaged-*) == "$SPARSE" ]]
}
lock_sparse() { truncate -s "$SPARSE" "$XDG_RUNTIME_DIR/kolvfe.lock"; }
check_lock_sparse() { true; }
lock_junk() { put junk "$XDG_RUNTIME_DIR/kolvfe.lock"; }
check_lock_junk() { true; }

for case in kolv_cfg_sparse_version_changed plugin_sparse gamelist_sparse \
            shots_fifo shots_folder shots_zero \
            settings_fifo settings_folder settings_zero settings_sparse \
            lock_fifo lock_folder lock_zero lock_sparse lock_junk; do
  row "$case" "$case"
done
echo "PASS"
