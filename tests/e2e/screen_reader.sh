#!/usr/bin/env bash
# A screen reader's view over the accessibility bus: in a private session bus with its own
# accessibility bus and registry, KolvFE's main window and controller dialog (F3) name every
# control that takes the focus, the switches are buttons with their state (and follow a press
# made over the bus), the screenshot is an image described after the game, and the key lists,
# Player 1/2 and the auto-fire boxes are there by their names. The checks are screen_reader.py's.
# Skips (77) when the bus programs or the Python bindings are not installed.
BIN="$1"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
# The bindings are a Debian package: the system's Python, not one first on PATH.
python=/usr/bin/python3

if [[ -z "${KOLVFE_E2E_SESSION_BUS:-}" ]]; then
  for program in dbus-run-session "$launcher" "$registry" "$python"; do
    command -v "$program" >/dev/null \
      || { echo "SKIP: needs $program (Debian packages dbus, at-spi2-core)"; exit 77; }
  done
  "$python" -c 'import pyatspi' 2>/dev/null \
    || { echo "SKIP: needs pyatspi (Debian package python3-pyatspi)"; exit 77; }
  # The rest runs on a session bus of its own, which ends with it.
  exec dbus-run-session -- env KOLVFE_E2E_SESSION_BUS=1 bash "$0" "$@"
fi

session_bus="$DBUS_SESSION_BUS_ADDRESS"
source "$here/lib.sh"
export DBUS_SESSION_BUS_ADDRESS="$session_bus"
# The names are checked in English.
export LC_ALL=C.UTF-8 LANGUAGE=

start_session
make_demo "$emu" "$E2E_VERSION"
settings "AppPath=$emu" LastUsedGame=2 Log=1 Close=0 Bezel=False

# bus_has NAME [BUS]: whether NAME has an owner on the session bus (or on the bus at that
# address), asked without starting it: a bus would start a program of its own for the name.
bus_has() {
  local bus=--session
  [[ -z "${2:-}" ]] || bus="--bus=$2"
  dbus-send "$bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# wait_bus_name NAME [BUS]: up to 5 s for NAME to have an owner.
wait_bus_name() {
  for _ in $(seq 100); do
    bus_has "$@" && return 0
    sleep 0.05
  done
  fail "nobody took $1 on the bus: $(cat "$E2E_DIR/bus.log" "$E2E_DIR/registry.log" 2>/dev/null)"
}

# The accessibility bus as a desktop starts it for a screen reader (marked on: Qt joins the bus
# only then), the registry on it, and the registry asked for its desktop once: all before
# KolvFE, which looks for them as it starts.
"$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$E2E_DIR/bus.log" 2>&1 &
E2E_PIDS+=($!)
wait_bus_name org.a11y.Bus
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d '[:space:]')
[[ -n "$a11y_bus" ]] || fail "the accessibility bus has no address"
"$registry" >"$E2E_DIR/registry.log" 2>&1 &
E2E_PIDS+=($!)
wait_bus_name org.a11y.atspi.Registry "$a11y_bus"
"$python" "$here/screen_reader.py" desktop || fail "no accessibility desktop"

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "no main window: $(cat "$E2E_DIR/kolvfe.log")"
"$python" "$here/screen_reader.py" main "$KOLVFE_PID" "$MAIN_TITLE" || fail "the main window, as heard"

xdotool windowfocus --sync "$main" key F3
wait_shown "$CONTROLLER_TITLE" 20 >/dev/null || fail "F3 opened no controller dialog"
"$python" "$here/screen_reader.py" controller "$KOLVFE_PID" "$CONTROLLER_TITLE" \
  || fail "the controller dialog, as heard"
echo "PASS screen_reader"
