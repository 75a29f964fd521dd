#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: exactly the expected files, each one good for the
# tool that reads it (desktop entry, AppStream metadata, manual page, icons); the demo
# component alone holds the stand-in emulator and the demo folder maker.
#   install_tree.sh BUILD_DIR SOURCE_DIR VERSION
BUILD=$1
SOURCE=$2
VERSION=$3
source "$(dirname "$0")/lib.sh"

prefix="$INSTALL_DIR/prefix"
cmake --install "$BUILD" --prefix "$prefix" >"$INSTALL_DIR/install.log" 2>&1 \
  || { cat "$INSTALL_DIR/install.log" >&2; fail "cmake --install failed"; }
diff -u <(expected_files) <(files_below "$prefix") || fail "the prefix holds other files"

demo="$INSTALL_DIR/demo"
cmake --install "$BUILD" --prefix "$demo" --component demo >/dev/null
diff -u <(printf 'bin/kolv-demo\nbin/kolv-standin\n') <(files_below "$demo") \
  || fail "the demo component holds other files"

# The desktop entry: valid, and its Exec and Icon name what was installed.
desktop="$prefix/share/applications/$APP_ID.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate: $report"
entry() { sed -n "s/^$1=//p" "$desktop"; }
read -ra command <<<"$(entry Exec)"
[[ -x "$prefix/bin/${command[0]}" ]] || fail "Exec names ${command[0]}, not an installed program"
[[ "$(entry Icon)" == "$APP_ID" ]] || fail "Icon is $(entry Icon)"
[[ "$(entry Categories)" == "Game;Emulator;" ]] || fail "Categories are $(entry Categories)"

# The AppStream metadata: valid with its desktop entry and icons, its newest release is this
# version, and every screenshot is one of docs/screenshots at the size it states.
metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $report"
# The desktop ID spells the program's name as it is written (as GNOME's own IDs do); the
# pedantic note on its capitals is the one note allowed.
! grep -E '^[EWIP]:' <<<"$report" | grep -qv "^P: $APP_ID:[0-9]*: cid-contains-uppercase-letter" \
  || fail "appstreamcli: $report"
report=$(appstreamcli validate-tree --no-net "$prefix" 2>&1) || fail "appstreamcli validate-tree: $report"
grep -qF '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "no project licence"
grep -qF '<url type="homepage">https://github.com/kolvfe/kolvfe</url>' "$metainfo" || fail "home page"
# The changelog's newest entry is this version too.
changelog_version=$(zcat "$prefix/share/doc/kolvfe/changelog.gz" | sed -n '1s/^kolvfe (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$VERSION" ]] || fail "the changelog's newest entry is $changelog_version"
release=$(grep -oE '<release version="[^"]+"' "$metainfo" | head -n1 | cut -d'"' -f2)
[[ "$release" == "$VERSION" ]] || fail "the newest release is $release, the program is $VERSION"
shots=$(grep -oE '<image type="source" width="[0-9]+" height="[0-9]+">[^<]+' "$metainfo")
[[ $(grep -c . <<<"$shots") -ge 1 ]] || fail "no screenshot"
while read -r shot; do
  width=$(grep -oE 'width="[0-9]+"' <<<"$shot" | grep -oE '[0-9]+')
  height=$(grep -oE 'height="[0-9]+"' <<<"$shot" | grep -oE '[0-9]+')
  file="$SOURCE/docs/screenshots/${shot##*/}"
  [[ -f "$file" ]] || fail "the screenshot ${shot##*>} is not in docs/screenshots"
  file "$file" | grep -q "PNG image data, $width x $height," \
    || fail "${shot##*/} is not $width x $height: $(file "$file")"
done <<<"$shots"

# Each icon is drawn at the size of its folder.
for png in "$prefix"/share/icons/hicolor/*x*/apps/"$APP_ID".png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png: $(file "$png")"
done

# The manual page: section 6, this version, and no complaint from the formatter.
page="$prefix/share/man/man6/kolvfe.6.gz"
zcat "$page" | grep -q "^\.TH KOLVFE 6 .*\"KolvFE $VERSION\"" || fail "the manual page's title line"
report=$(zcat "$page" | LC_ALL=C.UTF-8 groff -Tutf8 -man -ww -z 2>&1) || fail "groff: $report"
[[ -z "$report" ]] || fail "groff: $report"
echo "PASS install_tree"
