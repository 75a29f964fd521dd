#!/bin/bash
# The background window catches the emulator's window once it appears, hosts it in its centred
# frame at the chosen size, over the artwork, and gives it back on Escape: under the root,
# unmapped, the emulator still running. A window manager's title bar and borders stay behind with
# the manager: none of the emulator's picture is hidden for them.
#
#   bash tests/e2e/bezel_embed.sh BUILD_BIN            without a window manager, stored size absent
#   bash tests/e2e/bezel_embed.sh BUILD_BIN openbox    under openbox, stored size "3" (800x600)

source "$(dirname "$0")/bezel_support.bash"
MODE=${2:-plain}

start_display
if [[ $MODE == openbox ]]; then
    start_openbox
    make_folder $'Size=3\n'
    WIDTH=800 HEIGHT=600 SIZE_ITEM=3
else
    make_folder ''
    WIDTH=640 HEIGHT=480 SIZE_ITEM=2
fi

start_host
start_standin EMU
appeared=$(now_ms)
wait_until 2000 "hosting of the emulator window" hosted_in_bezel "$EMU"
note "hosted $(($(now_ms) - appeared)) ms after the emulator window was found"

# The attach step places the window just after it is hosted.
in_place() { (expect_placement "$EMU" $WIDTH $HEIGHT) >"$WORK/why"; }
wait_until 2000 "placement of the emulator window" in_place
sleep 1  # a window manager that lets go of a window may still move it
expect_placement "$EMU" $WIDTH $HEIGHT

screenshot "bezel_embed_$MODE"
read -r red green blue <<<"$(pixel_of "$SHOT" 20 300)"
((red + green + blue > 150)) || fail "no artwork beside the frame ($red $green $blue)"

press_escape_on_bezel
expect_released "$EMU" "$EMU_PID"
grep -q "^Size=$SIZE_ITEM" "$FOLDER/KolvFE.ini" || fail "size $SIZE_ITEM not stored"
echo "PASS: $TEST_NAME ($MODE)"
