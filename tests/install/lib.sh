# Shared steps of the install tests: a private work folder removed at the end, and failing.
# Sourced by the test scripts.

set -euo pipefail

INSTALL_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kolvfe-install.XXXXXX")
trap 'rm -rf "$INSTALL_DIR"' EXIT
# A session bus that does not exist: the program neither finds the machine's bus nor starts one
# of its own, whatever bus packages the machine has.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$INSTALL_DIR/no-session-bus"
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
APP_ID=io.github.kolvfe.KolvFE

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The files a prefix must hold, relative to it, sorted.
expected_files() {
  LC_ALL=C sort "$HERE/installed_files.txt"
}

# files_below FOLDER: every file and link below FOLDER, relative to it, sorted.
files_below() {
  (cd "$1" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}
