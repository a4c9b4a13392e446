#!/usr/bin/env bash
# tarnelcfg by mouse: rows act when a button is released over them (logical positions converted
# with the window's scale), a visible row of the disabled main menu takes no click, the right
# button slows the game down, and the menu's close row saves. A screenshot of the music panel with
# its question is kept in the build tree (screenshots/launcher_music_question.png).
. "$(dirname "$0")/lib.sh"
start_display
rm -f "$SETTINGS"
SHOTS=$(cd "$GAME_DIR/.." && pwd)/screenshots
mkdir -p "$SHOTS"

"$GAME_DIR/tarnelcfg" 2>"$WORK/stderr" & pid=$!
PIDS+=($pid)
win=$(wait_window $pid 20) || fail "no launcher window within 20 s"
s=$(window_scale 299 296)
sleep 0.3
click() { click_at "$win" "$s" "$@"; kill -0 $pid 2>/dev/null || fail "the launcher ended at the click on $1,$2"; }

click 148 80 1     # main menu 音楽(M)
click 148 38 1     # main menu ゲーム開始(P), in view above the music panel but disabled
click 148 96 1     # music panel 音楽OFF(F): the question
sleep 0.3

# The picture, the status lines and the open panels.
eval "$(xdotool getwindowgeometry --shell "$win")"
import -window root "$WORK/root.png"
convert "$WORK/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$SHOTS/launcher_music_question.png"
echo "screenshot: $SHOTS/launcher_music_question.png"
pixel() { convert "$SHOTS/launcher_music_question.png" -format "%[pixel:p{$(($1 * s + s / 2)),$(($2 * s + s / 2))}]" info:; }
navy() { pixel "$1" "$2" | grep -qE '^s?rgba?\(0,0,1[23][0-9]' || fail "not navy at $1,$2: $(pixel "$1" "$2")"; }
navy 2 288                        # the status box
navy $((88 + 4)) $((40 + 26))     # the music panel
navy $((104 + 4)) $((128 + 40))   # the question panel
whites=$(convert "$SHOTS/launcher_music_question.png" -crop "$((280 * s))x$((84 * s))+$((6 * s))+$((200 * s))" \
  -fuzz 5% -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:)
[ "$whites" -gt $((300 * s * s)) ] || fail "too little status text: $whites white pixels"
echo "ok: the picture shows the status box with text and the open panels"

click 152 144 1    # はい(Y)
click 148 166 1    # music panel 閉じる(C)
click 148 112 1    # main menu 詳細(R)
click 154 80 3     # the speed row with the right button: slower
click 158 168 1    # detail panel 閉じる(C)
[ -e "$SETTINGS" ] && fail "the settings were saved before the launcher was closed"
click_at "$win" "$s" 148 152 1   # main menu 閉じる(C)
wait_exit $pid 15 || fail "the close row did not end the launcher"
[ "$RC" -eq 0 ] || fail "exit status $RC"
[ ! -s "$WORK/stderr" ] || fail "unexpected output: $(cat "$WORK/stderr")"
grep -qx 'MusicOnOff=1' "$SETTINGS" || fail "MusicOnOff not saved as 1: $(cat "$SETTINGS")"
grep -qx 'GameSpeed=59' "$SETTINGS" || fail "GameSpeed not saved as 59: $(cat "$SETTINGS")"
grep -qx "Password=$(launch_token)" "$SETTINGS" || fail "no launch token: $(cat "$SETTINGS")"
echo "ok: clicks chose the music and the speed and the close row saved them"
