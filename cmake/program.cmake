# One call for each program of the suite:
#
#   qb_program(<name> MAIN <file> SOURCES <files>... LINKS <libraries>...
#              [GUIDE | LAUNCH <digit>] [DISKNAME <name on the disk>]
#              [CONTENT <folder of content/>] [TESTS <folder of tests/>])
#
# makes the library <name>lib of every procedure but main() (the tests call them), the executable
# from MAIN linked with it and put on the disk as DISKNAME (default <name>), makes building the
# program build the disk files of content/<CONTENT>, and has tests/CMakeLists.txt add the
# program's test folder tests/<TESTS>.
#
# GUIDE marks the program the launcher runs first; it ends with 2 + d to have the launcher start
# the program declared with LAUNCH d (0 to 9). The build writes that table, the launch table, to
# QB_LAUNCH_TABLE; the launcher (launcher/quillabee) and the page read it, the page's build and
# the monkey take the list of programs from the same declarations (QB_PROGRAMS).
function(qb_program NAME)
  cmake_parse_arguments(PARSE_ARGV 1 PROG "GUIDE" "MAIN;DISKNAME;CONTENT;TESTS;LAUNCH" "SOURCES;LINKS")
  if(PROG_UNPARSED_ARGUMENTS OR NOT PROG_MAIN OR NOT PROG_SOURCES)
    message(FATAL_ERROR "qb_program(${NAME}): MAIN and SOURCES are needed (${PROG_UNPARSED_ARGUMENTS})")
  endif()
  if(PROG_GUIDE AND DEFINED PROG_LAUNCH)
    message(FATAL_ERROR "qb_program(${NAME}): the Guide has no launch digit")
  endif()
  if(DEFINED PROG_LAUNCH AND NOT PROG_LAUNCH MATCHES "^[0-9]$")
    message(FATAL_ERROR "qb_program(${NAME}): LAUNCH is a digit, 0 to 9 (${PROG_LAUNCH})")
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
  if(PROG_GUIDE)
    get_property(guide GLOBAL PROPERTY QB_GUIDE)
    if(guide)
      message(FATAL_ERROR "qb_program(${NAME}): ${guide} is the Guide already")
    endif()
    set_property(GLOBAL PROPERTY QB_GUIDE ${NAME})
  endif()
  if(DEFINED PROG_LAUNCH)
    get_property(taken GLOBAL PROPERTY QB_LAUNCH_${PROG_LAUNCH})
    if(taken)
      message(FATAL_ERROR "qb_program(${NAME}): launch digit ${PROG_LAUNCH} is ${taken}'s")
    endif()
    set_property(GLOBAL PROPERTY QB_LAUNCH_${PROG_LAUNCH} ${NAME})
  endif()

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

# The launch table, once every program is declared: "guide <program>", then "<digit> <program>"
# a line, in digit order; written only when it changes.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qb_launch_table)
function(_qb_launch_table)
  get_property(guide GLOBAL PROPERTY QB_GUIDE)
  if(NOT guide)
    message(FATAL_ERROR "qb_program: no program is declared the GUIDE")
  endif()
  set(table "# The launch table, made by the build from the programs' declarations (qb_program):\n")
  string(APPEND table "# the program run first, then the program of each launch digit.\n")
  get_target_property(file ${guide} OUTPUT_NAME)
  string(APPEND table "guide ${file}\n")
  foreach(digit RANGE 9)
    get_property(prog GLOBAL PROPERTY QB_LAUNCH_${digit})
    if(prog)
      get_target_property(file ${prog} OUTPUT_NAME)
      string(APPEND table "${digit} ${file}\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${QB_LAUNCH_TABLE} CONTENT "${table}")
endfunction()

# The target "programs" builds every program.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _qb_programs_target)
function(_qb_programs_target)
  get_property(programs GLOBAL PROPERTY QB_PROGRAMS)
  add_custom_target(programs DEPENDS ${programs})
endfunction()
