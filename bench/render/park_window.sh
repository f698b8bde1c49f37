#!/usr/bin/env bash
# A window frame of the busiest park: the real game in a 540 x 960 window under Xvfb, location
# 0 with every upgrade at its top (bench/render/busy_park_save), no frame cap, once with each
# renderer. The crowd builds up over the first half minute, so each renderer runs 30 and 90
# game seconds and the figures are those of the frames between (the difference of the runs).
#
#   bench/render/park_window.sh BUILD_DIR [RENDERERS]     # default: "opengl sdl"
set -euo pipefail
build=${1:?usage: park_window.sh BUILD_DIR [RENDERERS]}
renderers=${2:-opengl sdl}
game="$build/src/app/splashfall"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {  # renderer seconds → the report's JSON
  local data="$scratch/$1-$2"
  "$build/bench/busy_park_save" "$data"
  SPLASHFALL_RENDERER=$1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$game" --fast --seconds "$2" --report --data-dir "$data" 2>/dev/null | sed -n '/^{/,$p'
}

for renderer in $renderers; do
  run "$renderer" 30 > "$scratch/short.json"
  run "$renderer" 90 > "$scratch/long.json"
  python3 - "$renderer" "$scratch/short.json" "$scratch/long.json" <<'PY'
import json, sys
name, short, long_ = sys.argv[1], json.load(open(sys.argv[2])), json.load(open(sys.argv[3]))
frames = long_["frames"] - short["frames"]
wall = (long_["real_seconds"] - short["real_seconds"]) / frames * 1000
cpu = (long_["main_thread_cpu_seconds"] - short["main_thread_cpu_seconds"]) / frames * 1000
print(f"{name}: frames 30-90 s: {wall:.1f} ms a frame with the cap off, main thread CPU "
      f"{cpu:.1f} ms a frame ({frames} frames); 90 s run: p99 frame work "
      f"{long_['frame_cpu_ms']['p99']:.1f} ms, {long_.get('customers_spawned')} customers spawned")
PY
done
