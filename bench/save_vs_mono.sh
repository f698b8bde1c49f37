#!/usr/bin/env bash
# Save plus load of the same three-location park record, in memory, by our codec
# (bench_save) and by Mono's BinaryFormatter (tests/interop/peer), on this machine.
# Usage: bench/save_vs_mono.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: save_vs_mono.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/.." && pwd)
bench="$build/bench/bench_save"
[ -x "$bench" ] || { echo "save_vs_mono: $bench is not built" >&2; exit 1; }
for tool in mcs mono; do
  command -v "$tool" > /dev/null || { echo "save_vs_mono: $tool missing (scripts/install-deps)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -target:library -out:"$work/Assembly-CSharp.dll" "$root/tests/interop/peer/Types.cs"
mcs -nologo -target:exe -out:"$work/Peer.exe" -r:"$work/Assembly-CSharp.dll" \
  "$root/tests/interop/peer/Peer.cs"
"$bench" --record-text="$work/record.txt"

mono_us=$(mono "$work/Peer.exe" bench 20000 "$work/record.txt")
ours_us=$("$bench" --benchmark_filter='^BM_SaveLoadInMemory$' --benchmark_min_time=0.5 \
  --benchmark_format=csv 2> /dev/null | awk -F, '/^"?BM_SaveLoadInMemory/ { print $3 }')

awk -v ours="$ours_us" -v mono="$mono_us" 'BEGIN {
  ratio = mono / ours
  printf "save+load, three-location record, in memory\n"
  printf "  ours (engine::nrbf)        %8.2f us\n", ours
  printf "  Mono 6.8 BinaryFormatter   %8.2f us\n", mono
  printf "  ratio                      %8.1fx (target >= 20x): %s\n", ratio, (ratio >= 20) ? "met" : "NOT met"
}'
