# A private X server for the scripts and the end-to-end tests: Xvfb on a display that no one
# else uses, chosen by the server itself (-displayfd), so runs side by side never meet.

# start_private_x FOLDER [SIZE]: starts Xvfb with a screen of SIZE (default 1280x1024), its
# display number and log in FOLDER; exports DISPLAY and QT_QPA_PLATFORM=xcb and sets
# PRIVATE_X_PID for the caller's clean-up. Fails when the server is not up within 10 s.
start_private_x() {
  local folder=$1 size=${2:-1280x1024}
  local display_file="$folder/display"
  : >"$display_file"
  # -noreset: a server that resets when its last client leaves refuses the next one a moment.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
    3>"$display_file" 2>"$folder/xvfb.log" &
  PRIVATE_X_PID=$!
  local _
  for _ in $(seq 200); do
    [[ -s "$display_file" ]] && break
    sleep 0.05
  done
  [[ -s "$display_file" ]] || return 1
  export DISPLAY=":$(head -n1 "$display_file")" QT_QPA_PLATFORM=xcb
}
