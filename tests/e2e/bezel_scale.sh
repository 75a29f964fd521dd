#!/bin/bash
# At a scale of 2 (and 1.5 and 1.25) the background window puts its frame and the emulator's
# window where its geometry says, in the X server's pixels: the emulator's window at the game's
# resolution in the centre of the frame, with the borders it declares itself (_GTK_FRAME_EXTENTS)
# above and beside the frame, and nothing hidden for the window manager's title bar. Escape
# closes the background window wherever the keyboard focus is inside it, after a click into the
# emulator's window too, with lock keys on, and the emulator never gets it.
#
#   bash tests/e2e/bezel_scale.sh BUILD_BIN

source "$(dirname "$0")/bezel_support.bash"

start_display
start_openbox
make_folder $'Size=3\n'
WIDTH=800 HEIGHT=600

frame_extents_set() {
    xprop -id "$EMU" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= [0-9]'
}

# One round: the emulator's window first (as after Play), declaring the borders given, then the
# background window at the scale given (the emulator is another program, at its own scale).
host_at_scale() {
    local scale=$1 extents=$2
    start_standin EMU
    wait_until 5000 "the window manager's frame extents" frame_extents_set
    if [[ $extents != "0 0 0" ]]; then
        xprop -id "$EMU" -f _GTK_FRAME_EXTENTS 32c -set _GTK_FRAME_EXTENTS "${extents// /, }, 0"
    fi
    : >"$WORK/host.out"
    QT_SCALE_FACTOR=$scale start_host
    wait_until 2000 "hosting of the emulator window" hosted_in_bezel "$EMU"
    in_place() { (QT_SCALE_FACTOR=$scale expect_placement "$EMU" $WIDTH $HEIGHT "$extents") >"$WORK/why"; }
    wait_until 2000 "the emulator window in place at scale $scale" in_place
    sleep 0.5  # a window manager that lets go of a window may still move it
    QT_SCALE_FACTOR=$scale expect_placement "$EMU" $WIDTH $HEIGHT "$extents"
    read -r left top width height _ <<<"$(geometry_of "$EMU")"
    note "scale $scale: emulator window at $left $top ${width}x$height in its frame"
}

# Ends a round: the emulator ran on (Escape never reached it) and has its window back.
emulator_kept() {
    expect_released "$EMU" "$EMU_PID"
    kill "$EMU_PID"
    wait "$EMU_PID" 2>/dev/null || true
}

# Scale 2: a click into the emulator's window, which then has the keyboard focus itself, and
# Num Lock on.
host_at_scale 2 "0 0 0"
screenshot bezel_scale_2
xdotool mousemove --window "$EMU" 200 200 click 1
xdotool windowfocus --sync "$EMU"
xdotool key Num_Lock
escape_closes_bezel
xdotool key Num_Lock
emulator_kept

# Scale 1.5, borders of its own: the background window active, the pointer over the emulator's
# window, Caps Lock on.
host_at_scale 1.5 "3 5 12"
xdotool windowactivate --sync "$BEZEL"
xdotool mousemove --window "$EMU" 300 300
xdotool key Caps_Lock
escape_closes_bezel
xdotool key Caps_Lock
emulator_kept

host_at_scale 1.25 "0 0 0"
press_escape_on_bezel
emulator_kept
echo "PASS: $TEST_NAME"
