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
    # The server picks a free display itself and tells which: journeys that start together cannot end up on one
    # server, which would leave one without a display when the other's server goes.
    scratch=$(mktemp -d) server=
    trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
    Xvfb -displayfd 3 -screen 0 2560x2560x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/server.log" &
    server=$!
    for _ in $(seq 200); do
        grep -q . "$scratch/display" 2>/dev/null && break
        kill -0 "$server" 2>/dev/null || { cat "$scratch/server.log" >&2; exit 1; }
        sleep 0.05
    done
    grep -q . "$scratch/display" || { echo "The X server did not start." >&2; exit 1; }
    DISPLAY=":$(head -n 1 "$scratch/display")" "$driver" "${options[@]}" "$@" "$journey"
    exit
fi
exec "$driver" "${options[@]}" "$@" "$journey"
