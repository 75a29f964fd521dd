#!/bin/bash
# The background window catches the Windows stand-in's window under Wine by its title, places
# it in the centred frame with no frame allowance (Wine's X window is the client area alone),
# keeps it there, shows it again when it is hidden, and gives it back on Escape: under the
# root, unmapped, the emulator running.
#
#   bash tests/e2e/wine_bezel.sh BUILD_BIN            without a window manager
#   bash tests/e2e/wine_bezel.sh BUILD_BIN openbox    under openbox

source "$(dirname "$0")/bezel_support.bash"
MODE=${2:-plain}
WINE_LOADER=/usr/lib/wine/wine64
if [[ ! -x $WINE_LOADER || ! -x "$BIN/kolv-standin-win.exe" || -z ${KOLVFE_WINE_PREFIX:-} ]]; then
    echo "SKIP: $TEST_NAME needs wine64, kolv-standin-win.exe and KOLVFE_WINE_PREFIX"
    exit 77
fi
export WINEPREFIX=$KOLVFE_WINE_PREFIX WINEDEBUG=-all
# Every Wine process of the test prefix is this test's.
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; cleanup' EXIT

start_display
[[ $MODE == openbox ]] && start_openbox
make_folder ''
WIDTH=640 HEIGHT=480
cp "$BIN/kolv-standin-win.exe" "$FOLDER/Kolv.exe"

(cd "$FOLDER" && KOLV_STANDIN_EXIT_AFTER_MS=120000 exec "$WINE_LOADER" ./Kolv.exe 1) \
    >"$WORK/emu.out" 2>/dev/null </dev/null &
EMU_PID=$!
STARTED+=("$EMU_PID")
find_wine_window() {
    EMU=$(xdotool search --all --name '^KoLv 2002 0\.9-beta ' 2>/dev/null | head -n1)
    [[ -n $EMU ]]
}
wait_until 30000 "emulator window" find_wine_window
# As after Play: the background window opens once the emulator's window is up (the launch
# waits two seconds first), not while Wine and the window manager are still mapping it.
emulator_shown() { [[ $(geometry_of "$EMU") == *IsViewable ]]; }
wait_until 10000 "emulator window shown" emulator_shown
sleep 1
start_host
wait_until 2000 "hosting of the emulator window" hosted_in_bezel "$EMU"

check_placement() {
    local expected="1 0 $WIDTH $HEIGHT IsViewable" now
    now=$(geometry_of "$EMU")
    [[ $now == "$expected" ]] || fail "emulator window at $now, expected $expected"
}
# A window manager that lets go of the window may move or hide it right after it was caught;
# the host places it again.
shown_in_place() { [[ $(geometry_of "$EMU") == "1 0 $WIDTH $HEIGHT IsViewable" ]]; }
wait_until 2000 "the emulator window in place" shown_in_place
sleep 1
hosted_in_bezel "$EMU" || fail "the emulator window left the frame"
check_placement

# A window manager that lets go of the window may hide it: the host shows it again, in place.
# Without a manager only: under one, its own moves may have used the few corrections the host
# makes before it lets go.
if [[ $MODE != openbox ]]; then
    xdotool windowunmap "$EMU"
    wait_until 2000 "the hidden emulator window shown again" shown_in_place
    hosted_in_bezel "$EMU" || fail "the emulator window left the frame when hidden"
fi

screenshot "wine_bezel_$MODE"
press_escape_on_bezel
expect_released "$EMU" "$EMU_PID"
echo "PASS: $TEST_NAME ($MODE)"
