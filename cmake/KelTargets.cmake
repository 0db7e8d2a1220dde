# Shared helpers so every module and test suite is declared the same way.

set(KEL_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-missing-field-initializers)

# kel_library(<name> SOURCES ... [DEPS ...] [SYSTEM_DEPS ...])
# A static library whose public include root is the repository root, so headers
# are included as "engine/core/GameObject.h".
function(kel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${KEL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_SYSTEM_DEPS})
endfunction()

# kel_test(<name> [USES_GPU] SOURCES ... DEPS ...)
# A GoogleTest executable registered test by test with CTest. USES_GPU marks suites that draw
# through Mesa: its drivers leak at exit from modules already unloaded, which the leak checker
# can neither symbolize nor suppress, so leak checking is off there (the headless suites cover
# the same engine code with it on).
find_package(GTest REQUIRED)
include(GoogleTest)
function(kel_test name)
  cmake_parse_arguments(ARG "USES_GPU" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${KEL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(environment "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;KEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(ARG_USES_GPU)
    list(APPEND environment "ASAN_OPTIONS=detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "${environment}")
endfunction()
