# Shared steps of the end-to-end tests: a private X server, a private settings store and runtime
# folder, a demo emulator folder, and clean-up of every process the test started.
# Sourced by the test scripts; BIN is the folder of the built programs.

set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/private_x.bash"

E2E_PIDS=()
# A sanitizer build's stand-in is too long to pass for any version but 0.9.
E2E_VERSION="${KOLVFE_E2E_VERSION:-1.02}"
E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kolvfe-e2e.XXXXXX")
# A session bus that does not exist: the toolkit neither finds the machine's bus nor starts one
# of its own (which would write into $HOME), whatever bus packages the machine has.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_DIR/no-session-bus"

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
  start_private_x "$E2E_DIR" || fail "Xvfb did not start"
  E2E_PIDS+=("$PRIVATE_X_PID")
}

# A Wayland session as a desktop gives it: a headless weston with XWayland, on a socket in the
# private runtime folder. The X server is the one weston names in its log; no platform is
# chosen for the programs, which pick their own as they would at home. Skips (77) without
# weston.
start_weston() {
  command -v weston >/dev/null && command -v Xwayland >/dev/null || {
    echo "SKIP: weston and Xwayland are not installed"
    exit 77
  }
  weston --backend=headless-backend.so --socket=kolvfe-e2e --xwayland --idle-time=0 \
    --log="$E2E_DIR/weston.log" >/dev/null 2>&1 &
  E2E_PIDS+=($!)
  local display="" _
  for _ in $(seq 200); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
      "$E2E_DIR/weston.log" 2>/dev/null || true)
    [[ -n "$display" ]] && break
    sleep 0.05
  done
  [[ -n "$display" ]] || fail "weston did not start XWayland: $(cat "$E2E_DIR/weston.log")"
  export WAYLAND_DISPLAY=kolvfe-e2e DISPLAY="$display"
  unset QT_QPA_PLATFORM
}

# start_session [openbox | weston]: the private environment and X server of a test, under
# openbox, or in a Wayland session, when asked; $emu is where its demo emulator folder goes.
start_session() {
  private_environment
  case ${1:-plain} in
    weston) start_weston ;;
    openbox) start_x && start_openbox ;;
    *) start_x ;;
  esac
  emu="$E2E_DIR/emu"
}

# press_on WINDOW KEY: a key for that window. A Wayland compositor hands X clients the keyboard
# through its own seat, which a headless one lacks: there the key is sent to the window itself.
press_on() {
  if [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
    # A window that closes on the press is gone for the release: that error is no fault.
    xdotool key --window "$1" "$2" 2>/dev/null || true
  else
    xdotool key "$2"
  fi
}

# Private settings and lock folders, so that tests never see the user's KolvFE.
private_environment() {
  export XDG_CONFIG_HOME="$E2E_DIR/config"
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  export XDG_STATE_HOME="$E2E_DIR/state"  # the program's own log
  mkdir -p "$XDG_CONFIG_HOME/KolvFE" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  # The windows are found by their English titles, whatever the machine's language.
  export LANGUAGE=en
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
CONTROLLER_TITLE="^Pellmar's Kolv Controller Configurator\$"
# The emulator's ERROR output, under the name of the game that was started.
OUTPUT_TITLE=": the emulator's output\$"
EMU_TITLE='^KoLv 2002 0\.9-beta \(c\) 1997-2002 The Kolv Team$'

# back_after_stop MAIN: within 2 s of a stop the background window is gone and the main
# window (id MAIN) has the focus again; otherwise prints what is wrong and returns 1.
back_after_stop() {
  local main=$1 _
  for _ in $(seq 20); do
    [[ -z $(xdotool search --onlyvisible --name '^KoLv$' 2>/dev/null) ]] && break
    sleep 0.1
  done
  [[ -z $(xdotool search --onlyvisible --name '^KoLv$' 2>/dev/null) ]] \
    || { echo "the background window is still shown"; return 1; }
  for _ in $(seq 20); do
    [[ $(xdotool getwindowfocus 2>/dev/null) == "$main" ]] && break
    sleep 0.1
  done
  [[ $(xdotool getwindowfocus) == "$main" ]] \
    || { echo "the focus is on $(xdotool getwindowfocus getwindowname), not the main window"; return 1; }
}

now_ms() {
  date +%s%3N
}

# A window manager on the private display (openbox), until it has taken the screen.
start_openbox() {
  command -v openbox >/dev/null || { echo "SKIP: needs openbox"; exit 77; }
  openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# Records the X server's notifications of top-level windows into $E2E_DIR/x.log
# (kolvfe_x_recorder), the background window's title marking the frame.
start_recorder() {
  "$BIN/kolvfe_x_recorder" KoLv >"$E2E_DIR/x.log" 2>"$E2E_DIR/x.err" &
  E2E_PIDS+=($!)
  RECORDER_PID=$!
  for _ in $(seq 100); do
    grep -q '^recording$' "$E2E_DIR/x.log" && return 0
    sleep 0.05
  done
  fail "the X recorder did not start"
}

stop_recorder() {
  kill "$RECORDER_PID" 2>/dev/null || true
  wait "$RECORDER_PID" 2>/dev/null || true
}

# recorded_framed: whether the recorder saw the emulator's window go into the frame.
recorded_framed() {
  frame_timing 0 | grep -q 'framed=[0-9]'
}

# frame_timing PLAY_MS: from the recorder's log, for the first emulator window and the first
# background window mapped after PLAY_MS:
#   bezel=MS         from Play to the background window's map
#   toplevel=MS      how long the emulator's window was shown outside the frame
#   framed=MS        from the emulator window's map to its reparenting into the frame (0: caught
#                    before it was shown); "none" while it is not framed
frame_timing() {
  awk -v t0="$1" '
    $1 == "recording" { next }
    $2 == "title" {
      t = $0; sub(/^[^ ]+ [^ ]+ [^ ]+ /, "", t)
      if (t ~ /^KoLv 2002 / && emu == "") emu = $3
      if (t == "KoLv") bezel[$3] = 1
      next
    }
    { n++; when[n] = $1; what[n] = $2; win[n] = $3; where[n] = $4 }
    END {
      bezelAt = "none"; shown = 0; framed = 0; since = -1; total = 0; firstMap = -1; firstFramed = -1
      for (i = 1; i <= n; i++) {
        t = when[i]
        if (what[i] == "map" && (win[i] in bezel) && t >= t0 && bezelAt == "none") bezelAt = t - t0
        if (win[i] != emu) continue
        if (what[i] == "map" && !shown) {
          shown = 1; if (firstMap < 0) firstMap = t; if (!framed) since = t
        } else if (what[i] == "unmap" && shown) {
          shown = 0; if (since >= 0) { total += t - since; since = -1 }
        } else if (what[i] == "reparent" && where[i] == "framed" && !framed) {
          framed = 1; if (firstFramed < 0) firstFramed = t
          if (since >= 0) { total += t - since; since = -1 }
        } else if (what[i] == "reparent" && where[i] != "framed" && framed) {
          framed = 0; if (shown) since = t
        }
      }
      if (since >= 0) total += when[n] - since
      caught = "none"
      if (firstFramed >= 0) caught = (firstMap >= 0 && firstMap < firstFramed) ? firstFramed - firstMap : 0
      printf "bezel=%s toplevel=%d framed=%s\n", bezelAt, total, caught
    }' "$E2E_DIR/x.log"
}

# play_framed MAIN EMU_FOLDER: presses Play in the main window (the background graphic on) with
# the X server's notifications recorded, waits until the emulator's window is in the frame and
# prints frame_timing's line; then closes the background window with Escape, ends the emulator
# and waits out the output check, so that the next Play can follow.
play_framed() {
  local main=$1 emu=$2 play
  start_recorder
  if [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
    :  # the keys go to the window itself
  elif xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    xdotool windowactivate --sync "$main"
  else
    xdotool windowfocus --sync "$main"
  fi
  play=$(now_ms)
  press_on "$main" Return
  for _ in $(seq 100); do
    recorded_framed && break
    sleep 0.05
  done
  sleep 0.3  # whatever follows the catch is recorded too
  stop_recorder
  frame_timing "$play"
  press_on "$(xdotool search --name '^KoLv$' | head -n1)" Escape
  pkill -f "$emu/Kolv.exe" || true
  sleep 2.2
}

# median VALUES...: the middle one of the numbers.
median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
