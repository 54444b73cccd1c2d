# Shared by ./play and ./run-tests, which source it from the top of the checkout.

# The packages of packages.txt for this release: those for every release, and those marked for this one.
release_packages() {
    local release
    release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}-${VERSION_ID:-}")
    if ! grep -q "^$release:" packages.txt; then
        echo "packages.txt names no packages for $release; installing those for every release alone." >&2
    fi
    awk -v release="$release" '
        { sub(/#.*/, "") }
        /^[a-z]+-[0-9]+:/ { if ($1 == release ":") print $2; next }
        NF { print $1 }' packages.txt
}

# Installs those Debian packages of packages.txt that are missing.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; assuming that the equivalents of packages.txt are installed." >&2
        return
    fi

    local missing
    missing=$(comm -23 \
        <(release_packages | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u) | xargs)
    [ -n "$missing" ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: $missing"
    "${as_root[@]}" apt-get update -qq
    # No package's service is started by its install: nginx's would listen on every address, and the tests
    # start what they need themselves, on loopback. A policy that refuses is Debian's way to say so.
    local policy=/usr/sbin/policy-rc.d made_policy=""
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' | "${as_root[@]}" tee "$policy" >/dev/null
        "${as_root[@]}" chmod 755 "$policy"
        made_policy=1
    fi
    local status=0
    # shellcheck disable=SC2086 # one word a package
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing ||
        status=$?
    [ -z "$made_policy" ] || "${as_root[@]}" rm -f "$policy"
    return "$status"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    ninja -C "build/$preset" "$@"
}
