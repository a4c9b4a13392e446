#!/usr/bin/env bash
# A session played on the real game with TARNEL_RECORD set is written down as it is played; the
# replay tool plays it back twice to the same hash at every frame and to the same pictures.
. "$(dirname "$0")/lib.sh"
start_display
write_settings 1 "$(launch_token)"
cd "$GAME_DIR" || fail "no game directory"
REPLAY=$GAME_DIR/../tools/replay
[ -x "$REPLAY" ] || fail "no replay tool beside the game directory"

TARNEL_RECORD=$WORK/session.rec ./Tarnel3 & game=$!
PIDS+=($game)
win=$(wait_window $game 20) || fail "no window within 20 s"
xdotool windowfocus --sync "$win" 2>/dev/null
for k in Right Right Return z shift Left; do
  xdotool key --window "$win" "$k"
  sleep 0.15
done
xdotool keydown --window "$win" Down
sleep 0.5
xdotool keyup --window "$win" Down
sleep 1.2  # past one flush of the file
[ -s "$WORK/session.rec" ] || fail "nothing was written while the game ran"
xdotool key --window "$win" Escape
wait_exit $game 15 || fail "Escape did not quit"
[ "$RC" -eq 0 ] || fail "exit status $RC"
head -1 "$WORK/session.rec" | grep -q '^tarnel-recording 1$' || fail "not a recording"
grep -q ' d40' "$WORK/session.rec" || fail "the Down key is not in the recording"
echo "ok: the session was recorded ($(grep -c '^p' "$WORK/session.rec") passes)"

"$REPLAY" "$WORK/session.rec" --twice --hashes --png-every 20 "$WORK/png1" >"$WORK/first" || { cat "$WORK/first"; fail "replay"; }
grep -q 'the same at every frame' "$WORK/first" || fail "two replays in one process differ"
"$REPLAY" "$WORK/session.rec" --hashes --png-every 20 "$WORK/png2" >"$WORK/second" || fail "second replay"
cmp -s <(grep '^frame' "$WORK/first") <(grep '^frame' "$WORK/second") || fail "two processes replay it differently"
frames=$(tail -1 "$WORK/first" | awk '{print $2}')
[ "$frames" -gt 60 ] || fail "only $frames frames replayed"
[ "$(ls "$WORK/png1" | wc -l)" -gt 2 ] || fail "no pictures"
diff -r "$WORK/png1" "$WORK/png2" >/dev/null || fail "the pictures of the two replays differ"
echo "ok: replayed to $(tail -1 "$WORK/first") twice, with the same pictures"
