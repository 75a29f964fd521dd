#!/usr/bin/env bash
# stop_emulator.sh under a window manager.
exec bash "$(dirname "$0")/stop_emulator.sh" "$1" openbox
