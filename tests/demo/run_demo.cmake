# Runs the demo headless in one display mode: a fresh drive with the font, a script that only takes
# a snapshot; the program must run out of script (exit 124) and leave demo.pgm.
#   cmake -DDEMO=... -DFONT=... -DDIR=... -DDISPLAY=ega|cga -P run_demo.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR})
if(NOT EXISTS ${FONT})
  message(FATAL_ERROR "no font at ${FONT}: build the disk first")
endif()
file(COPY ${FONT} DESTINATION ${DIR})
file(WRITE ${DIR}/demo.script "# the demo as drawn\nsnap demo\n")
execute_process(COMMAND ${DEMO} --headless --display=${DISPLAY} --script=${DIR}/demo.script
                        --snap-dir=${DIR}
                WORKING_DIRECTORY ${DIR} RESULT_VARIABLE rc)
if(NOT rc EQUAL 124)
  message(FATAL_ERROR "demo ended with ${rc}, not 124")
endif()
foreach(f demo.pgm demo.png)
  if(NOT EXISTS ${DIR}/${f})
    message(FATAL_ERROR "no ${f}")
  endif()
endforeach()
file(SIZE ${DIR}/demo.pgm size)
if(NOT size GREATER 64000)
  message(FATAL_ERROR "demo.pgm holds ${size} bytes")
endif()
