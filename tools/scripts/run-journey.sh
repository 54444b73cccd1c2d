#!/usr/bin/env bash
# Runs one journey as CTest does: under Xvfb if it takes pictures, otherwise with no display at all.
# A line "# options: ..." in the journey is passed on to the driver, and so is anything after JOURNEY.
#
#   run-journey.sh DRIVER JOURNEY [OPTION...]
set -euo pipefail
driver=$1
journey=$2
shift 2

read -ra options <<<"$(sed -n 's/^# options: //p' "$journey" | tr '\n' ' ')"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
if grep -qE '^\s*shot\s' "$journey"; then
    exec "$(dirname "$0")/with-display.sh" 2560x2560 "$driver" "${options[@]}" "$@" "$journey"
fi
exec "$driver" "${options[@]}" "$@" "$journey"
