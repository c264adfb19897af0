# shellcheck shell=bash
# What the scripts share: installing what is missing, and building. To be sourced.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The backend needs a newer Node.js than Debian 12 has. Where that is so, one is installed for this checkout alone.
node_minimum=20.19.0
node_version=20.20.2
node_folder="$root/.cache/node"
export PATH="$node_folder/node_modules/.bin:$PATH"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

say() {
    echo "$(basename "$0"): $*" >&2
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        say "run this as root, or install sudo: $*"
        exit 1
    fi
}

# install_packages PURPOSE...: the missing ones of those that packages.txt lists for these purposes.
install_packages() {
    local purpose package packages missing=()
    for purpose in "$@"; do
        packages="$(sed -n "s/^$purpose://p" "$root/scripts/packages.txt")"
        for package in $packages; do
            [[ "$(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null)" = ii* ]] || missing+=("$package")
        done
    done
    # Node.js from another source is welcome, and conflicts with Debian's npm package.
    command -v npm >/dev/null || missing+=(nodejs npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    say "installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    # Debian's package starts a database server at every boot, which nothing here uses: the services run a private one.
    if [[ " ${missing[*]} " = *" postgresql "* ]]; then
        as_root systemctl disable postgresql.service >/dev/null 2>&1 || true
        as_root service postgresql stop >/dev/null 2>&1 || true
    fi
}

# install_modules FOLDER: its npm packages, unless those of the same lock file are there, or linked from elsewhere.
install_modules() {
    local installed="$1/node_modules/.installed-lock.json"
    if [ -L "$1/node_modules" ] || cmp -s "$1/package-lock.json" "$installed"; then return 0; fi
    say "installing the npm packages of $1"
    npm ci --prefix "$1" --no-audit --no-fund --loglevel=error >&2
    cp "$1/package-lock.json" "$installed"
}

install_backend() {
    if ! printf '%s\n' "v$node_minimum" "$(node --version)" | sort --version-sort --check=quiet; then
        say "installing Node.js $node_version into $node_folder"
        mkdir -p "$node_folder"
        npm install --prefix "$node_folder" --no-audit --no-fund --loglevel=error "node@$node_version" >&2
        hash -r
    fi
    install_modules "$root/server/backend"
}

install_everything() {
    install_packages game services checks
    install_modules "$root"
    install_backend
}

# sanitized COMMAND...: runs a command that starts programs built with the sanitizers.
sanitized() {
    # Clang 16's sanitizers cannot start under the wide address randomisation of recent kernels.
    local launcher=(setarch --addr-no-randomize)
    "${launcher[@]}" true 2>/dev/null || launcher=()
    # Clang 16's leak check takes a loaded library's thread-local block that starts 16 bytes into a page for the layout
    # of glibc before 2.25, reads the allocator's record in front of it as the block's bounds, and crashes at exit on
    # them ("Tracer caught signal 11"); Mesa's LLVM gives the main thread such a block at the first frame drawn, which
    # lands there by chance. Without the tracking, those blocks are still scanned, as memory that the thread's own
    # record of its blocks points to.
    local leak_check="suppressions=$root/tests/leaks.supp:print_suppressions=0:intercept_tls_get_addr=0"
    UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="$leak_check" "${launcher[@]}" "$@"
}

# build PRESET [TARGET...]
build() {
    local preset="$1"
    shift
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        sanitized cmake --build --preset "$preset" --target "${@:-all}")
}
