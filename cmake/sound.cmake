# Makes generated/sound from the text in assets/sound. docs/sound.md describes the sources.

foreach(tool abc2midi fluidsynth sox awk)
    find_program(${tool}_program ${tool} REQUIRED)
endforeach()
find_file(SOUND_FONT FluidR3Mono_GM.sf3 REQUIRED
    PATHS /usr/share/sounds/sf3 /usr/share/fluidr3mono-gm-soundfont)

set(sound_sources ${CMAKE_SOURCE_DIR}/assets/sound)
set(sound_tools ${CMAKE_SOURCE_DIR}/tools/sound)
set(sound_files)

file(GLOB_RECURSE tunes CONFIGURE_DEPENDS RELATIVE ${sound_sources} ${sound_sources}/*.abc)
foreach(tune ${tunes})
    string(REGEX REPLACE "abc$" "wav" clip ${GENERATED_DIR}/sound/${tune})
    add_custom_command(OUTPUT ${clip}
        COMMAND sh ${sound_tools}/tune.sh ${sound_sources}/${tune} ${SOUND_FONT} ${clip}
        DEPENDS ${sound_sources}/${tune} ${sound_tools}/tune.sh
        COMMENT "Playing ${tune}" VERBATIM)
    list(APPEND sound_files ${clip})
endforeach()

file(GLOB effect_groups CONFIGURE_DEPENDS ${sound_sources}/*.sfx)
foreach(source ${effect_groups})
    cmake_path(GET source STEM group)
    set(stamp ${CMAKE_BINARY_DIR}/sound_${group}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C
                awk -v out=${GENERATED_DIR}/sound/${group} -f ${sound_tools}/effects.awk ${source}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${source} ${sound_tools}/effects.awk
        COMMENT "Synthesising ${group}.sfx" VERBATIM)
    list(APPEND sound_files ${stamp})
endforeach()

# Every program reads the clips' lengths, also those that play nothing.
add_custom_target(sound ALL DEPENDS ${sound_files})
add_dependencies(game sound)
