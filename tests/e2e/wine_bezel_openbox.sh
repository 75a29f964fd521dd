#!/bin/bash
# wine_bezel.sh under the openbox window manager: bash tests/e2e/wine_bezel_openbox.sh BUILD_BIN
exec bash "$(dirname "$0")/wine_bezel.sh" "${1:-}" openbox
