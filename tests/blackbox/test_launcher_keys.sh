#!/usr/bin/env bash
# tarnelcfg with no settings file: one 299 × 296 window, centred, at the game's scale;
# keys chosen by their virtual-key codes act on release and reach Tarnel3.ini with the launch
# token when the launcher is closed from its menu. A second run reads the file back, keeps the
# keys it does not own, and Escape in the main menu saves and closes as well.
. "$(dirname "$0")/lib.sh"
start_display
rm -f "$SETTINGS"
cd "$WORK" || fail "no work directory"

run_launcher() { # keys...
  "$GAME_DIR/tarnelcfg" 2>"$WORK/stderr" & local pid=$!
  PIDS+=($pid)
  win=$(wait_window $pid 20) || fail "no launcher window within 20 s"
  xdotool windowfocus --sync "$win" 2>/dev/null
  for k in "$@"; do xdotool key --window "$win" "$k"; sleep 0.1; done
  wait_exit $pid 15 || fail "the launcher is still running after: $*"
  [ "$RC" -eq 0 ] || fail "exit status $RC after: $*"
  [ ! -s "$WORK/stderr" ] || fail "unexpected output: $(cat "$WORK/stderr")"
}

value() { grep -E "^$1=" "$SETTINGS" | head -1 | cut -d= -f2-; }
expect() { # key value
  [ "$(value "$1")" = "$2" ] || fail "$1 is '$(value "$1")', expected '$2'"
}

"$GAME_DIR/tarnelcfg" & pid=$!
PIDS+=($pid)
win=$(wait_window $pid 20) || fail "no launcher window within 20 s"
[ "$(xdotool getwindowname "$win")" = "Tarnel III - Detail setup -" ] || fail "title is '$(xdotool getwindowname "$win")'"
eval "$(xdotool getwindowgeometry --shell "$win")"
s=$(window_scale 299 296)
[ "$WIDTH" -eq $((299 * s)) ] && [ "$HEIGHT" -eq $((296 * s)) ] || fail "window is ${WIDTH}x${HEIGHT}, scale $s"
dims=$(xdpyinfo | awk '/dimensions:/ {print $2; exit}')
[ $((X - (${dims%x*} - WIDTH) / 2)) -ge -1 ] && [ $((X - (${dims%x*} - WIDTH) / 2)) -le 1 ] &&
  [ $((Y - (${dims#*x} - HEIGHT) / 2)) -ge -1 ] && [ $((Y - (${dims#*x} - HEIGHT) / 2)) -le 1 ] ||
  fail "window at $X,$Y is not centred on $dims"
[ -e "$SETTINGS" ] && fail "the settings file was written before anything was chosen"
echo "ok: one ${WIDTH}x${HEIGHT} window (scale $s), centred"
kill $pid

# Controls: key 0 stores 1. Detail: key 1 speeds up, H switches half-transparency off.
run_launcher o 0 y Escape r 1 h Escape c
token=$(launch_token)
expect Exist Exist
expect Password "$token"
expect ControlMode 1
expect GameSpeed 61
expect HalfBlend 1
expect DisplayMode 0
expect MusicOnOff 0
echo "ok: the first save writes the chosen values and the launch token"

# The game's unlock key written meanwhile is kept; the keypad's 1 is not the display choice 1.
printf 'Nothfeir=Exist\n' >> "$SETTINGS"
run_launcher g KP_1 m f y Escape Escape
expect MusicOnOff 1
expect DisplayMode 0
expect ControlMode 1
expect GameSpeed 61
expect Nothfeir Exist
expect Password "$token"
echo "ok: a second run reads the file back and keeps the unlock key"
