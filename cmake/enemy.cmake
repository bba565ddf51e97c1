# These sources need the fighter's body.
if(NOT EXISTS ${CMAKE_SOURCE_DIR}/src/battle/fighter/fighter_body.h)
    foreach(name actions damage choice)
        set_source_files_properties(src/battle/enemy/enemy_${name}.cpp PROPERTIES HEADER_FILE_ONLY ON)
    endforeach()
endif()
