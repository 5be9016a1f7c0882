#!/usr/bin/env bash
# Starts the real Marlinde on a virtual X display with a synthetic game
# directory configured in Ormlux.ini, so that the start-up converts the
# game's cockpit picture through import.xqz and imports the items. Saves a
# screenshot and checks that the picture is on the screen behind the
# editor's markers. Skipped (exit 77) without xvfb-run.
#   marlinde-cockpit-smoke.sh <Marlinde> <make-cockpit-game> <folder for the screenshot>
set -euo pipefail
program=$1
make_game=$2
shots=$3

if [ -z "${MARLINDE_SMOKE_INNER:-}" ]; then
  if ! command -v xvfb-run >/dev/null || ! command -v xwininfo >/dev/null || ! command -v import >/dev/null; then
    echo "xvfb-run, xwininfo or import missing: skipped"
    exit 77
  fi
  mkdir -p "$shots"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  mkdir -p "$work/windows" "$work/home" "$work/run"
  # The game directory as the browse button gives it: ending with "\".
  game="$work/Games/GP2"
  "$make_game" "$game" 0 >/dev/null
  printf '[Settings]\r\nGP2Path=%s\\\r\n' "$game" >"$work/windows/Ormlux.ini"
  cd "$work/run"
  export WINDIR="$work/windows" HOME="$work/home" XDG_RUNTIME_DIR="$work" MARLINDE_SMOKE_INNER=1
  unset QT_QPA_PLATFORM
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$program" "$make_game" "$shots"
fi

export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap stop EXIT

appeared() { xwininfo -root -tree 2>/dev/null | grep -qF "\"$1"; }
for _ in $(seq 1 100); do
  if appeared "Marlinde 1.0" && [ -f tmp.bmp ]; then break; fi
  kill -0 "$pid" 2>/dev/null || { echo "Marlinde ended before its windows appeared"; exit 1; }
  sleep 0.2
done
appeared "Marlinde 1.0" || { echo "the main window did not appear"; exit 1; }
[ -f tmp.bmp ] || { echo "the start-up converted no cockpit picture (no tmp.bmp)"; exit 1; }
sleep 2   # let the windows paint
xwininfo -root -tree | grep -E '"(Marlinde|Navigator|Configuration)' || true

shot="$shots/marlinde-cockpit.png"
import -window root "$shot"
echo "screenshot: $shot"

# The cockpit picture's mirror glass and display digits, and the teal
# modeler markers over it.
colours=$(convert "$shot" -format %c histogram:info:-)
count() { echo "$colours" | grep -i "$1" | awk '{print $1+0}' | head -1; }
glass=$(count '#AABED2')
digits=$(count '#78E678')
teal=$(count '#008080')
echo "mirror glass pixels: ${glass:-0}, display digit pixels: ${digits:-0}, teal pixels: ${teal:-0}"
[ "${glass:-0}" -gt 5000 ] || { echo "no cockpit picture on the screen"; exit 1; }
[ "${digits:-0}" -gt 1000 ] || { echo "no cockpit picture on the screen"; exit 1; }
[ "${teal:-0}" -gt 500 ] || { echo "no editor markers over the picture"; exit 1; }
if appeared "Configuration"; then echo "the start-up asked for a configuration"; exit 1; fi
kill -0 "$pid" || { echo "Marlinde ended"; exit 1; }
echo "Marlinde shows the game's cockpit picture"
