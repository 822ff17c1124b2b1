# One call for each test program:
#
#   qb_test(<name> SOURCES <files>... [LINKS <libraries>...] [RUNS <programs>...]
#           [DISKFILES <files of the disk>...] [PREFIX <prefix of the test names>]
#           [DISCOVERY_MODE PRE_TEST] [PROPERTIES <ctest properties>...])
#
# builds a GoogleTest program linked with the tests' toolkit (tests/support) and LINKS, has the
# programs it RUNS (from the disk, or helper programs of the tests) and the DISKFILES it reads
# built first, and lists its tests in ctest (PREFIX tells apart two test programs with the same
# test names; DISCOVERY_MODE and PROPERTIES go to gtest_discover_tests as they are).
function(qb_test NAME)
  cmake_parse_arguments(PARSE_ARGV 1 TEST "" "PREFIX;DISCOVERY_MODE"
    "SOURCES;LINKS;RUNS;DISKFILES;PROPERTIES")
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
  set(discover DISCOVERY_TIMEOUT 30)
  if(TEST_PREFIX)
    list(APPEND discover TEST_PREFIX "${TEST_PREFIX}")
  endif()
  if(TEST_DISCOVERY_MODE)
    list(APPEND discover DISCOVERY_MODE ${TEST_DISCOVERY_MODE})
  endif()
  if(TEST_PROPERTIES)
    list(APPEND discover PROPERTIES ${TEST_PROPERTIES})
  endif()
  gtest_discover_tests(${NAME} ${discover})
endfunction()
