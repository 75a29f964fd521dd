#!/usr/bin/env bash
# kolvfe's options, run as a user would, without any display: --help and --version answer on
# standard output, Qt's own options are let through for Qt, anything else is a misuse (usage on
# standard error, status 2), and none of them touches the settings, the lock folder, the home folder or the temporary folder.
#   command_line.sh KOLVFE VERSION
KOLVFE=$1
VERSION=$2
source "$(dirname "$0")/lib.sh"

for folder in home config runtime tmp; do mkdir -p "$INSTALL_DIR/$folder"; done
chmod 700 "$INSTALL_DIR/runtime"
export HOME="$INSTALL_DIR/home" XDG_CONFIG_HOME="$INSTALL_DIR/config"
export XDG_RUNTIME_DIR="$INSTALL_DIR/runtime" TMPDIR="$INSTALL_DIR/tmp"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

usage='usage: kolvfe [--help | --version] [Qt options]'
# arguments | status | first line of standard output | first line of standard error
cases=(
  "--help;0;$usage;"
  "-h;0;$usage;"
  "--version;0;kolvfe $VERSION;"
  "--version --help;0;$usage;"
  "--bogus;2;;kolvfe: unknown option '--bogus'"
  "--help --bogus;2;;kolvfe: unknown option '--bogus'"
  "-platform offscreen --help;0;$usage;"
  "-style Fusion --bogus;2;;kolvfe: unknown option '--bogus'"
  "-style;2;;kolvfe: option '-style' needs a value"
  "some-folder;2;;kolvfe: unexpected argument 'some-folder'"
)
out="$INSTALL_DIR/out" err="$INSTALL_DIR/err"
for case in "${cases[@]}"; do
  IFS=';' read -r arguments status stdout stderr <<<"$case"
  read -ra words <<<"$arguments"
  got=0
  timeout 10 "$KOLVFE" "${words[@]}" >"$out" 2>"$err" || got=$?
  [[ $got == "$status" ]] || fail "$arguments: status $got, not $status ($(cat "$err"))"
  [[ "$(head -n1 "$out")" == "$stdout" ]] || fail "$arguments: standard output $(cat "$out")"
  [[ "$(head -n1 "$err")" == "$stderr" ]] || fail "$arguments: standard error $(cat "$err")"
  if [[ $status == 2 ]]; then
    [[ "$(sed -n 2p "$err")" == "$usage" ]] || fail "$arguments: no usage: $(cat "$err")"
  fi
done

# The help names both options, Qt's and how the emulator folder is found.
"$KOLVFE" --help >"$out"
for text in --help --version -platform -style -stylesheet -display -reverse AppPath "Emulator Folder..."; do
  grep -qF -- "$text" "$out" || fail "the help does not mention $text"
done

left=$(find "$INSTALL_DIR/home" "$INSTALL_DIR/config" "$INSTALL_DIR/runtime" "$INSTALL_DIR/tmp" -mindepth 1)
[[ -z "$left" ]] || fail "the options left files behind: $left"
echo "PASS command_line"
