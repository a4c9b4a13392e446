#!/usr/bin/env bash
# One recorded test: plays it twice in one process (every expectation met, the same hash at every
# frame), then once more in a second process, whose hashes must be the same again.
# Usage: check.sh REPLAY FILE GAME_DIR
set -euo pipefail
replay=$1 file=$2 game=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$replay" "$file" --game-dir "$game" --hashes --twice >"$out/first" || { cat "$out/first"; exit 1; }
"$replay" "$file" --game-dir "$game" --hashes >"$out/second" || { cat "$out/second"; exit 1; }
grep '^frame ' "$out/first" >"$out/first.hashes"
grep '^frame ' "$out/second" >"$out/second.hashes"
if ! cmp -s "$out/first.hashes" "$out/second.hashes"; then
  echo "a second process played $file differently:"
  diff "$out/first.hashes" "$out/second.hashes" | head -5
  exit 1
fi
tail -2 "$out/first"
