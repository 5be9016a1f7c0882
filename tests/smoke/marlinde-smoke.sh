#!/usr/bin/env bash
# Starts the real Marlinde on a virtual X display, waits for its main window
# and its navigator, saves a screenshot of the screen and checks that the
# editor window's markers are on it. Skipped (exit 77) without xvfb-run.
#   marlinde-smoke.sh <Marlinde program> <folder for the screenshot>
set -euo pipefail
program=$1
shots=$2

if [ -z "${MARLINDE_SMOKE_INNER:-}" ]; then
  if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null || ! command -v import >/dev/null; then
    echo "xvfb-run, xwininfo or import missing: skipped"
    exit 77
  fi
  mkdir -p "$shots"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # The program's settings and exchange files go to the test's own folder.
  mkdir -p "$work/windows" "$work/home"
  cd "$work"
  export WINDIR="$work/windows" HOME="$work/home" XDG_RUNTIME_DIR="$work" MARLINDE_SMOKE_INNER=1
  unset QT_QPA_PLATFORM
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$shots"
fi

export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap stop EXIT

appeared() { xwininfo -root -tree 2>/dev/null | grep -qF "\"$1"; }
for _ in $(seq 1 100); do
  if appeared "Marlinde 1.0" && appeared "Navigator / Editor"; then break; fi
  kill -0 "$pid" 2>/dev/null || { echo "Marlinde ended before its windows appeared"; exit 1; }
  sleep 0.2
done
appeared "Marlinde 1.0" || { echo "the main window did not appear"; exit 1; }
appeared "Navigator / Editor" || { echo "the navigator did not appear"; exit 1; }
sleep 2   # let the windows paint
xwininfo -root -tree | grep -E '"(Marlinde|Navigator)' || true

shot="$shots/marlinde-start.png"
import -window root "$shot"
echo "screenshot: $shot"

# The editor window is a child of the main window, not a window of its own
# on the display; its teal modeler markers and red LCD marker show it is up.
colours=$(convert "$shot" -format %c histogram:info:-)
teal=$(echo "$colours" | grep -i '#008080' | awk '{print $1+0}' | head -1)
red=$(echo "$colours" | grep -i '#FF0000' | awk '{print $1+0}' | head -1)
echo "teal pixels: ${teal:-0}, red pixels: ${red:-0}"
[ "${teal:-0}" -gt 1000 ] || { echo "no editor markers on the screen"; exit 1; }
[ "${red:-0}" -gt 500 ] || { echo "no LCD marker on the screen"; exit 1; }
kill -0 "$pid" || { echo "Marlinde ended"; exit 1; }
echo "Marlinde is up"
