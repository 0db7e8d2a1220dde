# Runs the real program twice on one fresh data directory (a first launch, then a second) and
# prints both outputs for the test's pass expression. -D PROGRAM=... SCRIPT=... WORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(launch first second)
  execute_process(
    COMMAND ${PROGRAM} --headless --fixed-dt 0.02 --frames 800 --data-dir ${WORK}/data --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE log
    RESULT_VARIABLE result)
  message("${launch} launch (exit ${result}):\n${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${launch} launch failed:\n${log}")
  endif()
endforeach()
