#!/usr/bin/env bash
# tarnelcfg's keys panel on a French (AZERTY) keyboard: the menus' letters are read by what the
# keys show (K opens the panel, the key labelled A is not the key in A's place), and the key pressed
# for an action is stored by its place, as the game reads it: the AZERTY key labelled A, in the
# place of a US keyboard's Q, gives side 1's A the key Q. A key another action has is refused, and
# controls.ini is written when the launcher closes; Tarnel3.ini does not get the keys.
. "$(dirname "$0")/lib.sh"
start_display
setxkbmap fr 2>/dev/null || { echo "no French keyboard layout here: skipped"; exit 77; }
sleep 0.5
rm -f "$SETTINGS"
CONTROLS=$XDG_CONFIG_HOME/tarnel3/controls.ini
cd "$WORK" || fail "no work directory"

"$GAME_DIR/tarnelcfg" 2>"$WORK/stderr" & pid=$!
PIDS+=($pid)
win=$(wait_window $pid 20) || fail "no launcher window within 20 s"
xdotool windowfocus --sync "$win" 2>/dev/null
sleep 0.3
# k: the panel; the key in 5's place (it shows "(" on AZERTY, the launcher takes the digit of its
# place): side 1's A; a (AZERTY): the key in Q's place; then the key in 6's place ("-"): side 1's
# B, and x, which side 2's B already has: refused, Escape gives up; Escape closes the panel, c the
# launcher.
for k in k parenleft a minus x Escape Escape c; do xdotool key --window "$win" "$k"; sleep 0.2; done
wait_exit $pid 15 || fail "the launcher is still running"
[ "$RC" -eq 0 ] || fail "exit status $RC"
[ ! -s "$WORK/stderr" ] || fail "unexpected output: $(cat "$WORK/stderr")"
[ -f "$CONTROLS" ] || fail "no controls.ini"
grep -qx 'Side1A=Q' "$CONTROLS" || fail "side 1's A is not the key in Q's place: $(grep Side1A "$CONTROLS")"
grep -qx 'Side1B=Shift' "$CONTROLS" || fail "side 1's B changed: $(grep Side1B "$CONTROLS")"
grep -qx 'Side2B=X' "$CONTROLS" || fail "side 2's B changed: $(grep Side2B "$CONTROLS")"
grep -q 'Side1A' "$SETTINGS" && fail "the keys went into Tarnel3.ini"
echo "ok: on AZERTY the key labelled A set side 1's A to the key in Q's place; a taken key was refused"
