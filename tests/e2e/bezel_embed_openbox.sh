#!/bin/bash
# bezel_embed.sh under the openbox window manager: bash tests/e2e/bezel_embed_openbox.sh BUILD_BIN
exec bash "$(dirname "$0")/bezel_embed.sh" "${1:-}" openbox
