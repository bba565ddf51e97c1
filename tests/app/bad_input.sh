#!/bin/bash
# Bad input ends either program with one clear line and the right status.
source "$(dirname "$0")/programs.sh"
result=0

# ends STATUS LINES PATTERN COMMAND...: LINES is how many it may print, or - for any number.
ends() {
    local status=$1 lines=$2 pattern=$3 output
    shift 3
    output=$(timeout 120 "$@" 2>&1)
    if [ $? != "$status" ] || ! grep -qE -- "$pattern" <<<"$output" ||
        { [ "$lines" != - ] && [ "$(wc -l <<<"$output")" != "$lines" ]; }; then
        printf 'FAILED: %s\nwanted status %s and /%s/, got:\n%s\n' "$*" "$status" "$pattern" "$output"
        result=1
    fi
}

# plays STATUS PATTERN LINE...: runs those lines as a scenario.
plays() {
    printf '%s\n' "${@:3}" >"$work/case.play"
    ends "$1" - "$2" "$bin/playtest" run "$work/case.play"
}

ends 0 1 '^Kiforge 1\.0$' "$bin/kiforge" --version
ends 0 - '--dev-keys' "$bin/kiforge" --help
ends 2 1 '--nonsense' "$bin/kiforge" --nonsense
ends 2 1 '1280x720' "$bin/kiforge" --size 12by7
ends 1 1 'no display' "$bin/kiforge"
ends 1 1 'none\.json: cannot be read' "$bin/kiforge" --settings "$work/none.json"
ends 1 1 'cannot keep a save' "$bin/kiforge" --save /dev/null/save
ends 1 1 'another copy' flock "$work/kiforge/lock" "$bin/kiforge"

copy_game
broken=(env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$work/game/kiforge")
ends 1 1 'scenes/menu\.xml.*missing' "${broken[@]}"
printf '<object>\n<oops>\n</object>\n' >"$menu"
ends 1 1 'scenes/menu\.xml:3' "${broken[@]}"

mkdir -p "$work/kiforge"
echo '{"colour": 1}' >"$work/kiforge/settings.json"
ends 1 1 'settings\.json: "colour" is not a setting' "$bin/kiforge"

plays 0 '"failures":0' 'set k text "a \"b\" #c"  # a comment' 'expect save:k == "a \"b\" #c"'
plays 1 'case\.play:2: expected save:k > 3, but it is "3".*repeat' 'set k int 3' 'expect save:k > 3'
plays 1 '"failures":1' 'expect save:k != 3'
plays 1 'case\.play:2: Nothing\.here does not exist' 'launch' 'tap Nothing.here'
card='show screens/video_card'
plays 0 '"failures":0' "$card" 'wait 1.5' 'expect text:VideoCard.txtSeconds == 4' 'tap VideoCard.OnClickClose'
plays 1 'objEarned is hidden' "$card" 'tap VideoCard.objEarned'
plays 1 'is covered' "$card" "$card" 'tap VideoCard.OnClickClose[0]'
plays 1 'txtTypo does not exist' "$card" 'expect shown:VideoCard.txtTypo == false'
plays 1 'did not open' 'launch' 'await Nothing 1'
plays 1 'not running' 'launch' 'kill' 'tree'
plays 2 'case\.play:2: unknown command' 'launch' 'dance'
plays 2 'case\.play:1: usage: wait SECONDS' 'wait'
plays 2 'quote is not closed' 'type "abc'
plays 1 'a zone looks like' 'zone +25:00'
plays 1 'before the launch' 'launch' 'device-id 123'
ends 2 1 '--zone must look like' "$bin/playtest" run --zone 7 "$work/case.play"
ends 2 1 'none\.play' "$bin/playtest" run "$work/none.play"
exit $result
