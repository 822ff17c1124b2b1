# cmake -DDISK=<disk folder> -DOUT=<archive> -DPROGRAMS=<names> -P webdisk.cmake
# The disk's data files (every file of DISK but the programs) in one tar archive, in name order
# so that the same disk makes the same archive.
cmake_minimum_required(VERSION 3.25)
file(GLOB names RELATIVE ${DISK} ${DISK}/*)
list(SORT names)
set(files "")
foreach(name ${names})
  if(IS_DIRECTORY ${DISK}/${name} OR name IN_LIST PROGRAMS)
    continue()
  endif()
  list(APPEND files ${name})
endforeach()
if(NOT files)
  message(FATAL_ERROR "no data files in ${DISK}")
endif()
set(tmp ${OUT}.part)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${tmp} --format=gnutar --mtime=1970-01-01 -- ${files}
  WORKING_DIRECTORY ${DISK} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not pack the disk of ${DISK}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${tmp} ${OUT})
file(REMOVE ${tmp})
