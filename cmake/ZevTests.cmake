# Registers a GoogleTest binary with CTest, one CTest test per test suite (`Suite.*`, a parameterised suite under
# its full name, `Prefix/Suite`), run from the source root:
#   zev_test_suites(<target> [THREADED] [SHARDS <suite> <count>...])
# A sanitized test process spends about a quarter of a CPU-second starting and exiting, whatever it runs, so
# the tests of a suite share one. The suites are read from the binary when CTest starts (`--gtest_list_tests`,
# again whenever the binary is newer than the list), so a new test or suite needs no reconfigure. THREADED
# labels the tests "threaded", which the ThreadSanitizer preset runs. SHARDS splits a long suite into <count>
# CTest tests, `<suite>/shard-<i>-of-<count>`, each running every count-th of its tests (GoogleTest's
# sharding), so that one suite does not hold the whole run back.
function(zev_test_suites target)
    cmake_parse_arguments(ARG "THREADED" "" "SHARDS" ${ARGN})
    set(labels "")
    if(ARG_THREADED)
        set(labels threaded)
    endif()
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
    set(script "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    # Read by CTest before it runs anything: the list is written again when the binary, this script or the
    # build's configuration is newer.
    string(CONCAT content
        "set(zev_binary [==[$<TARGET_FILE:${target}>]==])\n"
        "set(zev_list [==[${base}_tests.cmake]==])\n"
        "if(EXISTS \"\${zev_binary}\")\n"
        "  if(NOT EXISTS \"\${zev_list}\" OR NOT \"\${zev_list}\" IS_NEWER_THAN \"\${zev_binary}\"\n"
        "      OR NOT \"\${zev_list}\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\"\n"
        "      OR NOT \"\${zev_list}\" IS_NEWER_THAN [==[${script}]==])\n"
        "    include([==[${script}]==])\n"
        "    zev_write_suite_tests(\"\${zev_binary}\" [==[${PROJECT_SOURCE_DIR}]==] \"\${zev_list}\" [==[${labels}]==]\n"
        "      [==[${ARG_SHARDS}]==])\n"
        "  endif()\n"
        "  include(\"\${zev_list}\")\n"
        "else()\n"
        "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# Run by CTest: lists the binary's suites and writes one add_test per suite (or per shard) to `list`.
function(zev_write_suite_tests binary working_dir list labels shards)
    execute_process(COMMAND "${binary}" --gtest_list_tests WORKING_DIRECTORY "${working_dir}" TIMEOUT 60
        OUTPUT_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Listing the tests of ${binary} failed (${result}):\n${output}")
    endif()
    # A suite whose every test skipped passes nothing and lists only skips: CTest reports it as not run. Any
    # failure, or a sanitizer's report at exit, follows the list, so such a run does not match.
    set(skipped [=["\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [^\n]*\n(\\[  SKIPPED \\] [^\n]*\n)*$"]=])
    set(text "")
    string(REPLACE "\n" ";" lines "${output}")
    foreach(line IN LISTS lines)
        # A suite's line is its name and a dot (a typed suite's adds `  # TypeParam = ...`); its tests are
        # indented under it.
        if(NOT line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
            continue()
        endif()
        set(suite "${CMAKE_MATCH_1}")
        set(name "${suite}")
        set(disabled "")
        set(also_disabled "")
        if(suite MATCHES "^DISABLED_(.*)$")
            set(name "${CMAKE_MATCH_1}")
            set(disabled " DISABLED TRUE")
            set(also_disabled " --gtest_also_run_disabled_tests")
        endif()
        set(label_property "")
        if(labels)
            set(label_property " LABELS ${labels}")
        endif()
        set(count 1)
        list(FIND shards "${suite}" at)
        if(at GREATER_EQUAL 0)
            math(EXPR at "${at} + 1")
            list(GET shards ${at} count)
        endif()
        if(count EQUAL 1)
            set(names "${name}")
        else()
            set(names "")
            foreach(index RANGE 1 ${count})
                list(APPEND names "${name}/shard-${index}-of-${count}")
            endforeach()
        endif()
        set(index 0)
        foreach(test IN LISTS names)
            set(environment "")
            if(NOT count EQUAL 1)
                set(environment " ENVIRONMENT [==[GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}]==]")
            endif()
            string(APPEND text
                "add_test([==[${test}]==] [==[${binary}]==] [==[--gtest_filter=${suite}.*]==]${also_disabled})\n"
                "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${working_dir}]==]"
                " SKIP_REGULAR_EXPRESSION ${skipped}${label_property}${environment}${disabled})\n")
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
    file(WRITE "${list}" "${text}")
endfunction()
