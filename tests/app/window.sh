# Shared by the tests that play the game in a real window.
source "$(dirname "$0")/programs.sh"

fail() {
    echo "FAILED: $1"
    cat "$work/output"
    exit 1
}

# The colour at X Y [COUNT], from the file in which Xvfb keeps its screen: the pixels are its last bytes.
pixel() {
    local screen=$work/Xvfb_screen0
    od -An -v -tx1 -N$((4 * ${3:-1} - 1)) -j $(($(stat -c %s "$screen") - 4 * (1280 * (720 - $2) - $1))) "$screen"
}

# await_change X Y OLD WHAT
await_change() {
    for _ in $(seq 600); do
        [ "$(pixel "$1" "$2")" = "$3" ] || return 0
        sleep 0.1
    done
    fail "$4"
}

start_display() {
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$work" -noreset 3>"$work/display" 2>/dev/null &
    read -r number <"$work/display"
    export DISPLAY=:$number
}

end_game() {
    kill $game
    wait $game || fail "the game ended with status $?"
    [ ! -s "$work/output" ] || fail "a normal run printed something"
}
