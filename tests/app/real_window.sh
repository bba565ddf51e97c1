#!/bin/bash
# A real window takes a click and a key, shows the result, and ends cleanly without a word.
source "$(dirname "$0")/window.sh"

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

start_display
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

end_game
