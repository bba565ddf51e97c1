# cmake --install lays the game out as Debian would: the program in bin/, what it reads in
# share/kiforge/ (where it looks when there is no assets/ beside it), a desktop entry and an icon,
# and the licences of the fonts, flags and sound font that it carries.
include(GNUInstallDirs)

# Each package whose files the build copies brings its terms along. Roboto's refer to the text of
# the Apache licence, which comes along too.
function(copy_licence package)
    set(terms /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${terms})
        message(FATAL_ERROR "${terms} is missing: install ${package} with its documents")
    endif()
    configure_file(${terms} ${GENERATED_DIR}/licences/${package} COPYONLY)
endfunction()
foreach(package fonts-roboto-unhinted fonts-mplus fonts-vlgothic iso-flags-png-320x240
        fluidr3mono-gm-soundfont)
    copy_licence(${package})
endforeach()
configure_file(/usr/share/common-licenses/Apache-2.0 ${GENERATED_DIR}/licences/Apache-2.0 COPYONLY)

install(PROGRAMS $<TARGET_FILE:kiforge> DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets DESTINATION ${CMAKE_INSTALL_DATADIR}/kiforge)
install(DIRECTORY ${GENERATED_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/kiforge
        PATTERN licences EXCLUDE)
install(DIRECTORY ${GENERATED_DIR}/licences DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kiforge.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/art/app_icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME kiforge.svg)
