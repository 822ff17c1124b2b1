# At install time: writes the installed command with the final folders of the programs and the
# disk, each as a single-quoted shell word.
foreach(var QB_INSTALL_PROGRAMS QB_INSTALL_DISK)
  set(path ${${var}})
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${CMAKE_INSTALL_PREFIX}/${path}")
  endif()
  string(REPLACE "'" "'\\''" path "${path}")
  set(${var} "'${path}'")
endforeach()
configure_file(${QB_WRAPPER_IN} ${QB_WRAPPER_OUT} @ONLY)
