#!/usr/bin/env bash
# The game's window resized by the window system keeps the picture at a whole scale, centred on
# black; Alt+Enter makes it full screen (the window takes the screen, the picture the largest whole
# scale) and a second Alt+Enter brings the window back at its size. Screenshots of each are kept
# in the build tree (screenshots/display_*.png).
. "$(dirname "$0")/lib.sh"
start_display 1280x1024
write_settings 1 "$(launch_token)"
SHOTS=$(cd "$GAME_DIR/.." && pwd)/screenshots
mkdir -p "$SHOTS"
cd "$GAME_DIR" || fail "no game directory"

./Tarnel3 & game=$!
PIDS+=($game)
win=$(wait_window $game 20) || fail "no window within 20 s"
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 8  # the title's intro: a picture that reaches every edge of the screen
eval "$(xdotool getwindowgeometry --shell "$win")"
W0=$WIDTH H0=$HEIGHT

# The window's picture as a PNG: a crop of the screen at the window's place.
shot() { # window name
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SHOTS/display_$2.png"
  echo "$SHOTS/display_$2.png"
}
# Fails unless the window shows the 320 × 240 picture at scale S, centred in its W × H: everything
# outside that rectangle black, and the picture itself not (a screen between two scenes may be
# black for a moment: up to five screenshots are taken).
picture_at_scale() { # window name W H S
  local pw=$((320 * $5)) ph=$((240 * $5)) x=$((($3 - 320 * $5) / 2)) y=$((($4 - 240 * $5) / 2)) png outside inside
  for _ in 1 2 3 4 5; do
    png=$(shot "$1" "$2")
    outside=$(convert "$png" -fill black -draw "rectangle $x,$y $((x + pw - 1)),$((y + ph - 1))" \
      -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:)
    inside=$(convert "$png" -crop "${pw}x${ph}+${x}+${y}" +repage -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:)
    [ "$outside" -eq 0 ] || fail "$png: $outside lit pixels outside the ${pw}x${ph} picture at ($x,$y)"
    [ "$inside" -gt $((pw * ph / 20)) ] && return 0
    sleep 0.5
  done
  fail "$png: the ${pw}x${ph} picture at ($x,$y) stays dark ($inside lit)"
}

# Resized to 1000 × 700: scale 2 (3 would need 960 × 720), centred.
xdotool windowsize --sync "$win" 1000 700 2>/dev/null || xdotool windowsize "$win" 1000 700
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 1000 ] && [ "$HEIGHT" -eq 700 ] || fail "the window is ${WIDTH}x${HEIGHT} after the resize"
picture_at_scale "$win" resized 1000 700 2
echo "ok: resized to 1000x700, the picture is 640x480 at the centre on black"

# Smaller than the picture itself it does not go.
xdotool windowsize "$win" 200 100
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -ge 320 ] && [ "$HEIGHT" -ge 240 ] || fail "the window became ${WIDTH}x${HEIGHT}"
echo "ok: the window keeps at least 320x240 (${WIDTH}x${HEIGHT})"
xdotool windowsize "$win" 1000 700
sleep 1

# Alt+Enter, then the window's size and the picture's scale in it.
alt_enter() { # name W H S
  xdotool key --window "$win" alt+Return
  sleep 1.5
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq "$2" ] && [ "$HEIGHT" -eq "$3" ] || fail "after Alt+Enter ($1) the window is ${WIDTH}x${HEIGHT}, not $2x$3"
  picture_at_scale "$win" "$1" "$2" "$3" "$4"
}
# Full screen: the screen's size, the largest whole scale (4: 1280 × 960 on a 1280 × 1024 screen).
alt_enter fullscreen 1280 1024 4
echo "ok: Alt+Enter made the window the screen's size with the picture at scale 4"
alt_enter windowed_again 1000 700 2
echo "ok: a second Alt+Enter brought the window back at 1000x700"

kill -0 $game 2>/dev/null || fail "the game ended"
# Escape quits from the title; from the demonstration the title may have started meanwhile, the
# first Escape only comes back to the title.
for _ in 1 2 3; do
  xdotool key --window "$win" Escape
  wait_exit $game 5 && break
done
kill -0 $game 2>/dev/null && fail "Escape did not quit"
echo "ok: Escape quits"
