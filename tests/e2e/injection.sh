#!/usr/bin/env bash
# Hostile text in the emulator folder's name, in a gamelist.txt title and in the roms folder of
# kolv.cfg: Play must start the emulator once, directly, with the paths as they are, and no
# character may run a command or make a file outside the emulator folder and its cfg/.
BIN="$1"
source "$(dirname "$0")/lib.sh"

# label | text | where it goes (folder, title, roms) | the core file the launch must pass,
# relative to the emulator folder ($ stands for the game line, "7 " and the text).
# In a title the game line ends at a '|' (the rest names the romset), so the bar row's game has
# the copy of game line "7". A newline cannot be part of a gamelist.txt line or of a kolv.cfg
# value, so that row names a folder only. A folder cannot be called "..": the dot dot row's
# emulator folder is reached through a ".." component instead. NUL cannot be part of any name
# on Linux and has no row. The 8-bit row's bytes are not UTF-8: the settings file, KolvFE.bat
# and the emulator's arguments must hold them as they are.
ROWS=(
  'dollar|$(touch injected-dollar)|folder title roms|cfg/$_kolv.cfg'
  'backquote|`touch injected-backquote`|folder title roms|cfg/$_kolv.cfg'
  'semicolon|; touch injected-semicolon ;|folder title roms|cfg/$_kolv.cfg'
  'ampersand|& touch injected-ampersand &|folder title roms|cfg/$_kolv.cfg'
  'bar|| touch injected-bar|folder title roms|cfg/7_kolv.cfg'
  'double quote|" ; touch injected-dquote ; "|folder title roms|kolv.cfg'
  "single quote|' ; touch injected-squote ; '|folder title roms|cfg/\$_kolv.cfg"
  'percent|%PATH% %1 %s %n %%|folder title roms|cfg/$_kolv.cfg'
  $'newline|a\ntouch injected-newline|folder|kolv.cfg'
  'dot dot|../../injected-dotdot|folder title roms|kolv.cfg'
  $'8-bit|Caf\xe9 \xa9 Game|folder title roms|cfg/$_kolv.cfg'
)
GAME=7

# A value of the settings store in the quoted form, so that ';', '"' and line breaks survive.
ini_quote() {
  local text=${1//\\/\\\\}
  text=${text//\"/\\\"}
  text=${text//$'\n'/\\n}
  printf '"%s"' "$text"
}

# A listing of every name below a folder, NUL-separated and sorted.
listing() {
  find "$1" -mindepth 1 -printf '%P\0' | sort -z
}

# One start's record as the stand-in writes it: the count, then each argument, NUL-ended.
record() {
  printf '%s\0' "$#" "$@"
}

private_environment
start_x
export KOLV_STANDIN_EXIT_AFTER_MS=0
export XDG_CACHE_HOME="$E2E_DIR/cache"

run_row() {
  local index=$1 label=$2 text=$3 places=$4 core=$5
  local work="$E2E_DIR/row$index" emu app roms="" line="" romset=""
  mkdir -p "$work/home" "$work/tmp"
  if [[ $label == "dot dot" ]]; then
    mkdir -p "$work/sub"
    emu="$work/sub/../emu dotdot"
  elif [[ $places == *folder* ]]; then
    emu="$work/emu $text"
  else
    emu="$work/emu"
  fi
  app="$emu/"
  make_demo "$emu" "$E2E_VERSION"

  if [[ $places == *roms* ]]; then
    if [[ $label == "dot dot" ]]; then
      roms="$text-roms"
    else
      roms="$work/roms $text"
      mkdir -p "$roms"
      cp "$emu"/roms/*.zip "$roms"/
    fi
    printf -- '--roms-directory=%s\r\n' "$roms" >"$emu/kolv.cfg"
  fi
  if [[ $places == *title* ]]; then
    line="$GAME $text"
    printf '%s\r\n' "$line" >"$emu/gamelist.txt"
    # A title holding '|' names a romset; its archive lets the game pass the ROM filter.
    if [[ $text == *"|"* ]]; then
      romset=$(sed 's/^[^|]*|[[:blank:]]*//' <<<"$text")
      local archives=("$emu"/roms/*.zip)
      cp "${archives[0]}" "${roms:-$emu/roms}/$romset.zip"
    fi
  fi
  # The game's own core file where the launch must use it, and a decoy where the game line
  # may not name one but the name is a file name here.
  local own=${core//\$/"$line"}
  if [[ $own == cfg/* ]]; then
    { [[ -z $roms ]] || printf -- '--roms-directory=%s\r\n' "$roms"; printf -- '--use-sound=own\r\n'; } \
      >"$emu/$own"
  elif [[ -n $line && $line != */* ]]; then
    printf -- '--use-sound=decoy\r\n' >"$emu/cfg/${line}_kolv.cfg"
  fi

  # The ROM filter lists the roms folder where the row names one.
  settings "AppPath=$(ini_quote "$emu")" "GameSetting=1" "Close=1" \
    "ListAvailableGames=$([[ -n $roms ]] && echo 1 || echo 0)"
  local arguments="$E2E_DIR/arguments$index"
  export KOLV_STANDIN_ARGUMENTS_FILE="$arguments"
  listing "$work" >"$E2E_DIR/before$index"

  pushd "$work" >/dev/null
  HOME="$work/home" TMPDIR="$work/tmp" start_kolvfe
  popd >/dev/null
  local main
  main=$(wait_window "$MAIN_TITLE" 20) || fail "$label: main window did not appear"
  # The last entry is the gamelist.txt line.
  xdotool windowfocus --sync "$main" key End Return
  # The Close switch ends the front end after the launch's wait.
  for _ in $(seq 150); do kill -0 "$KOLVFE_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$KOLVFE_PID" 2>/dev/null && fail "$label: KolvFE did not close after the launch"

  # (b) The emulator was started exactly once, with the paths as they are.
  # Without a title of its own the last entry is the demo's gamelist copy of game 1.
  local expected=("${app}Kolv.exe" "$([[ -n $line ]] && echo "$GAME" || echo 1)")
  expected+=("--use-config-file=$app$own")
  [[ -s "$emu/renderer.cfg" ]] && expected+=("--use-renderer-cfg-file=${app}renderer.cfg")
  record "${expected[@]}" >"$E2E_DIR/expected$index"
  cmp -s "$E2E_DIR/expected$index" "$arguments" \
    || fail "$label: the emulator's arguments differ: $(tr '\0' '|' <"$arguments" | cat -A)"

  # (a) Nothing new outside the emulator folder and its cfg/ (relative to the work folder).
  listing "$work" >"$E2E_DIR/after$index"
  local name inside rest
  inside=$(cd "$emu" && pwd -P)
  inside=${inside#"$(cd "$work" && pwd -P)/"}
  while IFS= read -r -d '' name; do
    rest=${name#"$inside/"}
    [[ $rest != "$name" ]] \
      || fail "$label: new file outside the emulator folder: $(printf '%s' "$name" | cat -A)"
    rest=${rest#cfg/}
    [[ $rest != */* && -f "$work/$name" ]] \
      || fail "$label: new entry below the emulator folder: $(printf '%s' "$name" | cat -A)"
  done < <(comm -z -13 "$E2E_DIR/before$index" "$E2E_DIR/after$index")

  # (c) No command ran: no marker file anywhere, and the output came from the stand-in.
  local markers
  markers=$(find "$E2E_DIR" -name 'injected-*' -printf '%p\n')
  [[ -z $markers ]] || fail "$label: a command ran: $markers"
  grep -q "^Running game ${expected[1]}\.\$" "$emu/output.txt" \
    || fail "$label: the stand-in did not run the game: $(cat "$emu/output.txt")"
  # Every line of the core files is still an option or a comment: no text became a line.
  local file
  for file in "$emu/kolv.cfg" "$emu/$own"; do
    if grep -v -e '^--' -e '^;' "$file" >/dev/null; then
      fail "$label: $file holds a line that is no option: $(cat -A "$file")"
    fi
  done
  # The start-up's rewrite of kolv.cfg keeps the roms folder in lower case.
  if [[ -n $roms ]]; then
    grep -qiF "  roms-directory = $roms" "$emu/output.txt" \
      || fail "$label: the roms folder did not reach the emulator: $(cat "$emu/output.txt")"
  fi
  echo "ok: $label"
}

for index in "${!ROWS[@]}"; do
  row=${ROWS[index]}
  label=${row%%|*}
  row=${row#*|}
  core=${row##*|}
  row=${row%|*}
  places=${row##*|}
  text=${row%|*}
  run_row "$index" "$label" "$text" "$places" "$core"
done
echo "PASS injection"
