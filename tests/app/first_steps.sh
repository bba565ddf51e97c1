#!/bin/bash
# A new player in a real window is led into the tutorial, and does its first steps by mouse and keys.
source "$(dirname "$0")/window.sh"

is_gold() {
    read -r blue green red <<<"$(pixel "$1" "$2")"
    ((16#$red > 220 && 16#$green > 150 && 16#$blue < 150))
}

# The tutorial's instruction stands in a dark frame with a gold rim.
frame_is_shown() {
    is_gold 400 172 && is_gold 640 172 && is_gold 880 172 && ! is_gold 640 180
}

# A fingerprint of three lines of pixels through the instruction.
instruction() {
    for y in 208 222 236; do pixel 420 $y 400; done | cksum
}

# lesson WHAT COMMAND...: repeats the command until the next instruction is shown.
lesson() {
    local what=$1 before
    shift
    sleep 1
    before=$(instruction)
    sleep 0.3
    [ "$(instruction)" = "$before" ] || fail "the tutorial went on without $what"
    for _ in $(seq 60); do
        "$@"
        frame_is_shown && [ "$(instruction)" != "$before" ] && return
    done
    fail "the tutorial did not notice $what"
}

start_display
"$bin/kiforge" >"$work/output" 2>&1 &
game=$!

# Until the mentor speaks, a click does nothing.
for _ in $(seq 300); do
    frame_is_shown && break
    xdotool mousemove 640 420 click 1 sleep 0.3
done
frame_is_shown || fail "the tutorial did not begin"
xdotool search --name Kiforge windowfocus --sync

lesson "walking by key" xdotool keydown d sleep 0.4 keyup d sleep 0.5
lesson "striking by mouse" xdotool mousemove 1180 620 click 1 sleep 0.4
lesson "a combo by key" xdotool key j sleep 0.25
end_game
