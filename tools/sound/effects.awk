# Synthesises every clip of one .sfx file (docs/sound.md gives the format) with sox.
#   awk -v out=DIRECTORY -f effects.awk GROUP.sfx

BEGIN {
    LOUDNESS = -13  # dB of a clip's loudest 50 ms
    CEILING = -3    # dB that no sample passes, as several clips sound at once
    LEAD_IN = 0.3   # seconds at the start that sox leaves out of that measure
    SOX = "sox -R -D -V1 "
    run("mkdir -p '" out "'")
    # From here on, commands name files in that directory only.
    HERE = "cd '" out "' && "
}

function fail(why) {
    print FILENAME ":" FNR ": " why > "/dev/stderr"
    failed = 1
    exit 1
}

function run(command) {
    if (system(HERE command)) fail("failed: " command)
}

function source(words, seconds,    word, pitch) {
    split(words, word, " ")
    # Noise multiplied by a tone is a band of noise around it, and follows the tone's sweep.
    if (word[1] == "air")
        return "synth " seconds " noise gain -12 lowpass " word[2] \
               " synth " seconds " sine fmod " word[3] " gain -12"
    # A falling sweep of any wave but a sine comes out of sox as silence: reverse a rising one.
    if (split(word[2], pitch, "/") == 2 && word[1] != "sine" && pitch[1] + 0 > pitch[2] + 0)
        words = word[1] " " pitch[2] "/" pitch[1] " reverse"
    return "synth " seconds " " words " gain -30"
}

function addLayer(    half, head, words, decay) {
    split($0, half, ":")
    if (split(half[1], head, " ") < 5) fail("a layer is START LENGTH ATTACK GAIN SOURCE")
    words = half[1]
    sub(/^ *[^ ]+ +[^ ]+ +[^ ]+ +[^ ]+ +/, "", words)
    # Two linear fades make the quadratic decay of something struck.
    decay = " " head[2] " " (head[2] - head[3] - 0.001)
    layers = layers SOX "-r 44100 -n layer" ++count ".sox " source(words, head[2]) " " half[2] \
             " fade t " head[3] decay " fade t 0" decay " norm " (head[4] - 18) " pad " head[1] " && "
    inputs = inputs " -v 1 layer" count ".sox"
}

function finishClip(    command, line, word, room, wanted) {
    if (!count) return
    command = HERE layers SOX (count > 1 ? "-m" : "") inputs " mix.sox " effects \
              " highpass 30 pad " LEAD_IN " stats 2>&1"
    room = ""
    while ((command | getline line) > 0) {
        split(line, word, " ")
        if (line ~ /^Pk lev/) room = CEILING - word[4]
        if (line ~ /^RMS Pk/) wanted = LOUDNESS + level - word[4]
        if (line ~ /FAIL/) fail(name ": " line)
    }
    close(command)
    if (room == "") fail(name ": no sound came of it")
    run(SOX "mix.sox -b 16 " name ".wav trim " LEAD_IN " gain " (wanted < room ? wanted : room) \
        " reverse silence 1 0.002 -54d fade t 0.004 reverse")
    layers = inputs = ""
    count = 0
}

/^ *(#|$)/ { next }
/^ / { addLayer(); next }
{
    finishClip()
    name = $1
    sub(/:$/, "", name)
    level = 0
    if ($2 == "level") { level = $3; $2 = $3 = "" }
    if ($NF == "hall") $NF = "pad 0 0.5 reverb 45 50 80"
    $1 = ""
    effects = $0
}

END {
    if (failed) exit 1
    finishClip()
    run("rm -f layer*.sox mix.sox")
}
