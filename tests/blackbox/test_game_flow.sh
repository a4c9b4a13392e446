#!/usr/bin/env bash
# The launcher's P starts the real game; keys take it from the title to the selection, where the
# digit 2 makes it a two-player match; F2 knocks out side 2 in two rounds; the match result shows and the game comes
# back to the title. The screen is checked for pictures on the way (the fight, the result), and
# the session, recorded while it ran, is replayed to find every scene it passed through.
. "$(dirname "$0")/lib.sh"
start_display
rm -f "$SETTINGS"
export TARNEL_RECORD=$WORK/flow.rec
REPLAY=$GAME_DIR/../tools/replay
[ -x "$REPLAY" ] || fail "no replay tool beside the game directory"

cd "$GAME_DIR" || fail "no game directory"
./tarnelcfg & launcher=$!
PIDS+=($launcher)
win=$(wait_window $launcher 20) || fail "no launcher window within 20 s"
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key --window "$win" p
wait_exit $launcher 15 || fail "the launcher is still running after P"

game=$(wait_game) || fail "the game did not start"
PIDS+=($game)
game_win=$(wait_window "$game" 20) || fail "the game opened no window within 20 s"
xdotool windowfocus --sync "$game_win" 2>/dev/null

# Keys are held for several frames, as a hand holds them (a tap shorter than a frame is not seen).
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.35; }
together() { xdotool keydown "$1" keydown "$2"; sleep 0.15; xdotool keyup "$1" keyup "$2"; sleep 0.35; }
# A picture with some colour in it (a black or one-colour screen has only a handful).
colourful() { [ "$(convert "$1" -colors 256 -format %k info:)" -gt 40 ]; }

sleep 8                 # the title's intro and the menu fading in
press Return            # game start
sleep 5                 # the wipe, and the selection opens
for _ in 1 2; do        # the digit 2 held: two players (it must be held for two frames)
  xdotool keydown 2; sleep 0.3; xdotool keyup 2; sleep 0.5
done
for _ in 1 2 3; do      # main characters, then partners: each side's A
  press Return; press z
  sleep 1
done
sleep 14                # the match loads, the map zooms, the round is called
import -window root "$WORK/fight.png"
colourful "$WORK/fight.png" || fail "the fight shows no picture"
press F2                # side 2 is knocked out
sleep 10                # the knock-out, the next round's call
press F2
sleep 7
import -window root "$WORK/result.png"
colourful "$WORK/result.png" || fail "the match result shows no picture"
press Return            # the result's wait cut short
sleep 7
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
press Escape            # quits from the title
for _ in $(seq 1 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
quit=yes
kill -0 "$game" 2>/dev/null && { quit=no; kill "$game"; sleep 1; }

# Where the session went, scene by scene (scene numbers: 1 title, 3 selection, 10 fight, 11 knock-out,
# 12 result).
"$REPLAY" "$TARNEL_RECORD" --trace >"$WORK/trace" 2>/dev/null
scenes=$(awk '$1 == "frame" {print $4}' "$WORK/trace" | uniq | tr '\n' ' ')
echo "scenes: $scenes"
[ "$quit" = yes ] || fail "Escape on the title did not quit"
grep -q "^error" "$WORK/trace" && { grep "^error" "$WORK/trace"; fail "the session does not replay"; }
echo " $scenes" | grep -Eq " 1 (.* )?3 (.* )?10 11 (.* )?10 11 (.* )?12 (.* )?1 $" || fail "the session did not go title → selection → two rounds → result → title"
echo "ok: the fight and the result were on the screen"
echo "ok: title, selection, two rounds won by knock-out, the result and the title again"
