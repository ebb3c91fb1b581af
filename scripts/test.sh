#!/usr/bin/env bash
# Sets up, builds and runs every test, headless.
# THREAD_SANITIZER=1 also builds the device stack's tests with ThreadSanitizer and runs them
# (scripts/sanitize.sh thread, about two minutes more on two cores); CI sets it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j2 "$@")
if [ "${THREAD_SANITIZER:-}" = 1 ]; then
    "$root/scripts/sanitize.sh" thread
fi
