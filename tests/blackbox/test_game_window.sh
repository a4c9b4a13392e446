#!/usr/bin/env bash
# With a correct settings file the game opens one window titled "TarnelⅢ", 320 × 240 scaled by a
# whole factor, and runs until Escape quits it. A second copy started meanwhile ends at once with
# status 0 and brings the first copy's window to the front.
. "$(dirname "$0")/lib.sh"
start_display
write_settings 1 "$(launch_token)"
cd "$GAME_DIR" || fail "no game directory"

./Tarnel3 & game=$!
PIDS+=($game)
win=$(wait_window $game 20) || fail "no window within 20 s"
[ "$(visible_windows $game | wc -l)" -eq 1 ] || fail "more than one window"
[ "$(xdotool getwindowname "$win")" = "TarnelⅢ" ] || fail "title is '$(xdotool getwindowname "$win")'"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ $((WIDTH % 320)) -eq 0 ] && [ $((HEIGHT % 240)) -eq 0 ] && [ $((WIDTH / 320)) -eq $((HEIGHT / 240)) ] ||
  fail "window is ${WIDTH}x${HEIGHT}, not a whole multiple of 320x240"
echo "ok: one window 'TarnelⅢ' of ${WIDTH}x${HEIGHT}"

top_window() { xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ' | head -1; }

# Cover the game with another window, then start a second copy.
display -title cover -size 200x200 xc:red & cover=$!
PIDS+=($cover)
for _ in $(seq 1 100); do
  [ -n "$(xdotool search --onlyvisible --name '^cover$' 2>/dev/null)" ] && break
  sleep 0.05
done
[ -n "$(xdotool search --onlyvisible --name '^cover$' 2>/dev/null)" ] || fail "the covering window did not appear"
[ "$(printf '%d' "$(top_window)")" -ne "$win" ] || fail "the covering window is not on top"
./Tarnel3 & second=$!
wait_exit $second 10 || fail "the second copy is still running"
[ "$RC" -eq 0 ] || fail "the second copy ended with $RC"
[ -z "$(visible_windows $second)" ] || fail "the second copy showed a window"
sleep 0.5
# xwininfo lists the root's children from the top of the stack down.
top=$(printf '%d' "$(top_window)")
[ "$top" -eq "$win" ] || fail "the first copy's window was not brought to the front"
echo "ok: a second copy raised the first and ended"
kill $cover

kill -0 $game 2>/dev/null || fail "the game ended by itself"
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key --window "$win" Escape
wait_exit $game 15 || fail "Escape did not quit"
[ "$RC" -eq 0 ] || fail "exit status $RC after Escape"
echo "ok: Escape quits"
