#!/bin/bash
# The emulator ends while its window is hosted: the background window goes on showing its
# artwork and closes normally on Escape without touching anything else, also not a later
# emulator window that the X server may give the same id.
#
#   bash tests/e2e/bezel_emulator_quits.sh BUILD_BIN

source "$(dirname "$0")/bezel_support.bash"

start_display
make_folder ''
start_host
start_standin FIRST 2500
wait_until 2000 "hosting of the emulator window" hosted_in_bezel "$FIRST"
first_window=$FIRST

wait_until 5000 "end of the first emulator" eval '! kill -0 "$FIRST_PID" 2>/dev/null'
start_standin SECOND
note "emulator windows: $first_window, then $SECOND"
if [[ $SECOND == "$first_window" ]]; then
    note "the second emulator window has the first one's id"
fi
sleep 1.2  # more than two retries of the background window
[[ $(parent_of "$SECOND") == "$(root_window)" ]] || fail "a later emulator window was taken"

press_escape_on_bezel
read -r _ _ _ _ state <<<"$(geometry_of "$SECOND")"
[[ $state == IsViewable ]] || fail "closing the background window hid a later emulator window"
if grep -q 'XCB error' "$WORK/host.err"; then
    fail "X errors: $(grep 'XCB error' "$WORK/host.err" | head -n3)"
fi
echo "PASS: $TEST_NAME"
