#!/usr/bin/env bash
# Installs what is needed, builds, and starts the cockpit editor.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "${BUILD_DIR:-$top/build}/bin/Marlinde" "$@"
