# Runs after a test program is built: lists its GoogleTest suites and writes one CTest test per
# suite, each running the suite's cases in one process.
#   cmake -D PROGRAM=... -D TEST_FILE=... [-D SUFFIX=...] -D LABELS=... -D ENVIRONMENT=...
#         -P test_suites.cmake
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result
                TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} could not list its tests (${result}):\n${listing}${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line ${lines})
  # A suite's line starts in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ...");
  # its cases' lines are indented.
  if(line MATCHES "^([^ #]+)\\.")
    set(suite ${CMAKE_MATCH_1})
    set(name "${suite}${SUFFIX}")
    string(APPEND content
      "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES LABELS [==[${LABELS}]==]"
      " ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
  endif()
endforeach()
file(WRITE ${TEST_FILE} "${content}")
