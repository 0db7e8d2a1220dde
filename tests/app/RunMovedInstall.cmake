# Installs the build into a fresh prefix, moves the prefix and boots the moved program headless to
# the home scene. Then, with its content taken away, the program must stop with one line; pointed
# at the content with --content-dir it starts again.
# -D BUILD=<build tree> CONTENT=<source content directory> SCRIPT=<script> WORK=<scratch directory>
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/installed
  OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed:\n${log}")
endif()
file(RENAME ${WORK}/installed ${WORK}/moved)
set(prefix ${WORK}/moved)

file(GLOB_RECURSE content_files RELATIVE ${CONTENT} ${CONTENT}/*)
list(TRANSFORM content_files PREPEND share/kel-sandbox/)
foreach(file bin/kel-sandbox share/kel-sandbox/fonts/DejaVuSans.ttf share/kel-sandbox/fonts/DejaVuSans-Bold.ttf
             share/applications/kel-sandbox.desktop share/icons/hicolor/256x256/apps/kel-sandbox.png ${content_files})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endforeach()

function(boot label expected_result)
  execute_process(
    COMMAND ${prefix}/bin/kel-sandbox --headless --fixed-dt 0.02 --frames 600 --data-dir ${WORK}/settings
            --script ${SCRIPT} ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE log RESULT_VARIABLE result)
  message("${label} (exit ${result}):\n${output}${log}")
  if(NOT result STREQUAL expected_result)
    message(FATAL_ERROR "${label}: expected exit ${expected_result}")
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

boot("moved install" 0)
file(RENAME ${prefix}/share/kel-sandbox ${prefix}/share/elsewhere)
boot("without its content" 1)
if(NOT log MATCHES "^kel-sandbox: [^\n]*share/kel-sandbox[^\n]*\n$")
  message(FATAL_ERROR "expected one line naming the missing content directory")
endif()
boot("with --content-dir" 0 --content-dir ${prefix}/share/elsewhere)
