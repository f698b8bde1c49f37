#!/usr/bin/env bash
# A window frame of the real game in a 540 x 960 window under Xvfb, no frame cap, once with
# each renderer: the busiest park (location 0 with every upgrade at its top, written by
# bench/render/busy_park_save) or the UI gallery. The park's crowd builds up over the first
# half minute, so each renderer runs 30 and 90 game seconds and the figures are those of the
# frames between (the difference of the two runs).
#
#   bench/window_frame.sh BUILD_DIR [SCENES] [RENDERERS]   # default: "park gallery", "opengl sdl"
#   WINDOW=1080x1920 bench/window_frame.sh BUILD_DIR park   # another window size
set -euo pipefail
build=${1:?usage: window_frame.sh BUILD_DIR [SCENES] [RENDERERS]}
scenes=${2:-park gallery}
renderers=${3:-opengl sdl}
window=${WINDOW:-540x960}
game="$build/src/app/splashfall"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run() {  # scene renderer seconds → the report's JSON
  local data="$scratch/$1-$2-$3"
  local scene_args=()
  [ "$1" = gallery ] && scene_args=(--scene gallery)
  "$build/bench/busy_park_save" "$data"
  # Consent answered ahead, so the frames are the park's and not the consent form over it.
  SPLASHFALL_RENDERER=$2 SPLASHFALL_ADS_CONSENT=granted SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1080x1920x24" \
    "$game" "${scene_args[@]}" --window "$window" --fast --seconds "$3" --report --data-dir "$data" 2>/dev/null |
    sed -n '/^{/,$p'
}

for scene in $scenes; do
  for renderer in $renderers; do
    run "$scene" "$renderer" 30 > "$scratch/short.json"
    run "$scene" "$renderer" 90 > "$scratch/long.json"
    python3 - "$scene, $renderer, $window" "$scratch/short.json" "$scratch/long.json" <<'PY'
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
done
