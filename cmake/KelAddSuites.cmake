# Run by ctest before it runs anything (a test include file): lists a GoogleTest executable's
# suites and registers one test per suite, named EXECUTABLE.SUITE, which runs the whole suite in
# one process. Listing again only when the executable is newer than the list it wrote.
#   EXECUTABLE, EMULATOR (what runs it in a cross build, else empty), NAME, WORK_DIR, CTEST_FILE,
#   PROPERTIES (property value pairs)
if(NOT EXISTS "${EXECUTABLE}")
  add_test("${NAME}_NOT_BUILT" "${NAME}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${CTEST_FILE}" OR NOT "${CTEST_FILE}" IS_NEWER_THAN "${EXECUTABLE}"
   OR NOT "${CTEST_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
  execute_process(COMMAND ${EMULATOR} "${EXECUTABLE}" --gtest_list_tests WORKING_DIRECTORY "${WORK_DIR}"
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${listing}")
  endif()
  # A suite line starts in column one with the suite's name and a dot ("Suite." or
  # "Suite.  # TypeParam = int"); its tests follow indented.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(text "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
      continue()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    set(test "${NAME}.${suite}")
    string(APPEND text "add_test([==[${test}]==] ${EMULATOR} [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
    # Skipped only when every test of the suite was: no passes and no failure after the skips.
    string(APPEND text "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${WORK_DIR}]==] "
                       "SKIP_REGULAR_EXPRESSION [==[\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [^\n]*\n(\\[  SKIPPED \\] [^\n]*\n)*$]==] "
                       "${PROPERTIES})\n")
  endforeach()
  file(WRITE "${CTEST_FILE}" "${text}")
endif()
include("${CTEST_FILE}")
