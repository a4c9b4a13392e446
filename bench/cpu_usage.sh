#!/usr/bin/env bash
# Measures how much processor time the game takes while it runs in a private virtual display:
# starts build/game/Tarnel3 with a valid settings file, lets it run for SECONDS (default 20),
# and prints its user + system time as a share of one core. The game sleeps while it waits for
# its next frame, so the share should stay small. With "fight" as the third argument it measures
# a fight instead of the title (build/tools/fight, the two fighters walking at each other and
# trading attacks while it runs).
#   bench/cpu_usage.sh [GAME_DIR] [SECONDS] [title|fight]
set -u
here=$(cd "$(dirname "$0")" && pwd)
game_dir=${1:-$here/../build/game}
seconds=${2:-20}
what=${3:-title}
. "$here/../tests/blackbox/lib.sh" "$game_dir"
start_display
write_settings 1 "$(launch_token)"
cd "$GAME_DIR" || fail "no game directory"
if [ "$what" = fight ]; then
  ../tools/fight COLLET DHAST FIELD_3 & pid=$!
else
  ./Tarnel3 & pid=$!
fi
PIDS+=($pid)
sleep 2
if [ "$what" = fight ]; then
  # Both sides hold toward each other and press their buttons now and then, so that the fight has
  # hits, sparks and reactions going on.
  win=$(xdotool search --pid $pid 2>/dev/null | tail -1)
  [ -n "$win" ] && xdotool windowfocus "$win" 2>/dev/null
  xdotool keydown Right keydown f 2>/dev/null
  ( for _ in $(seq 1 $((seconds * 2 + 4))); do
      xdotool keydown Return keydown z; sleep 0.1; xdotool keyup Return keyup z; sleep 0.4
    done ) 2>/dev/null & presser=$!
  PIDS+=($presser)
fi
ticks=$(getconf CLK_TCK)
read -r -a before < <(cut -d' ' -f14,15 /proc/$pid/stat)
sleep "$seconds"
read -r -a after < <(cut -d' ' -f14,15 /proc/$pid/stat)
used=$(( (after[0] + after[1]) - (before[0] + before[1]) ))
echo "Tarnel3 ($what) used $(awk -v u=$used -v t=$ticks -v s=$seconds 'BEGIN { printf "%.1f", 100 * u / t / s }') % of one core over $seconds s"
