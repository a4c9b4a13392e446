#!/usr/bin/env bash
# Measures how much processor time the game takes while it runs in a private virtual display:
# starts build/game/Tarnel3 with a valid settings file, lets it run for SECONDS (default 20),
# and prints its user + system time as a share of one core. The game sleeps while it waits for
# its next frame, so the share should stay small.
#   bench/cpu_usage.sh [GAME_DIR] [SECONDS]
set -u
here=$(cd "$(dirname "$0")" && pwd)
game_dir=${1:-$here/../build/game}
seconds=${2:-20}
. "$here/../tests/blackbox/lib.sh" "$game_dir"
start_display
write_settings 1 "$(launch_token)"
cd "$GAME_DIR" || fail "no game directory"
./Tarnel3 & pid=$!
PIDS+=($pid)
sleep 2
ticks=$(getconf CLK_TCK)
read -r -a before < <(cut -d' ' -f14,15 /proc/$pid/stat)
sleep "$seconds"
read -r -a after < <(cut -d' ' -f14,15 /proc/$pid/stat)
used=$(( (after[0] + after[1]) - (before[0] + before[1]) ))
echo "Tarnel3 used $(awk -v u=$used -v t=$ticks -v s=$seconds 'BEGIN { printf "%.1f", 100 * u / t / s }') % of one core over $seconds s"
