# Shared steps of the end-to-end tests: a private X server, a private settings store and runtime
# folder, a demo emulator folder, and clean-up of every process the test started.
# Sourced by the test scripts; BIN is the folder of the built programs.

set -euo pipefail

E2E_PIDS=()
# A sanitizer build's stand-in is too long to pass for any version but 0.9.
E2E_VERSION="${KOLVFE_E2E_VERSION:-1.02}"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kolvfe-e2e.XXXXXX")

e2e_cleanup() {
  local pid
  # Emulators started by the front end are detached; they are ours when their command line
  # names a file in our private folder.
  for pid in $(pgrep -f "$E2E_DIR" 2>/dev/null || true); do
    kill "$pid" 2>/dev/null || true
  done
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${E2E_PIDS[i]}" 2>/dev/null || true
    wait "${E2E_PIDS[i]}" 2>/dev/null || true
  done
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts Xvfb on a free display and exports DISPLAY.
start_x() {
  local fd_file="$E2E_DIR/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fd_file" 2>"$E2E_DIR/xvfb.log" &
  E2E_PIDS+=($!)
  for _ in $(seq 100); do
    [[ -s "$fd_file" ]] && break
    sleep 0.05
  done
  [[ -s "$fd_file" ]] || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$fd_file")"
}

# Private settings and lock folders, so that tests never see the user's KolvFE.
private_environment() {
  export XDG_CONFIG_HOME="$E2E_DIR/config"
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  export XDG_STATE_HOME="$E2E_DIR/state"  # the program's own log
  mkdir -p "$XDG_CONFIG_HOME/KolvFE" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  # Leak reports of the toolkit's own libraries are not ours to fix.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
}

# make_demo FOLDER VERSION: a demo emulator folder with the stand-in as Kolv.exe.
make_demo() {
  "$BIN/kolv-demo" "$1" --version "$2" --standin "$BIN/kolv-standin" >"$E2E_DIR/demo.log" 2>&1 \
    || { cat "$E2E_DIR/demo.log" >&2; fail "kolv-demo failed"; }
}

# settings LINES...: writes the [Settings] group of the private store.
settings() {
  printf '[Settings]\n' >"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
  printf '%s\n' "$@" >>"$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
}

# wait_window REGEX [SECONDS]: prints the id of the first window whose name matches.
wait_window() {
  wait_for_window "${2:-10}" --name "$1"
}

# wait_shown REGEX [SECONDS]: as wait_window, for a window that is shown, not only created (a
# dialog's owner exists before it is shown).
wait_shown() {
  wait_for_window "${2:-10}" --onlyvisible --name "$1"
}

# wait_for_window SECONDS SEARCH...: the first window that `xdotool search SEARCH...` finds
# within the time.
wait_for_window() {
  local deadline=$((SECONDS + $1)) ids
  shift
  while ((SECONDS < deadline)); do
    ids=$(xdotool search "$@" 2>/dev/null || true)
    if [[ -n "$ids" ]]; then
      head -n1 <<<"$ids"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# count_windows REGEX: how many windows have a matching name.
count_windows() {
  { xdotool search --name "$1" 2>/dev/null || true; } | grep -c . || true
}

# start_kolvfe [ARGUMENTS...]: the built program, or PROGRAM when it is set.
start_kolvfe() {
  "${PROGRAM:-$BIN/kolvfe}" "$@" >"$E2E_DIR/kolvfe.log" 2>&1 &
  E2E_PIDS+=($!)
  KOLVFE_PID=$!
}

MAIN_TITLE='^Kolv Front-End 2\.02$'
CHOOSER_TITLE='^Choose the folder that holds Kolv\.exe$'
MESSAGE_TITLE='^KoLv Front End$'
EMU_TITLE='^KoLv 2002 0\.9-beta \(c\) 1997-2002 The Kolv Team$'
