#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one.
#   scripts/fuzz.sh            a short fixed number of inputs per target (CI)
#   scripts/fuzz.sh --forever  no limit, until stopped by hand
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzz targets skipped"
  exit 0
fi
build=${FUZZ_BUILD_DIR:-$top/build/fuzz}
cmake -S "$top/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
runs=(-runs="${FUZZ_RUNS:-20000}")
[ "${1:-}" = "--forever" ] && runs=()
shopt -s nullglob
count=0
for target in "$build"/fuzz_*; do
  [ -x "$target" ] && [ -f "$target" ] || continue
  name=$(basename "$target")
  seeds="$top/fuzz/seeds/$name"
  corpus=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
  echo "== $name"
  (cd "$corpus" && "$target" "${runs[@]}" -max_len=65536 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 3)
  status=${PIPESTATUS[0]}
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "$name failed"; exit 1; }
  count=$((count + 1))
done
echo "$count fuzz targets run"
