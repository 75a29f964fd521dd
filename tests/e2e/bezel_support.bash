# Shared steps of the background window's end-to-end tests (bezel_*.sh): a private Xvfb
# display, an optional window manager, the stand-in emulator and the test host of the
# background window, and questions to the X server about windows.
#
# Each script takes the folder that holds kolv-standin and kolvfe_bezel_host. Screenshots go to
# $KOLV_E2E_SHOTS (default: that folder + /e2e-shots). A missing X tool skips the test (exit 77).
# Every process is started here and ended here by its id.

set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/private_x.bash"

if [[ $# -lt 1 || ! -x "$1/kolv-standin" || ! -x "$1/kolvfe_bezel_host" ]]; then
    echo "usage: $0 BUILD_BIN   (a folder with kolv-standin and kolvfe_bezel_host)" >&2
    exit 2
fi
BIN=$(cd "$1" && pwd)
SHOTS=${KOLV_E2E_SHOTS:-$BIN/e2e-shots}
TEST_NAME=$(basename "$0" .sh)

for tool in Xvfb xwininfo xdotool xprop import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $TEST_NAME needs $tool"
        exit 77
    fi
done

WORK=$(mktemp -d)
STARTED=()  # ids of the processes started here, in order
# A session bus that does not exist: the toolkit neither finds the machine's bus nor starts one
# of its own, whatever bus packages the machine has.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-session-bus"

# Built with the leak checker, the programs would fail on one block that the system's D-Bus
# library keeps until exit.
echo 'leak:libdbus-1.so' >"$WORK/leaks.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WORK/leaks.supp"

cleanup() {
    local i
    for ((i = ${#STARTED[@]} - 1; i >= 0; i--)); do
        kill "${STARTED[i]}" 2>/dev/null || true
        wait "${STARTED[i]}" 2>/dev/null || true
    done
    if [[ -n ${KEEP_E2E_WORK:-} ]]; then echo "kept $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

fail() {
    echo "FAIL: $TEST_NAME: $*"
    exit 1
}

note() {
    echo "$TEST_NAME: $*"
}

now_ms() {
    date +%s%3N
}

# Runs a command every 50 ms until it succeeds; fails after limit_ms, three times that in a
# sanitizer build, whose programs run several times slower.
wait_until() {
    local limit_ms=$1 what=$2
    shift 2
    [[ -z "${KOLVFE_E2E_SANITIZED:-}" ]] || limit_ms=$((limit_ms * 3))
    local deadline=$(($(now_ms) + limit_ms))
    rm -f "$WORK/why"
    until "$@"; do
        if (($(now_ms) >= deadline)); then
            # A check may leave in $WORK/why what it saw last.
            local why=""
            [[ ! -s $WORK/why ]] || why=": $(<"$WORK/why")"
            fail "no $what within $limit_ms ms$why"
        fi
        sleep 0.05
    done
}

start_display() {
    start_private_x "$WORK" || fail "no Xvfb display within 10 s"
    STARTED+=("$PRIVATE_X_PID")
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_openbox() {
    command -v openbox >/dev/null || { echo "SKIP: $TEST_NAME needs openbox"; exit 77; }
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    STARTED+=($!)
    wait_until 10000 "window manager" wm_running
}

# An emulator folder with the background artwork and a settings file (section BG as given).
make_folder() {
    local bg_section=$1
    FOLDER=$WORK/emu
    mkdir -p "$FOLDER/shots"
    "$BIN/kolvfe_bezel_host" --artwork "$FOLDER/shots/art.jpg" 2>"$WORK/artwork.err" || fail "no artwork"
    printf '[BG]\n%s' "$bg_section" >"$FOLDER/KolvFE.ini"
}

start_host() {
    "$BIN/kolvfe_bezel_host" "$FOLDER" "1 Test Game" "$FOLDER/shots/art.jpg" \
        >"$WORK/host.out" 2>"$WORK/host.err" &
    HOST_PID=$!
    STARTED+=("$HOST_PID")
    wait_until 10000 "background window" find_window BEZEL "$HOST_PID" '^KoLv$'
}

# start_standin NAME [exit after ms]: the stand-in emulator on game 1; its process id in
# NAME_PID, its window in NAME once it is there.
start_standin() {
    local name=$1 exit_after=${2:-120000}
    (cd "$FOLDER" && KOLV_STANDIN_EXIT_AFTER_MS=$exit_after exec "$BIN/kolv-standin" 1) \
        >"$WORK/$name.out" 2>&1 &
    local pid=$!
    STARTED+=("$pid")
    printf -v "${name}_PID" '%s' "$pid"
    wait_until 10000 "emulator window" find_window "$name" "$pid" '^KoLv 2002 '
}

# find_window NAME PID TITLE_REGEX: sets NAME to the decimal id of the process's window.
find_window() {
    local found
    found=$(xdotool search --all --pid "$2" --name "$3" 2>/dev/null | head -n1) || true
    [[ -n $found ]] || return 1
    printf -v "$1" '%s' "$found"
}

root_window() {
    printf '%d' "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')"
}

parent_of() {
    printf '%d' "$(xwininfo -children -id "$1" 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')"
}

# "left top width height state" of a window, relative to its parent.
geometry_of() {
    xwininfo -id "$1" 2>/dev/null | awk -F': *' '
        /Relative upper-left X/ {x = $2} /Relative upper-left Y/ {y = $2}
        /^ *Width/ {w = $2} /^ *Height/ {h = $2} /Map State/ {s = $2}
        END {print x, y, w, h, s}'
}

# expect_placement WINDOW WIDTH HEIGHT [LEFT RIGHT TOP]: the frame and the emulator's window
# are on the X server where the background window's geometry puts them, in device pixels, for
# the background window's real inner size, the chosen size and the borders the emulator's window
# declares itself.
expect_placement() {
    local window=$1 width=$2 height=$3 extents=${4:-0 0 0}
    local frame bezel_w bezel_h answer left top w h state
    frame=$(parent_of "$window")
    read -r _ _ bezel_w bezel_h _ <<<"$(geometry_of "$BEZEL")"
    # The geometry function's answer, asked once for each size: the waits below ask again and
    # again, and a sanitizer build's program starts slowly on a busy machine.
    local question="$bezel_w $bezel_h ${QT_SCALE_FACTOR:-1} $width $height $extents"
    local asked="$WORK/geometry ${question// /_}"
    # $extents is three numbers, split.
    [[ -s $asked ]] || "$BIN/kolvfe_bezel_host" --geometry "$bezel_w" "$bezel_h" \
        "${QT_SCALE_FACTOR:-1}" "$width" "$height" $extents >"$asked" ||
        fail "no geometry for ${bezel_w}x$bezel_h"
    answer=$(<"$asked")
    read -r left top w h _ <<<"$(geometry_of "$frame")"
    [[ "frame $left $top $w $h" == "$(sed -n 1p <<<"$answer")" ]] ||
        fail "frame at $left $top $w $h in ${bezel_w}x$bezel_h, expected $(sed -n 1p <<<"$answer")"
    read -r left top w h state <<<"$(geometry_of "$window")"
    [[ "window $left $top $w $h $state" == "$(sed -n 2p <<<"$answer") IsViewable" ]] ||
        fail "emulator window at $left $top $w $h $state, expected $(sed -n 2p <<<"$answer")"
}

hosted_in_bezel() {
    local frame
    frame=$(parent_of "$1") || return 1
    [[ $frame != "$(root_window)" && $(parent_of "$frame") == "$BEZEL" ]]
}

# The red, green, blue of one pixel of a screenshot.
pixel_of() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*srgb(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

screenshot() {
    mkdir -p "$SHOTS"
    SHOT=$SHOTS/$1.png
    import -window root "$SHOT" || fail "no screenshot"
    note "screenshot $SHOT"
}

# Closes the background window with Escape typed while it is the active window; the pointer
# stays where it is, over the emulator's window too: the window takes Escape wherever it lands
# inside it.
press_escape_on_bezel() {
    if wm_running; then
        xdotool windowactivate --sync "$BEZEL"
    else
        xdotool windowfocus --sync "$BEZEL"
    fi
    escape_closes_bezel
}

# Types Escape wherever the keyboard focus is and checks that the background window closed
# normally.
escape_closes_bezel() {
    xdotool key Escape
    wait_until 5000 "closing of the background window" host_ended
    local status=0
    wait "$HOST_PID" || status=$?
    if ((status != 0)); then
        # The leak checker itself sometimes crashes while it stops Qt's threads at exit; that
        # says nothing about the program, a leak or another sanitizer report does.
        if grep -q 'LeakSanitizer has encountered a fatal error' "$WORK/host.err" &&
            ! grep -q 'ERROR: \(AddressSanitizer\|LeakSanitizer: detected\)\|runtime error' "$WORK/host.err"; then
            note "the leak checker failed at exit; no sanitizer report"
        else
            fail "the host ended with status $status: $(grep -m3 'ERROR\|runtime error' "$WORK/host.err")"
        fi
    fi
    grep -q '^bezel closed$' "$WORK/host.out" || fail "the window did not close normally"
}

host_ended() {
    ! kill -0 "$HOST_PID" 2>/dev/null
}

expect_released() {
    local window=$1
    kill -0 "$2" 2>/dev/null || fail "the emulator stopped"
    [[ $(parent_of "$window") == "$(root_window)" ]] || fail "the emulator window is not back under the root"
    read -r _ _ _ _ state <<<"$(geometry_of "$window")"
    [[ $state == IsUnMapped ]] || fail "the emulator window is $state, not unmapped"
}
