#!/usr/bin/env bash
# Runs a test program on a virtual X display managed by openbox, the way a
# desktop stacks and decorates the program's windows, with xdotool at hand
# for the pointer. Skipped (exit 77) without xvfb-run, openbox or xdotool.
#   with-window-manager.sh <program> [arguments...]
set -euo pipefail

if [ -z "${WITH_WINDOW_MANAGER_INNER:-}" ]; then
  for tool in xvfb-run openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
  done
  export WITH_WINDOW_MANAGER_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
# The window manager's own settings are its defaults, not the user's.
wm_home=$(mktemp -d)
HOME="$wm_home" openbox --sm-disable >/dev/null 2>&1 &
wm=$!
stop() { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$wm_home"; }
trap stop EXIT

# The window manager is up once it names itself on the root window.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || { echo "openbox ended at its start"; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start"; exit 1; }

"$@"
