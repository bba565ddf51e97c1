# Shared by the tests of the programs. Their argument is the build folder.
set -u
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work XDG_DATA_HOME=$work
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# The game looks for its assets beside itself, so a copy of it can be given a menu of our own. This
# makes $work/game/kiforge, with no menu yet at $menu.
menu=$work/game/assets/scenes/menu.xml
copy_game() {
    mkdir "$work/game"
    cp "$bin/kiforge" "$work/game/"
    cp -rs "$(readlink -f "$bin/assets")" "$(readlink -f "$bin/generated")" "$work/game/"
    rm "$menu"
}
