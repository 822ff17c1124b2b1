# One screenshot of the suite for the software centres: the program PROGRAM of the disk DISK run
# headless through SCRIPT in a scratch copy of the disk (WORK), with no settings of the machine's
# or the user's, and its snapshot "shot" made into OUT at 640 x 480 by QBSHOT. OPTIONS are given to
# the program.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB files ${DISK}/*)
file(COPY ${files} DESTINATION ${WORK})
separate_arguments(options UNIX_COMMAND "${OPTIONS}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=QUILLABEE_INSTALLED XDG_CONFIG_HOME=${WORK}/.config
          XDG_CONFIG_DIRS=${WORK}/.xdg ${WORK}/${PROGRAM} --headless --script=${SCRIPT}
          --snap-dir=${WORK} ${options}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 124 OR NOT EXISTS ${WORK}/shot.png)
  message(FATAL_ERROR "${PROGRAM} through ${SCRIPT} ended with ${rc} and no snapshot: ${err}")
endif()
execute_process(COMMAND ${QBSHOT} ${WORK}/shot.png ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qbshot ${WORK}/shot.png ended with ${rc}")
endif()
file(REMOVE_RECURSE ${WORK})
