# Shared helpers so every module and test suite is declared the same way.

set(KEL_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND KEL_WARNINGS -Wshadow=local)  # clang (the sanitizer and fuzz builds) has no such option
endif()
# GCC 12 reports impossible sizes inside libstdc++'s own string and vector copies once inlined
# at -O3 (fixed in GCC 13); those reports say nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KEL_WARNINGS -Wno-restrict -Wno-stringop-overflow)
endif()

# kel_library(<name> SOURCES ... [DEPS ...] [SYSTEM_DEPS ...])
# A static library whose public include root is the repository root, so headers
# are included as "engine/core/GameObject.h".
function(kel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KEL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_SYSTEM_DEPS})
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(JOIN ARG_DEPS " " deps)
  set_property(GLOBAL APPEND PROPERTY KEL_LIBRARY_GRAPH "${name}\t${dir}\t${deps}")
endfunction()

# The library graph as the layering check reads it: one "name<TAB>folder<TAB>deps" line each,
# deps apart by spaces, written once every folder has declared its libraries.
function(kel_write_library_graph)
  get_property(lines GLOBAL PROPERTY KEL_LIBRARY_GRAPH)
  list(JOIN lines "\n" text)
  file(WRITE ${PROJECT_BINARY_DIR}/kel-libraries.txt "${text}\n")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kel_write_library_graph)

# kel_test(<name> [USES_GPU] [SERIAL] SOURCES ... DEPS ...)
# A GoogleTest executable registered suite by suite with CTest (one process per suite, so a
# suite's content and synthesized clips are made once); tests/support/TestMain.cpp sets the
# headless environment. USES_GPU marks suites that draw through Mesa (see NoLeakCheck.cpp); SERIAL
# runs a suite alone, for those that measure against the wall clock.
find_package(GTest REQUIRED)
add_library(kel_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
target_link_libraries(kel_test_main PUBLIC GTest::gtest GTest::gmock)
# Every synthesized clip, written again whenever the audio library changes; the suites and the
# program under ctest read them (KEL_SYNTH_CLIPS) instead of synthesizing each clip again.
set(KEL_SYNTH_CLIPS ${PROJECT_BINARY_DIR}/synth-clips)
add_executable(write_synth_clips ${PROJECT_SOURCE_DIR}/tests/support/WriteSynthClips.cpp)
target_link_libraries(write_synth_clips PRIVATE eng_audio)
add_custom_command(OUTPUT ${KEL_SYNTH_CLIPS}/written
                   COMMAND write_synth_clips ${KEL_SYNTH_CLIPS}
                   COMMAND ${CMAKE_COMMAND} -E touch ${KEL_SYNTH_CLIPS}/written
                   DEPENDS write_synth_clips COMMENT "Writing the synthesized clips")
add_custom_target(synth_clips DEPENDS ${KEL_SYNTH_CLIPS}/written)
add_dependencies(kel_test_main synth_clips)
target_compile_definitions(kel_test_main PRIVATE KEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KEL_SYNTH_CLIPS="${KEL_SYNTH_CLIPS}")
set(KEL_ADD_SUITES ${CMAKE_CURRENT_LIST_DIR}/KelAddSuites.cmake)
function(kel_test name)
  cmake_parse_arguments(ARG "USES_GPU;SERIAL" "" "SOURCES;DEPS" ${ARGN})
  set(sources ${ARG_SOURCES})
  if(ARG_USES_GPU)
    list(APPEND sources ${PROJECT_SOURCE_DIR}/tests/support/NoLeakCheck.cpp)
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${KEL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kel_test_main)
  set(properties "TIMEOUT 300")
  if(ARG_SERIAL)
    string(APPEND properties " RUN_SERIAL TRUE")
  endif()
  # Listed when ctest starts, as the executable is then built: a file ctest includes.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(EXECUTABLE [==[$<TARGET_FILE:${name}>]==])
set(EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
set(NAME [==[${name}]==])
set(WORK_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(CTEST_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake]==])
set(PROPERTIES [==[${properties}]==])
include([==[${KEL_ADD_SUITES}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
