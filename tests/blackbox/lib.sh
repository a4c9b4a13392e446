# Shared helpers of the black-box tests: a private virtual display, a private settings and runtime
# directory, and small checks on windows. Source it; it sets GAME_DIR from the first argument.
set -u
GAME_DIR=${1:?usage: $0 GAME_DIR}
WORK=$(mktemp -d)
export XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$XDG_CONFIG_HOME/tarnel3" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
SETTINGS=$XDG_CONFIG_HOME/tarnel3/Tarnel3.ini
PIDS=()

fail() { echo "FAIL: $*" >&2; exit 1; }

start_display() { # [WIDTHxHEIGHT] (1280x960 unless given)
  local n=$((200 + RANDOM % 700))
  while [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ]; do n=$((n + 1)); done
  export DISPLAY=:$n
  Xvfb "$DISPLAY" -screen 0 "${1:-1280x960}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  PIDS+=($!)
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.05; done
  fail "Xvfb did not start"
}

cleanup() {
  # Programs first, the display last.
  local i
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    kill "${PIDS[i]}" 2>/dev/null
    [ $i -gt 0 ] && sleep 0.1
  done
  sleep 0.2
  for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done
  # KEEP_WORK=1 keeps a copy of the work directory (settings, recordings, pictures) for debugging.
  [ -n "${KEEP_WORK:-}" ] && cp -r "$WORK" /tmp/kept-work; rm -rf "$WORK"
}
trap cleanup EXIT

# The launch token the build gave both programs.
launch_token() { grep -o 'TARNEL_LAUNCH_TOKEN [0-9]*' "$GAME_DIR/../generated/build_config.h" | awk '{print $2}'; }

write_settings() { # DisplayMode Password
  printf '[Tarnel3]\nExist=Exist\nDisplayMode=%s\nVerticalSyncWait=0\nControlMode=1\nHalfBlend=0\nAddBlend=0\nEdgeBlend=0\nPassword=%s\nMusicOnOff=0\nGameSpeed=60\n' \
    "$1" "$2" > "$SETTINGS"
}

# Visible (mapped) windows of a process.
visible_windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# Waits up to $2 seconds for a visible window of process $1 and prints its id.
wait_window() {
  local end=$((SECONDS + $2))
  while [ $SECONDS -le $end ]; do
    local w
    w=$(visible_windows "$1" | head -1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Waits up to $2 seconds for process $1 (a child of this shell) to end and sets RC to its exit
# status; fails when it is still running.
wait_exit() {
  local end=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -gt $end ] && return 1
    sleep 0.05
  done
  wait "$1"
  RC=$?
}

# The game the launcher started is no child of this shell: prints its pid, found as the program of
# the game directory that runs on this test's private display; fails when none shows within 20 s.
wait_game() {
  local p exe
  exe=$(readlink -f "$GAME_DIR/Tarnel3")
  for _ in $(seq 1 400); do
    for p in /proc/[0-9]*; do
      [ "$(readlink -f "$p/exe" 2>/dev/null)" = "$exe" ] || continue
      tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && { echo "${p#/proc/}"; return 0; }
    done
    sleep 0.05
  done
  return 1
}

# The whole factor the platform shows a window of logical size $1 × $2 at on this display: the
# largest at which the 320 × 240 game picture takes at most three quarters of the screen, reduced
# until the window fits.
window_scale() {
  local dims sw sh s
  dims=$(xdpyinfo | awk '/dimensions:/ {print $2; exit}')
  sw=${dims%x*} sh=${dims#*x}
  s=$((sw * 3 / 4 / 320)); [ $((sh * 3 / 4 / 240)) -lt $s ] && s=$((sh * 3 / 4 / 240))
  [ $s -lt 1 ] && s=1
  while [ $s -gt 1 ] && { [ $(($1 * s)) -gt "$sw" ] || [ $(($2 * s)) -gt "$sh" ]; }; do s=$((s - 1)); done
  echo $s
}

# Clicks button $5 (1 left, 2 middle, 3 right) at the logical point ($3, $4) of window $1 shown at
# scale $2, moving the pointer there first.
click_at() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + $3 * $2 + $2 / 2)) $((Y + $4 * $2 + $2 / 2))
  sleep 0.05
  xdotool click "$5"
  sleep 0.1
}
