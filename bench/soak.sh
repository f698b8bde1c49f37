#!/usr/bin/env bash
# Soak: 24 hours of game time, headless and flat out, on a fresh data folder. Samples the
# game's resident memory against its own clock (the autosave lines of its log) and checks
# that memory after the first hour stays flat and that the log has no error lines.
# Usage: bench/soak.sh BUILD_DIR [GAME_HOURS]
set -euo pipefail
build=${1:?usage: soak.sh BUILD_DIR [GAME_HOURS]}
hours=${2:-24}
game="$build/src/app/splashfall"
[ -x "$game" ] || { echo "soak: $game is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'kill "$pid" 2> /dev/null || true; rm -rf "$work"' EXIT
SDL_AUDIODRIVER=dummy "$game" --headless --fast --seconds $((hours * 3600)) --report \
  --data-dir "$work/data" > "$work/report.json" 2> /dev/null &
pid=$!
started=$(date +%s)

rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2> /dev/null || true; }
game_seconds() {
  grep -o 'autosaved after [0-9]* s' "$work/data/logs/splashfall.log" 2> /dev/null |
    tail -1 | grep -o '[0-9]*' || echo 0
}

hour_rss=""
peak_after_hour=0
last_rss=0
while kill -0 "$pid" 2> /dev/null; do
  rss=$(rss_kb)
  now=$(game_seconds)
  if [ -n "$rss" ]; then
    last_rss=$rss
    if [ "$now" -ge 3600 ]; then
      [ -z "$hour_rss" ] && hour_rss=$rss
      [ "$rss" -gt "$peak_after_hour" ] && peak_after_hour=$rss
    fi
  fi
  sleep 1
done
wait "$pid"
status=$?
elapsed=$(($(date +%s) - started))
errors=$(grep -c ' Error ' "$work/data/logs/splashfall.log" || true)
frames=$(grep -o '"frames": [0-9]*' "$work/report.json" | grep -o '[0-9]*$')

growth=$((peak_after_hour - ${hour_rss:-0}))
printf 'soak, %d hours of game time headless (%s frames) in %d s of wall time, exit %d\n' \
  "$hours" "$frames" "$elapsed" "$status"
printf '  resident memory at 1 h          %8d KiB\n' "${hour_rss:-0}"
printf '  peak after 1 h                  %8d KiB\n' "$peak_after_hour"
printf '  last sample                     %8d KiB\n' "$last_rss"
printf '  growth after the first hour     %8d KiB (target: flat, under 1024 KiB): %s\n' \
  "$growth" "$([ "$growth" -lt 1024 ] && echo met || echo 'NOT met')"
printf '  error lines in the log          %8d (target 0): %s\n' "$errors" \
  "$([ "$errors" -eq 0 ] && echo met || echo 'NOT met')"
[ "$status" -eq 0 ] && [ "$errors" -eq 0 ] && [ "$growth" -lt 1024 ]
