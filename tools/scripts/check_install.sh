#!/usr/bin/env bash
# Installs a build into a fresh prefix and checks that what is installed stands on its own: the
# desktop entry and metainfo are valid, the programs start from outside the checkout, and none of
# them looks for a library in the build tree.
#
#   check_install.sh BUILD_DIR
set -euo pipefail
build=$(readlink -f "$1")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/tovrik.desktop"
appstream-util validate-relax --nonet "$prefix/share/metainfo/tovrik.metainfo.xml" >/dev/null
for file in share/icons/hicolor/scalable/apps/tovrik.svg share/icons/hicolor/48x48/apps/tovrik.png \
    share/tovrik/resources share/tovrik/shaders share/tovrik/backend; do
    [ -e "$prefix/$file" ] || { echo "check_install: $file was not installed" >&2; exit 1; }
done

for program in "$prefix"/bin/*; do
    if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -qF "$build"; then
        echo "check_install: $(basename "$program") looks for libraries in the build tree" >&2
        exit 1
    fi
done
installed=$(ls "$prefix/bin" | xargs)
[ "$installed" = "tovrik tovrik-backend" ] || { echo "check_install: bin/ holds $installed" >&2; exit 1; }

# From an empty folder with an empty home, so that nothing of the checkout is in reach.
home=$(mktemp -d)
trap 'rm -rf "$prefix" "$home"' EXIT
(
    cd "$home"
    export HOME="$home"
    unset XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
    "$prefix/bin/tovrik" --version | grep -q '^tovrik '
    "$prefix/bin/tovrik-backend" --help | grep -q 'serve'
    # Serving reads the title from share/tovrik; it stops at once if that is not found.
    mkdir backend
    "$prefix/bin/tovrik-backend" serve --data-dir backend --port 0 >serve.out 2>&1 &
    server=$!
    for _ in $(seq 50); do
        grep -q '^listening on' serve.out && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    started=$(grep -c '^listening on' serve.out || true)
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    [ "$started" = 1 ] || { echo "check_install: the installed backend did not start:" >&2; cat serve.out >&2; exit 1; }
)
echo "Installed and started from $prefix"
