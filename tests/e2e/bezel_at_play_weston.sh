#!/usr/bin/env bash
# bezel_at_play.sh in a Wayland session (headless weston with XWayland), where KolvFE chooses X11
# by itself to catch the emulator's window: bash tests/e2e/bezel_at_play_weston.sh BUILD_BIN
exec bash "$(dirname "$0")/bezel_at_play.sh" "${1:-}" weston
