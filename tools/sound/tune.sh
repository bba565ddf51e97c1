#!/bin/sh
# Plays a tune in ABC notation through a sound font into a WAV file.
#   tune.sh TUNE.abc FONT.sf3 OUT.wav
# A tune with a line "% loop: N bars" (of four beats) is cut to that length, and what rings on
# past the cut is mixed into its start. Any other tune is a jingle and ends with its sound.
set -eu
export LC_ALL=C
tune=$1 font=$2 out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# abc2midi reports a wrong note and still succeeds.
abc2midi "$tune" -o "$work/tune.mid" >"$work/log"
if grep -E '^(Error|Warning)' "$work/log" >&2; then
    echo "$tune: not a clean tune" >&2
    exit 1
fi
fluidsynth -niq -r 44100 -g 0.25 -C 0 -o synth.dynamic-sample-loading=1 \
    -F "$work/all.wav" "$font" "$work/tune.mid"

loop=$(awk -F'[ =]' '/^% loop:/ { bars = $3 } /^Q:/ { tempo = $2 }
                     END { if (bars) printf "%ds", bars * 240 / tempo * 44100 }' "$tune")
if [ -n "$loop" ]; then
    sox -R "$work/all.wav" "$work/tail.wav" trim "$loop"
    sox -R -m -v 1 "$work/all.wav" -v 1 "$work/tail.wav" "$work/cut.wav" trim 0 "$loop"
    measure='RMS lev' target=-18
else
    sox -R "$work/all.wav" -c 1 "$work/cut.wav" \
        norm -3 reverse silence 1 0.01 -42d fade t 0.1 reverse
    measure='RMS Pk' target=-14
fi

gain=$(sox "$work/cut.wav" -n stats 2>&1 | awk -v measure="$measure" -v target=$target '
    /^Pk lev/ { room = -1.5 - $4 }
    index($0, measure) == 1 { wanted = target - $4 }
    END { print (wanted < room ? wanted : room) }')
mkdir -p "$(dirname "$out")"
sox -R -D "$work/cut.wav" -b 16 "$out" gain "$gain"
