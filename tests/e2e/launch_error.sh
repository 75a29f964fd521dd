#!/usr/bin/env bash
# A game that the emulator does not know: its "ERROR" output is shown in a message named after
# the game.
BIN="$1"
source "$(dirname "$0")/lib.sh"

start_session
make_demo "$emu" "$E2E_VERSION"
printf '99 Unknown Game|unknown\r\n' >"$emu/gamelist.txt"
settings "AppPath=$emu" "LastUsedVersion=$E2E_VERSION" "GameSetting=0"

start_kolvfe
main=$(wait_window "$MAIN_TITLE" 20) || fail "main window did not appear"
# Select the last entry of the list (the gamelist.txt line) and press Play.
xdotool windowfocus --sync "$main" key End Return
message=$(wait_window "$OUTPUT_TITLE" 10) || fail "no message of the emulator's output"
title=$(xdotool getwindowname "$message")
[[ $title == "99 Unknown Game: the emulator's output" ]] || fail "the message is titled '$title'"
grep -q "ERROR" "$emu/output.txt" || fail "the stand-in wrote no ERROR"
grep -q '^"[^"]*Kolv.exe" 99 ' "$emu/KolvFE.bat" || fail "not game 99: $(cat "$emu/KolvFE.bat")"
echo "PASS launch_error"
