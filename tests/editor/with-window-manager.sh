#!/usr/bin/env bash
# Runs a test program on a virtual X display managed by openbox, the way a
# desktop stacks and decorates the program's windows, with xdotool at hand
# for the pointer. Skipped (exit 77) without xvfb-run, openbox or xdotool.
#   with-window-manager.sh <program> [arguments...]
set -euo pipefail

# What the inner run answers when the display it was given does not answer,
# or the window manager cannot open it (as when it got the number of a
# server that was still going away); the outer run then tries a new one.
display_lost=75

if [ -z "${WITH_WINDOW_MANAGER_INNER:-}" ]; then
  for tool in xvfb-run openbox xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "$tool missing: skipped"; exit 77; }
  done
  export WITH_WINDOW_MANAGER_INNER=1
  for attempt in 1 2 3; do
    status=0
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@" || status=$?
    [ "$status" -eq "$display_lost" ] || exit "$status"
    echo "the virtual display did not answer (attempt $attempt)"
  done
  exit 1
fi

export QT_QPA_PLATFORM=xcb
# The window manager's own settings are its defaults, not the user's.
wm_home=$(mktemp -d)
wm=
stop() {
  [ -n "$wm" ] && { kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; }
  rm -rf "$wm_home"
}
trap stop EXIT

answers() { xprop -root "$@" >/dev/null 2>&1; }
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# Within 5 seconds each: the display answers, then the window manager
# names itself on its root window.
for _ in $(seq 1 100); do answers && break; sleep 0.05; done
answers || exit "$display_lost"
HOME="$wm_home" openbox --sm-disable >"$wm_home/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 1 100); do
  managed && break
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox ended at its start:"
    cat "$wm_home/openbox.log"
    exit "$display_lost"
  fi
  sleep 0.05
done
managed || { echo "openbox did not start"; exit 1; }

"$@"
