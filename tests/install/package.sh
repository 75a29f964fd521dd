#!/usr/bin/env bash
# The Debian package, built with cpack from this build: its file name, its control fields
# (dpkg-deb -I) and its files (dpkg-deb -c), and whether this Debian could install it. The
# package stays in PACKAGE_DIR for the first-run test.
#   package.sh BUILD_DIR PACKAGE_DIR VERSION
BUILD=$1
PACKAGE_DIR=$2
VERSION=$3
source "$(dirname "$0")/lib.sh"

rm -rf "$PACKAGE_DIR"
cpack --config "$BUILD/CPackConfig.cmake" -B "$PACKAGE_DIR" >"$INSTALL_DIR/cpack.log" 2>&1 \
  || { cat "$INSTALL_DIR/cpack.log" >&2; fail "cpack failed"; }
deb="$PACKAGE_DIR/kolvfe_${VERSION}_amd64.deb"
[[ -f "$deb" ]] || fail "no $deb: $(ls "$PACKAGE_DIR")"

dpkg-deb -I "$deb" >"$INSTALL_DIR/info"
field() { sed -n "s/^ $1: //p" "$INSTALL_DIR/info"; }
for expected in "Package=kolvfe" "Version=$VERSION" "Architecture=amd64" "Section=otherosfs" \
                "Recommends=wine, wine64, libsdl2-2.0-0" "Homepage=https://github.com/kolvfe/kolvfe"; do
  [[ "$(field "${expected%%=*}")" == "${expected#*=}" ]] \
    || fail "${expected%%=*} is '$(field "${expected%%=*}")', not '${expected#*=}'"
done
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
[[ "$(field Description)" == "front end for the Kolv arcade emulator" ]] || fail "Description"
# The libraries the program links, as dpkg-shlibdeps found them, and the X11 platform plug-in
# and Qt's translations that no link names. Wine and SDL are only recommended: the front end runs without them.
depends=$(field Depends)
names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 qt6-qpa-plugins \
  qt6-translations-l10n; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
! grep -qE 'wine|sdl|-dev$' <<<"$names" || fail "Depends names too much: $depends"

# The files below /usr: those of an install, owned by root, the program executable.
dpkg-deb -c "$deb" >"$INSTALL_DIR/contents"
diff -u <(expected_files) \
  <(awk '$1 !~ /^d/ { sub("^\\./usr/", "", $6); print $6 }' "$INSTALL_DIR/contents" | LC_ALL=C sort) \
  || fail "the package holds other files"
! awk '{ print $2 }' "$INSTALL_DIR/contents" | grep -qv '^root/root$' || fail "a file not owned by root"
grep -qE '^-rwxr-xr-x .* \./usr/bin/kolvfe$' "$INSTALL_DIR/contents" || fail "usr/bin/kolvfe mode"
# The batch runner is a Windows program that Wine reads: a plain file, no execute bit.
grep -qE '^-rw-r--r-- .* \./usr/lib/kolvfe/kolvfe-batchrun\.exe$' "$INSTALL_DIR/contents" \
  || fail "usr/lib/kolvfe/kolvfe-batchrun.exe mode"
# The copyright file in Debian's machine-readable form names the licence.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/kolvfe/copyright >"$INSTALL_DIR/copyright"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$INSTALL_DIR/copyright" || fail "the copyright file's format line"
grep -qx 'License: GPL-3.0-or-later' "$INSTALL_DIR/copyright" || fail "the copyright file's licence"

# lintian finds no error in it (its warnings are listed in the log, not judged here).
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$INSTALL_DIR/lintian" 2>&1 || fail "lintian: $(cat "$INSTALL_DIR/lintian")"
else
  echo "lintian is not installed: the package was not checked with it"
fi

# apt resolves its dependencies on this system (a simulation: nothing is installed).
report=$(cd "$PACKAGE_DIR" && apt-get install --simulate --no-install-recommends "./${deb##*/}" 2>&1) \
  || fail "apt-get cannot install it: $report"
grep -q '^Inst kolvfe ' <<<"$report" || fail "apt-get would not install it: $report"
echo "PASS package"
