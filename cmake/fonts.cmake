# Fonts and country flags come from Debian packages: they are copied into the build, not committed.
function(copy_from_package package destination)
    foreach(source ${ARGN})
        if(NOT EXISTS ${source})
            message(FATAL_ERROR "${source} is missing: install the package ${package}")
        endif()
    endforeach()
    file(COPY ${ARGN} DESTINATION ${GENERATED_DIR}/${destination}
         FILES_MATCHING PATTERN "*.?tf" PATTERN "*.png")
endfunction()

set(roboto /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto)
copy_from_package(fonts-roboto-unhinted fonts
    ${roboto}-Black.ttf ${roboto}-BlackItalic.ttf ${roboto}-Bold.ttf ${roboto}-BoldItalic.ttf)

set(mplus /usr/share/fonts/opentype/mplus/Mplus1)
copy_from_package(fonts-mplus fonts ${mplus}-ExtraBold.otf ${mplus}-Bold.otf)
# For the full-width signs that M+ leaves out, such as the Japanese percent sign.
copy_from_package(fonts-vlgothic fonts /usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf)

copy_from_package(iso-flags-png-320x240 flags /usr/share/iso-flags-png-320x240/)
