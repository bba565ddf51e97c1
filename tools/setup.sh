# Shared by ./play and ./check, which source it from the repository's root.

GAME_PACKAGES=(
    clang-19 cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl-mesa0
    libbox2d-dev libglm-dev libtweeny-dev nlohmann-json3-dev libpugixml-dev libboost1.81-dev
    libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libmd-dev
    libfmt-dev libspdlog-dev libcli11-dev libgtest-dev
    fonts-roboto-unhinted fonts-mplus fonts-vlgothic iso-flags-png-320x240
    abcmidi fluidsynth fluidr3mono-gm-soundfont sox
)
CHECK_PACKAGES=(libclang-rt-19-dev clang-format-19 xvfb xdotool openssl)
# For tools/tidy, and tools/tables, which writes the tables whose numbers follow a curve.
MAINTAINER_PACKAGES=(python3 clang-tidy-19)

export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# install_missing PACKAGE...
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        [ -d build ] || echo "This is not Debian: install the equivalents of $*" >&2
        return
    fi
    local installed missing=() package as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET: shows progress on a terminal, and says nothing when there is nothing to do.
build() {
    if [ ! -f "build/$1/build.ninja" ]; then
        echo "Building for the first time ($1); this takes a few minutes."
        cmake --preset "$1" --log-level=WARNING >/dev/null
        cmake --build --preset "$1" --target "$2"
    else
        cmake --build --preset "$1" --target "$2" |
            { grep --line-buffered -v 'Re-checking globbed\|no work to do' || true; }
    fi
}
