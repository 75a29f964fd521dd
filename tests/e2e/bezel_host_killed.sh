#!/bin/bash
# When the front end dies while it hosts the emulator's window, the X server gives the window
# back to the root and shows it (it is in the front end's save-set); the emulator runs on.
#
#   bash tests/e2e/bezel_host_killed.sh BUILD_BIN

source "$(dirname "$0")/bezel_support.bash"

start_display
make_folder ''
start_host
start_standin EMU
wait_until 2000 "hosting of the emulator window" hosted_in_bezel "$EMU"

kill -KILL "$HOST_PID"
wait "$HOST_PID" 2>/dev/null || true
back_on_root() {
    [[ $(parent_of "$EMU") == "$(root_window)" ]]
}
wait_until 2000 "return of the emulator window to the root" back_on_root
read -r _ _ _ _ state <<<"$(geometry_of "$EMU")"
[[ $state == IsViewable ]] || fail "the emulator window is $state after the front end died"
kill -0 "$EMU_PID" 2>/dev/null || fail "the emulator died with the front end"
echo "PASS: $TEST_NAME"
