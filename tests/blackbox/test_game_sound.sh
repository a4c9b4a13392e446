#!/usr/bin/env bash
# The game with SDL's dummy sound device, with no usable sound device at all, and with SDL's disk
# driver standing for a real device: in each it starts
# with a correct settings file, runs, quits on Escape with status 0, and shows no error box (an
# error box also writes its text to standard error, after the caption "エラー発生").
. "$(dirname "$0")/lib.sh"
start_display
write_settings 1 "$(launch_token)"
cd "$GAME_DIR" || fail "no game directory"

run_game() { # SDL_AUDIODRIVER value, description
  local err=$WORK/stderr-$1
  SDL_AUDIODRIVER=$1 ./Tarnel3 2>"$err" & game=$!
  PIDS+=($game)
  win=$(wait_window $game 20) || { cat "$err" >&2; fail "$2: no window within 20 s"; }
  sleep 1.5
  kill -0 $game 2>/dev/null || { wait $game; rc=$?; cat "$err" >&2; fail "$2: the game ended by itself (status $rc)"; }
  xdotool windowfocus --sync "$win" 2>/dev/null
  xdotool key --window "$win" Escape
  wait_exit $game 15 || fail "$2: Escape did not quit"
  # Let go of Escape on the display itself, so the next game's window does not find it still
  # held when it gains the focus (the toolkit reports keys held at that moment as pressed).
  xdotool keyup Escape 2>/dev/null
  sleep 0.3
  [ "$RC" -eq 0 ] || fail "$2: exit status $RC"
  if grep -q "エラー発生" "$err"; then
    cat "$err" >&2
    fail "$2: an error box was shown"
  fi
  echo "ok: $2: ran, quit on Escape, no error box"
}

run_game dummy "dummy sound device"
run_game no-such-driver "no sound device"

# SDL's disk driver writes what the device plays into a file: the game opened the device and kept
# it fed while it ran (the title is silent, so the file holds silence).
export SDL_DISKAUDIOFILE=$WORK/device.raw
run_game disk "disk sound device"
size=$(stat -c %s "$SDL_DISKAUDIOFILE" 2>/dev/null || echo 0)
[ "$size" -ge 176400 ] || fail "the device received $size bytes, less than one second of sound"
echo "ok: the device was fed $size bytes"
