#!/usr/bin/env bash
# bezel_at_play.sh under the openbox window manager: bash tests/e2e/bezel_at_play_openbox.sh BUILD_BIN
exec bash "$(dirname "$0")/bezel_at_play.sh" "${1:-}" openbox
