#!/usr/bin/env bash
# With "Use Background Graphic" on, the background window opens at Play and catches the
# emulator's window the moment it appears. By the X server's own notifications, over three
# Plays (the median, so that one Play slowed by the machine's other work decides nothing): the
# emulator's window shows outside the frame for at most 50 ms, and the background window maps
# within 300 ms of Play (three times that in a sanitizer build).
#
#   bash tests/e2e/bezel_at_play.sh BUILD_BIN            without a window manager
#   bash tests/e2e/bezel_at_play.sh BUILD_BIN openbox    under openbox
#   bash tests/e2e/bezel_at_play.sh BUILD_BIN weston     in a Wayland session
BIN="$1"
MODE=${2:-plain}
source "$(dirname "$0")/lib.sh"

start_session "$MODE"
make_demo "$emu" "$E2E_VERSION"
settings "AppPath=$emu" "LastUsedVersion=$E2E_VERSION" "GameSetting=0" "Bezel=True"

start_kolvfe
main=$(wait_shown "$MAIN_TITLE" 20) || fail "main window did not appear"
bezels=() toplevels=()
for play in 1 2 3; do
  timing=$(play_framed "$main" "$emu")
  echo "bezel_at_play ($MODE) Play $play: $timing"
  read -r bezel toplevel framed <<<"$(sed 's/[a-z]*=//g' <<<"$timing")"
  [[ $framed != none ]] || fail "Play $play: the emulator's window never went into the frame"
  [[ $bezel != none ]] || fail "Play $play: the background window never mapped"
  bezels+=("$bezel") toplevels+=("$toplevel")
done
slow=1
[[ -z "${KOLVFE_E2E_SANITIZED:-}" ]] || slow=3
bezel=$(median "${bezels[@]}") toplevel=$(median "${toplevels[@]}")
((bezel <= 300 * slow)) || fail "the background window mapped $bezel ms after Play (median)"
((toplevel <= 50 * slow)) || fail "the emulator's window showed outside the frame for $toplevel ms (median)"
if [[ $MODE == weston ]]; then
  grep -q "platform xcb on the X server $DISPLAY" "$XDG_STATE_HOME/KolvFE/kolvfe.log" \
    || fail "the run's log does not say why xcb: $(cat "$XDG_STATE_HOME/KolvFE/kolvfe.log")"
fi
echo "PASS bezel_at_play ($MODE)"
