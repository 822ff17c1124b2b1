# One call for each test program:
#
#   qb_test(<name> SOURCES <files>... [LINKS <libraries>...] [RUNS <programs>...]
#           [DISKFILES <files of the disk>...] [PREFIX <prefix of the test names>])
#
# builds a GoogleTest program linked with the tests' toolkit (tests/support) and LINKS, has the
# programs it RUNS from the disk and the DISKFILES it reads built first, and lists its tests in
# ctest (PREFIX tells apart two test programs with the same test names).
function(qb_test NAME)
  cmake_parse_arguments(PARSE_ARGV 1 TEST "" "PREFIX" "SOURCES;LINKS;RUNS;DISKFILES")
  if(TEST_UNPARSED_ARGUMENTS OR NOT TEST_SOURCES)
    message(FATAL_ERROR "qb_test(${NAME}): SOURCES are needed (${TEST_UNPARSED_ARGUMENTS})")
  endif()
  add_executable(${NAME} ${TEST_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${TEST_LINKS} testharness GTest::gtest_main)
  foreach(program ${TEST_RUNS})
    add_dependencies(${NAME} ${program})
  endforeach()
  if(TEST_DISKFILES)
    qb_needs_disk_files(${NAME} ${TEST_DISKFILES})
  endif()
  if(TEST_PREFIX)
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 30 TEST_PREFIX "${TEST_PREFIX}")
  else()
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 30)
  endif()
endfunction()
