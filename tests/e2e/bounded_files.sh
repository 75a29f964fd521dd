#!/usr/bin/env bash
# Whole-program table of files that could stop or swell the front end: each row puts one thing
# in one file's place, starts KolvFE on a fresh demo folder and checks that the window appears
# within 2 seconds, that a selection or dialog then answers within half a second, that no
# thread of the program is still held by the row's FIFO or device a second after the start
# (the watchdog), that peak resident memory stays under 80 MB and that no file of the user's
# is lost. Sparse files, FIFOs and header-only pictures: nothing large is written to the disk.
#
#   bash tests/e2e/bounded_files.sh BUILD_BIN [PART/PARTS]
#
# With PART/PARTS, only every PARTS-th row from row PART on: the parts run as tests side by side.
BIN="$1"
PART=${2:-1/1}
source "$(dirname "$0")/lib.sh"
[[ "$PART" =~ ^([1-9][0-9]*)/([1-9][0-9]*)$ ]] && ((BASH_REMATCH[1] <= BASH_REMATCH[2])) \
  || fail "the part $PART is not PART/PARTS"
PART_NUMBER=${BASH_REMATCH[1]} PARTS=${BASH_REMATCH[2]} ROW_NUMBER=0

start_x
SPARSE=$((2 * 1024 * 1024 * 1024))
WINDOW_MS=2000
ANSWER_MS=500
WATCHDOG_MS=1000
LAUNCH_WAIT_MS=2000  # the launch's wait before the background window or the output check
SETTLE_MS=100        # for the end of that wait to be handled
PEAK_KB=$((80 * 1024))
# A sanitizer build runs several times slower and keeps freed memory: its waits are three
# times as long, its memory is not checked.
if [[ -n "${KOLVFE_E2E_SANITIZED:-}" ]]; then
  WINDOW_MS=$((3 * WINDOW_MS))
  ANSWER_MS=$((3 * ANSWER_MS))
  WATCHDOG_MS=$((3 * WATCHDOG_MS))
  SETTLE_MS=$((3 * SETTLE_MS))
  PEAK_KB=$((4 * 1024 * 1024))
fi
CONFIG_TITLE='^Kolv Config$'
# The demo's game with one screenshot, selected at the start (its list position, line and
# picture), and the key that selects its game with a folder of slides.
if [[ "$E2E_VERSION" == 0.9 ]]; then
  SHOT_POSITION=11 GAME1='12 Kikaioh (JP)' SHOT1=KIKAIOH.jpg SLIDES2=SFEXJ TO_SLIDES=Home
else
  SHOT_POSITION=0 GAME1='1 Star Gladiator (US 960627)' SHOT1=starglad.jpg SLIDES2=sfex TO_SLIDES=Down
fi
BACKGROUND_TITLE='^KoLv$'

sleep_ms() { sleep "$(($1 / 1000)).$(printf '%03d' $(($1 % 1000)))"; }

# wait_shown_ms REGEX LIMIT_MS: prints the milliseconds until a window of that name is shown,
# or fails after the limit.
wait_shown_ms() {
  local start=$(now_ms) ms
  while :; do
    ms=$(($(now_ms) - start))
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && {
      echo "$ms"
      return 0
    }
    ((ms > $2)) && return 1
    sleep 0.02
  done
}

# put KIND PATH: what stands in a file's place.
put() {
  rm -rf "$2"
  mkdir -p "$(dirname "$2")"
  case "$1" in
    fifo) mkfifo "$2" ;;
    folder) mkdir -p "$2/inside" && echo keep >"$2/inside/file" ;;
    zero) ln -s /dev/zero "$2" ;;
    sparse) truncate -s "$SPARSE" "$2" ;;
    junk) printf '\377\000\023 not a lock \n far-away-host\n' >"$2" ;;
    # A PNG whose header says 30000 x 30000 pixels; the picture itself is not there.
    png30000) printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x75\x30\0\0\x75\x30\x08\x02\0\0\0\xe9\x45\x6f\xed\0\0\0\0IEND\xae\x42\x60\x82' >"$2" ;;
    *) fail "unknown kind $1" ;;
  esac
}

# The watchdog: a thread waiting to open a FIFO, or a FIFO or device of the row held open (a
# read waiting on it, or reading for ever), a moment after the start means something blocked.
watchdog() {
  local pid=$1 task fd target
  for task in /proc/"$pid"/task/*; do
    [[ "$(cat "$task/wchan" 2>/dev/null)" == wait_for_partner ]] && echo "a thread waits to open a FIFO"
  done
  for fd in /proc/"$pid"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ "$target" == /dev/zero || ("$target" == "$row_dir"/* && (-p "$target" || -c "$target")) ]] \
      && echo "holds $target open"
  done
  return 0
}

# --- What the user does once the window is there ---------------------------------------------
# The game with slides after the one with a screenshot, then the core settings: the dialog
# must be shown within the answer time.
act_select() {
  xdotool windowfocus --sync "$main" key "$TO_SLIDES" F8 >/dev/null 2>&1 || true
  answer=$(wait_shown_ms "$CONFIG_TITLE" "$ANSWER_MS") || fail "$name: no answer within $ANSWER_MS ms"
}

# act_dialog KEY TITLE: a settings dialog whose file is the row's.
act_dialog() {
  xdotool windowfocus --sync "$main" key "$1" >/dev/null 2>&1 || true
  answer=$(wait_shown_ms "$2" "$ANSWER_MS") || fail "$name: $1 opened nothing within $ANSWER_MS ms"
}
act_core_dialog() { act_dialog F8 "$CONFIG_TITLE"; }
act_video_dialog() { act_dialog F2 '^Texture Filtering$'; }
act_controller_dialog() { act_dialog F3 'Controller Configurator$'; }

# Play the screenshot game: the background window follows the launch's wait (the answer
# printed includes the wait).
act_background() {
  xdotool windowfocus --sync "$main" key Return >/dev/null 2>&1 || true
  answer=$(wait_shown_ms "$BACKGROUND_TITLE" $((LAUNCH_WAIT_MS + ANSWER_MS))) \
    || fail "$name: no background window"
}

# Play, then the core settings once the launch's wait is over. The wait takes no input, so it
# is counted from the launch's line in the run's log, not from the key: on a loaded machine the
# key may be handled late.
act_play() {
  xdotool windowfocus --sync "$main" key Return >/dev/null 2>&1 || true
  local log="$XDG_STATE_HOME/KolvFE/kolvfe.log" tries
  for tries in $(seq 50); do
    grep -qF " in $emu" "$log" 2>/dev/null && break
    sleep 0.1
  done
  grep -qF " in $emu" "$log" || fail "$name: Play started nothing: $(cat "$log")"
  sleep_ms $((LAUNCH_WAIT_MS + SETTLE_MS))
  act_core_dialog
}

# The slides take turns every millisecond: the program may use at most half the processor.
act_slides() {
  xdotool windowfocus --sync "$main" key "$TO_SLIDES" >/dev/null 2>&1 || true
  local before=$(awk '{print $14 + $15}' "/proc/$pid/stat") ticks=$(getconf CLK_TCK)
  sleep 2
  local used=$(($(awk '{print $14 + $15}' "/proc/$pid/stat") - before))
  local share=$((used * 1000 / ticks / 2))  # of one processor, in thousandths
  echo "$name: the slides took $share/1000 of a processor"
  ((share <= 500)) || fail "$name: the slides took $share/1000 of the processor"
  act_core_dialog
}

# The settings file was set aside: the program starts on the defaults, which name no emulator
# folder, and asks for it before the main window is shown.
act_folder_question() {
  answer=$(wait_shown_ms "$CHOOSER_TITLE" "$ANSWER_MS") \
    || fail "$name: no folder question within $ANSWER_MS ms"
}

# Kolv.exe is no program: the start-up says it does not exist (the chooser is offered); going
# on without it, the window answers.
act_missing_go_on() {
  local message
  message=$(wait_for_window 5 --onlyvisible --name "$MESSAGE_TITLE") || fail "$name: no message"
  xdotool windowfocus --sync "$message" key alt+g >/dev/null 2>&1 || true
  wait_shown "$MAIN_TITLE" 5 >/dev/null || fail "$name: no main window after the message"
  act_core_dialog
}

# One row: fresh environment and demo folder, the setup function, then the program; only the
# rows of this part.
row() {
  ROW_NUMBER=$((ROW_NUMBER + 1))
  (((ROW_NUMBER - PART_NUMBER) % PARTS == 0)) || return 0
  name="$1"
  local setup="$2" action="${3:-act_select}"
  row_dir="$E2E_DIR/$name"
  export XDG_CONFIG_HOME="$row_dir/config" XDG_RUNTIME_DIR="$row_dir/runtime"
  export XDG_STATE_HOME="$row_dir/state" QT_QPA_PLATFORM=xcb
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
  mkdir -p "$XDG_CONFIG_HOME/KolvFE" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  emu="$row_dir/emu"
  ini="$XDG_CONFIG_HOME/KolvFE/KolvFE.ini"
  make_demo "$emu" "$E2E_VERSION"
  printf '[Settings]\nAppPath=%s\nLastUsedVersion=%s\nShotInterval=1000\nClose=0\nLastUsedGame=%s\n' \
    "$emu" "$E2E_VERSION" "$SHOT_POSITION" >"$ini"
  logged=""  # a file the setup expects in the log as unreadable
  "$setup"

  local start=$(now_ms)
  "$BIN/kolvfe" >"$row_dir/kolvfe.out" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  main=$(wait_window "$MAIN_TITLE" $((WINDOW_MS / 1000 + 2))) || fail "$name: no window"
  local ms=$(($(now_ms) - start))
  "$action"
  local waited=$(($(now_ms) - start))
  local rest=$((WATCHDOG_MS - waited))
  ((rest <= 0)) || sleep_ms "$rest"
  local stuck
  stuck=$(watchdog "$pid")
  local peak
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  # The emulators this row started: their command lines name the row's folder.
  for started in $(pgrep -f "$row_dir/" 2>/dev/null || true); do kill "$started" 2>/dev/null || true; done
  printf '%-34s window %5d ms, answer %4d, peak %6d KB\n' "$name" "$ms" "$answer" "$peak"
  [[ -z "$stuck" ]] || fail "$name: after $WATCHDOG_MS ms $stuck"
  ((ms <= WINDOW_MS)) || fail "$name: the window took $ms ms"
  ((peak <= PEAK_KB)) || fail "$name: peak resident memory $peak KB"
  "check_$setup" || fail "$name: a file of the user's changed"
  [[ -z "$logged" ]] || grep -qF "unreadable $logged" "$XDG_STATE_HOME/KolvFE/kolvfe.log" \
    || fail "$name: the log does not name $logged: $(cat "$XDG_STATE_HOME/KolvFE/kolvfe.log")"
}

# --- {FIFO, folder, /dev/zero} x {screenshot, slide, background picture, settings, lock} ----
# A key of the settings file as it is stored: bytes other than letters, digits, '_', '-' and
# '.' as %XX.
ini_key() {
  local text="$1" i c out=""
  for ((i = 0; i < ${#text}; i++)); do
    c="${text:i:1}"
    [[ "$c" =~ [A-Za-z0-9_.-] ]] && out+="$c" || out+=$(printf '%%%02X' "'$c")
  done
  echo "$out"
}
background_picture() {
  printf 'Bezel=True\n[BG]\n%s=%s\n' "$(ini_key "$GAME1")" "$emu/art/background.jpg" >>"$ini"
}
for kind in fifo folder zero; do
  eval "shot_$kind() { logged=\"\$emu/shots/\$SHOT1\"; put $kind \"\$logged\"; }"
  # The folder's listing passes over what is not a regular file: such slides are never read.
  eval "slides_$kind() { for f in \"\$emu\"/shots/\$SLIDES2/*.jpg; do put $kind \"\$f\"; done; }"
  eval "background_$kind() { background_picture; logged=\"\$emu/art/background.jpg\"; put $kind \"\$logged\"; }"
  eval "settings_$kind() { put $kind \"\$ini\"; }"
  eval "check_settings_$kind() { ls \"\$XDG_CONFIG_HOME/KolvFE\"/KolvFE.ini.damaged-* >/dev/null; }"
  eval "lock_$kind() { put $kind \"\$XDG_RUNTIME_DIR/kolvfe.lock\"; }"
  for what in shot slides background lock; do eval "check_${what}_$kind() { true; }"; done
done

# --- The issue's rows that a whole program shows ----------------------------------------------
kolv_cfg_sparse_version_changed() {
  truncate -s "$SPARSE" "$emu/kolv.cfg"
  sed -i 's/^LastUsedVersion=.*/LastUsedVersion=0.5/' "$ini"
}
check_kolv_cfg_sparse_version_changed() { true; }

for file in kolv renderer controller; do
  eval "${file}_cfg_sparse() { logged=\"\$emu/$file.cfg\"; truncate -s \"\$SPARSE\" \"\$logged\"; }"
  eval "check_${file}_cfg_sparse() { [[ \$(stat -c %s \"\$emu/$file.cfg\") == \"\$SPARSE\" ]]; }"
done

plugin_sparse() {
  cp "$emu/renderer.klv" "$row_dir/renderer.before"
  logged="$emu/d3d_renderer.klv"
  truncate -s "$SPARSE" "$logged"
  printf 'LastUsedRenderer=0\n' >>"$ini"
}
check_plugin_sparse() { cmp -s "$row_dir/renderer.before" "$emu/renderer.klv"; }

gamelist_sparse() {
  logged="$emu/gamelist.txt"
  truncate -s "$SPARSE" "$logged"
}
check_gamelist_sparse() { true; }

settings_sparse() { truncate -s "$SPARSE" "$ini"; }
check_settings_sparse() {
  [[ $(stat -c %s "$XDG_CONFIG_HOME/KolvFE"/KolvFE.ini.damaged-*) == "$SPARSE" ]]
}
lock_sparse() { truncate -s "$SPARSE" "$XDG_RUNTIME_DIR/kolvfe.lock"; }
check_lock_sparse() { true; }
lock_junk() { put junk "$XDG_RUNTIME_DIR/kolvfe.lock"; }
check_lock_junk() { true; }

shot_png30000() {
  logged="$emu/shots/$SHOT1"
  put png30000 "$logged"
}
check_shot_png30000() { true; }

# Three slides of 5600 x 5600 pixels, every millisecond.
slides_5600() {
  [[ -s "$E2E_DIR/5600.jpg" ]] || convert -size 5600x5600 xc:green -quality 50 "$E2E_DIR/5600.jpg"
  for f in "$emu"/shots/$SLIDES2/*.jpg; do cp "$E2E_DIR/5600.jpg" "$f"; done
  sed -i 's/^ShotInterval=.*/ShotInterval=1/' "$ini"
}
check_slides_5600() { true; }

# The game's own controller.cfg copy, sparse, copied over the common file by Play.
controller_copy_sparse() {
  printf 'GameSetting=1\n' >>"$ini"
  mkdir -p "$emu/cfg"
  truncate -s "$SPARSE" "$emu/cfg/${GAME1}_controller.cfg"
}
check_controller_copy_sparse() {
  [[ $(stat -c %s "$emu/cfg/${GAME1}_controller.cfg") == "$SPARSE" ]] \
    && { [[ ! -e "$emu/controller.cfg" ]] || (($(du -k "$emu/controller.cfg" | cut -f1) < 1024)); }
}

# The emulator's program, or the trainer, a FIFO: neither is ever opened in a way that waits.
exe_fifo() { put fifo "$emu/Kolv.exe"; }
check_exe_fifo() { [[ -p "$emu/Kolv.exe" ]]; }
trainer_fifo() { put fifo "$emu/Kolv 0.9 Trainer.exe"; printf 'StartTrainer=1\n' >>"$ini"; }
check_trainer_fifo() { [[ -p "$emu/Kolv 0.9 Trainer.exe" ]]; }

# The emulator floods its output with 16 MB without ERROR (twice the most the check reads).
output_flood() { export KOLV_STANDIN_FLOOD_BYTES=$((16 * 1024 * 1024)); }
check_output_flood() { unset KOLV_STANDIN_FLOOD_BYTES; }

for kind in fifo folder zero; do
  row "shot_$kind" "shot_$kind"
  row "slides_$kind" "slides_$kind"
  row "background_$kind" "background_$kind" act_background
  row "settings_$kind" "settings_$kind" act_folder_question
  row "lock_$kind" "lock_$kind"
done
row kolv_cfg_sparse_version_changed kolv_cfg_sparse_version_changed
row kolv_cfg_sparse kolv_cfg_sparse act_core_dialog
row renderer_cfg_sparse renderer_cfg_sparse act_video_dialog
row controller_cfg_sparse controller_cfg_sparse act_controller_dialog
row plugin_sparse plugin_sparse
row gamelist_sparse gamelist_sparse
row settings_sparse settings_sparse act_folder_question
row lock_sparse lock_sparse
row lock_junk lock_junk
row shot_png30000 shot_png30000
row slides_5600 slides_5600 act_slides
row controller_copy_sparse controller_copy_sparse act_play
row output_flood output_flood act_play
row exe_fifo exe_fifo act_missing_go_on
row trainer_fifo trainer_fifo
echo "PASS"
