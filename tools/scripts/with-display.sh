#!/usr/bin/env bash
# Runs a command under an X server of its own, sized SIZE (WIDTHxHEIGHT), and stops the server afterwards.
#
#   with-display.sh SIZE COMMAND [ARGUMENT...]
#
# The server picks a free display itself and tells which, so that commands started together never share one and
# none is left without a display when another's server goes. It does not reset when its last client leaves: a
# command that starts the game several times would otherwise meet a server in the middle of its reset.
set -euo pipefail
size=$1
shift
unset WAYLAND_DISPLAY
scratch=$(mktemp -d) server=
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
for _ in $(seq 200); do
    grep -q . "$scratch/display" 2>/dev/null && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/server.log" >&2; exit 1; }
    sleep 0.05
done
grep -q . "$scratch/display" || { echo "The X server did not start." >&2; exit 1; }
DISPLAY=":$(head -n 1 "$scratch/display")" "$@"
