add_game_program(kiforge src/app/main.cpp)

file(GLOB_RECURSE playtest_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
add_game_program(playtest ${playtest_sources})
target_include_directories(playtest PRIVATE tools)

# The programs as a user meets them: exit statuses, messages and a real window.
foreach(name bad_input real_window first_steps installed)
    add_test(NAME Programs.${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/app/${name}.sh ${CMAKE_BINARY_DIR})
endforeach()
