#!/usr/bin/env bash
# Without a settings file, or with a Password other than the launch token, the game ends within
# two seconds with status 0 and never maps a window.
. "$(dirname "$0")/lib.sh"
start_display

check_refused() {
  local label=$1
  cd "$GAME_DIR" || fail "no game directory"
  ./Tarnel3 2>"$WORK/stderr" &
  local pid=$! start=$(date +%s%N)
  while kill -0 $pid 2>/dev/null; do
    [ -n "$(visible_windows $pid)" ] && fail "$label: a window was mapped"
    [ $(( ($(date +%s%N) - start) / 1000000 )) -gt 2000 ] && { kill $pid; fail "$label: still running after 2 s"; }
    sleep 0.02
  done
  wait $pid
  local rc=$?
  [ $rc -eq 0 ] || fail "$label: exit status $rc"
  grep -q tarnelcfg "$WORK/stderr" || fail "$label: no line saying to start the game from tarnelcfg"
  echo "ok: $label"
}

rm -f "$SETTINGS"
check_refused "no settings file"
write_settings 1 $(( $(launch_token) + 1 ))
check_refused "wrong Password"
write_settings 1 ""
check_refused "empty Password"
