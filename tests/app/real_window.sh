#!/bin/bash
# A real window takes a click and a key, shows the result, and ends cleanly without a word.
source "$(dirname "$0")/programs.sh"

fail() {
    echo "FAILED: $1"
    cat "$work/output"
    exit 1
}

# The colour at X Y, from the file in which Xvfb keeps its screen: the pixels are its last bytes.
pixel() {
    local screen=$work/Xvfb_screen0
    od -An -tx1 -N3 -j $(($(stat -c %s "$screen") - 4 * (1280 * (720 - $2) - $1))) "$screen"
}

# await_change X Y OLD WHAT
await_change() {
    for _ in $(seq 600); do
        [ "$(pixel "$1" "$2")" = "$3" ] || return 0
        sleep 0.1
    done
    fail "$4"
}

copy_game
cat >"$menu" <<'XML'
<screen>
  <image style="backdrop"/>
  <panel size="700 300">
    <row gap="40">
      <toggle style="tab" size="260 120" text="Click" squash="false"/>
      <toggle style="tab" size="260 120" text="Key J" squash="false" hotkey="J"/>
    </row>
  </panel>
</screen>
XML

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$work" -noreset 3>"$work/display" 2>/dev/null &
read -r number <"$work/display"
export DISPLAY=:$number
black=$(pixel 400 380)
"$work/game/kiforge" >"$work/output" 2>&1 &
game=$!
await_change 400 380 "$black" "nothing was drawn"
await_change 700 380 "$black" "nothing was drawn"
sleep 1

left=$(pixel 400 380)
right=$(pixel 700 380)
xdotool mousemove 490 340 click 1
await_change 400 380 "$left" "the click did nothing"
[ "$(pixel 700 380)" = "$right" ] || fail "the click hit the wrong button"
xdotool search --name Kiforge windowfocus --sync key j
await_change 700 380 "$right" "the key did nothing"
[ -z "${KEEP_PICTURE:-}" ] || cp "$work/Xvfb_screen0" "$KEEP_PICTURE"

kill $game
wait $game || fail "the game ended with status $?"
[ ! -s "$work/output" ] || fail "a normal run printed something"
