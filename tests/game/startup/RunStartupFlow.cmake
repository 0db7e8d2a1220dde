# Runs the real program headless on one fresh data directory, once per entry of LAUNCHES (a
# first launch, then later ones), and prints every output for the test's pass expression.
# -D PROGRAM=... SCRIPT=... WORK=... LAUNCHES="first;second" [EXTRA="--remote-config;FILE"] [FRAMES=800]
if(NOT FRAMES)
  set(FRAMES 800)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(launch ${LAUNCHES})
  execute_process(
    COMMAND ${PROGRAM} --headless --fixed-dt 0.02 --frames ${FRAMES} --data-dir ${WORK}/data --script ${SCRIPT} ${EXTRA}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE output
    ERROR_VARIABLE log
    RESULT_VARIABLE result)
  message("${launch} launch (exit ${result}):\n${output}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${launch} launch failed:\n${log}")
  endif()
endforeach()
