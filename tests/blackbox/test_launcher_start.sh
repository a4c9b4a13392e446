#!/usr/bin/env bash
# P in tarnelcfg's main menu saves the settings, starts Tarnel3 from the launcher's own directory
# (never a program of that name in the current directory), with that directory as its working
# directory, and ends the launcher. The game accepts the file the launcher wrote and opens its
# window.
. "$(dirname "$0")/lib.sh"
start_display
rm -f "$SETTINGS"

# A decoy in the directory the launcher is started from.
mkdir -p "$WORK/elsewhere"
printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$WORK" > "$WORK/elsewhere/Tarnel3"
chmod +x "$WORK/elsewhere/Tarnel3"
cd "$WORK/elsewhere" || fail "no work directory"

"$GAME_DIR/tarnelcfg" 2>"$WORK/stderr" & launcher=$!
PIDS+=($launcher)
win=$(wait_window $launcher 20) || fail "no launcher window within 20 s"
xdotool windowfocus --sync "$win" 2>/dev/null
xdotool key --window "$win" p
wait_exit $launcher 15 || fail "the launcher is still running after P"
[ "$RC" -eq 0 ] || fail "launcher exit status $RC"
[ ! -s "$WORK/stderr" ] || fail "unexpected output: $(cat "$WORK/stderr")"
grep -qx "Password=$(launch_token)" "$SETTINGS" || fail "no launch token in the file: $(cat "$SETTINGS")"

game=$(wait_game) || fail "the game did not start"
PIDS+=($game)
game_win=$(wait_window "$game" 20) || fail "the game opened no window within 20 s"
[ "$(xdotool getwindowname "$game_win")" = "TarnelⅢ" ] || fail "the game's window is '$(xdotool getwindowname "$game_win")'"
[ "$(readlink -f /proc/$game/exe)" = "$(readlink -f "$GAME_DIR/Tarnel3")" ] || fail "started $(readlink -f /proc/$game/exe)"
[ "$(readlink -f /proc/$game/cwd)" = "$(readlink -f "$GAME_DIR")" ] || fail "the game runs in $(readlink -f /proc/$game/cwd)"
[ -e "$WORK/decoy-ran" ] && fail "the program in the current directory was started"
echo "ok: P started $GAME_DIR/Tarnel3 in its own directory, and the game opened its window"

xdotool windowfocus --sync "$game_win" 2>/dev/null
xdotool key --window "$game_win" Escape
for _ in $(seq 1 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
kill -0 "$game" 2>/dev/null && fail "the game did not end on Escape"
echo "ok: the game ended on Escape"
