# One call for each program of the suite:
#
#   qb_program(<name> MAIN <file> SOURCES <files>... LINKS <libraries>...
#              [DISKNAME <name on the disk>] [CONTENT <folder of content/>] [TESTS <folder of tests/>])
#
# makes the library <name>lib of every procedure but main() (the tests call them), the executable
# from MAIN linked with it and put on the disk as DISKNAME (default <name>), makes building the
# program build the disk files of content/<CONTENT>, and has tests/CMakeLists.txt add the
# program's test folder tests/<TESTS>.
function(qb_program NAME)
  cmake_parse_arguments(PARSE_ARGV 1 PROG "" "MAIN;DISKNAME;CONTENT;TESTS" "SOURCES;LINKS")
  if(PROG_UNPARSED_ARGUMENTS OR NOT PROG_MAIN OR NOT PROG_SOURCES)
    message(FATAL_ERROR "qb_program(${NAME}): MAIN and SOURCES are needed (${PROG_UNPARSED_ARGUMENTS})")
  endif()
  if(NOT PROG_DISKNAME)
    set(PROG_DISKNAME ${NAME})
  endif()

  add_library(${NAME}lib STATIC ${PROG_SOURCES})
  target_include_directories(${NAME}lib PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${NAME}lib PUBLIC ${PROG_LINKS})

  add_executable(${NAME} ${PROG_MAIN})
  target_link_libraries(${NAME} PRIVATE ${NAME}lib)
  qb_disk_program(${NAME} ${PROG_DISKNAME})
  set_property(GLOBAL APPEND PROPERTY QB_PROGRAMS ${NAME})

  if(PROG_CONTENT)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/content/${PROG_CONTENT})
      message(FATAL_ERROR "qb_program(${NAME}): no folder content/${PROG_CONTENT}")
    endif()
    # Resolved once every folder is read, whatever the order of the folders (a deferred call reads
    # its variables when it runs: the names go in as text).
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
      CALL _qb_program_content [[${NAME}]] [[${PROG_CONTENT}]])")
  endif()
  if(PROG_TESTS)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/tests/${PROG_TESTS}/CMakeLists.txt)
      message(FATAL_ERROR "qb_program(${NAME}): no tests/${PROG_TESTS}/CMakeLists.txt")
    endif()
    set_property(GLOBAL APPEND PROPERTY QB_PROGRAM_TESTS ${PROG_TESTS})
  endif()
endfunction()

function(_qb_program_content NAME FOLDER)
  get_property(targets GLOBAL PROPERTY QB_CONTENT_${FOLDER})
  if(targets)
    add_dependencies(${NAME} ${targets})
  endif()
endfunction()
