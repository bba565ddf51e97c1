#!/bin/bash
# The installed game runs from any folder with what it carries, and with no sound device it
# plays silent.
source "$(dirname "$0")/window.sh"

prefix=$work/prefix
: >"$work/output"
cmake --install "$bin" --prefix "$prefix" >/dev/null || fail "the install failed"
for file in bin/kiforge share/applications/kiforge.desktop \
    share/icons/hicolor/scalable/apps/kiforge.svg share/kiforge/assets/scenes/menu.xml \
    share/kiforge/generated/{sound/ui/chest.wav,fonts/Mplus1-Bold.otf,flags/vn.png} \
    share/doc/kiforge/licences/{fonts-roboto-unhinted,Apache-2.0,fonts-mplus,fonts-vlgothic} \
    share/doc/kiforge/licences/{iso-flags-png-320x240,fluidr3mono-gm-soundfont}; do
    [ -s "$prefix/$file" ] || fail "$file was not installed"
done
grep -qx 'Exec=kiforge' "$prefix/share/applications/kiforge.desktop" || fail "the entry runs no kiforge"
[ ! -e "$prefix/share/kiforge/generated/licences" ] || fail "the licences were installed twice"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
[ "$("$prefix/bin/kiforge" --version)" = "Kiforge 1.0" ] || fail "--version did not answer"

start_display
black=$(pixel 640 360)
SDL_AUDIODRIVER=none "$prefix/bin/kiforge" >"$work/output" 2>&1 &
game=$!
await_change 640 360 "$black" "the installed game drew nothing"
sleep 2
kill -0 $game 2>/dev/null || fail "the installed game stopped by itself"
[ -z "${KEEP_PICTURE:-}" ] || cp "$work/Xvfb_screen0" "$KEEP_PICTURE"
end_game
