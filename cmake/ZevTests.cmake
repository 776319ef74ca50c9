# Registers a GoogleTest binary with CTest, its suites (`Suite.*`, a parameterised suite under its full name,
# `Prefix/Suite`) in CTest tests run from the source root:
#   zev_test_suites(<target> [THREADED] [SHARDS <suite> <count>...])
# A sanitized test process spends up to a third of a CPU-second starting and exiting, whatever it runs, so the
# small suites of a binary share one (zev_write_suite_tests). The suites are read from the binary when CTest
# starts (`--gtest_list_tests`, again whenever the binary is newer than the list), so a new test or suite needs
# no reconfigure. THREADED labels the tests "threaded", which the ThreadSanitizer preset runs. SHARDS splits a
# long suite into <count> CTest tests, `<suite>/shard-<i>-of-<count>`, each running every count-th of its tests
# (GoogleTest's sharding), so that one suite does not hold the whole run back. Each test runs in a home of its own
# (zev_add_test).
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
        "      [==[${ARG_SHARDS}]==] [==[${ZEV_TEST_HOMES}]==])\n"
        "  endif()\n"
        "  include(\"\${zev_list}\")\n"
        "else()\n"
        "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()

# Run by CTest: lists the binary's suites and writes their add_tests to `list`: small suites side by side in one
# test, `A+B+C` (`--gtest_filter=A.*:B.*:C.*`), until it holds ZEV_SUITE_GROUP_TESTS tests or its name would pass
# ZEV_SUITE_GROUP_NAME characters; a suite of that many tests or more, a sharded one and a disabled one in a test of
# its own.
set(ZEV_SUITE_GROUP_TESTS 24)
set(ZEV_SUITE_GROUP_NAME 80)
function(zev_write_suite_tests binary working_dir list labels shards homes)
    execute_process(COMMAND "${binary}" --gtest_list_tests WORKING_DIRECTORY "${working_dir}" TIMEOUT 60
        OUTPUT_VARIABLE output RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Listing the tests of ${binary} failed (${result}):\n${output}")
    endif()
    # A suite's line is its name and a dot (a typed suite's adds `  # TypeParam = ...`); its tests are indented
    # under it.
    set(suites "")
    set(suite "")
    string(REPLACE "\n" ";" lines "${output}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([A-Za-z0-9_/]+)\\.( .*)?$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
            set("tests_of_${suite}" 0)
        elseif(NOT suite STREQUAL "" AND line MATCHES "^  [^ ]")
            math(EXPR "tests_of_${suite}" "${tests_of_${suite}} + 1")
        endif()
    endforeach()
    set(text "")
    set(group "")
    set(group_tests 0)
    foreach(suite IN LISTS suites)
        set(count 1)
        list(FIND shards "${suite}" at)
        if(at GREATER_EQUAL 0)
            math(EXPR at "${at} + 1")
            list(GET shards ${at} count)
        endif()
        if(count EQUAL 1 AND NOT suite MATCHES "^DISABLED_" AND "${tests_of_${suite}}" LESS ZEV_SUITE_GROUP_TESTS)
            # CTest pads every test's line to its longest name.
            string(JOIN "+" name ${group} "${suite}")
            string(LENGTH "${name}" length)
            if(length GREATER ZEV_SUITE_GROUP_NAME)
                zev_close_suite_group()
            endif()
            list(APPEND group "${suite}")
            math(EXPR group_tests "${group_tests} + ${tests_of_${suite}}")
            if(group_tests GREATER_EQUAL ZEV_SUITE_GROUP_TESTS)
                zev_close_suite_group()
            endif()
        else()
            zev_suite_test(text "${suite}" ${count} "${binary}" "${working_dir}" "${labels}" "${homes}")
        endif()
    endforeach()
    zev_close_suite_group()
    file(WRITE "${list}" "${text}")
endfunction()

# In zev_write_suite_tests: the open group's test, if it holds a suite, and a new group.
macro(zev_close_suite_group)
    if(NOT group STREQUAL "")
        zev_suite_test(text "${group}" 1 "${binary}" "${working_dir}" "${labels}" "${homes}")
    endif()
    set(group "")
    set(group_tests 0)
endmacro()

# Appends to `out` the add_test of `suites` (one suite when it is sharded into `count` tests, or disabled).
function(zev_suite_test out suites count binary working_dir labels homes)
    # A test whose every test skipped passes nothing and lists only skips: CTest reports it as not run. Any
    # failure, or a sanitizer's report at exit, follows the list, so such a run does not match.
    set(skipped [=["\\[  PASSED  \\] 0 tests\\.\n\\[  SKIPPED \\] [^\n]*\n(\\[  SKIPPED \\] [^\n]*\n)*$"]=])
    list(JOIN suites "+" name)
    list(TRANSFORM suites APPEND ".*")
    list(JOIN suites ":" filter)
    set(disabled "")
    set(also_disabled "")
    if(name MATCHES "^DISABLED_(.*)$")
        set(name "${CMAKE_MATCH_1}")
        set(disabled " DISABLED TRUE")
        set(also_disabled " --gtest_also_run_disabled_tests")
    endif()
    set(label_property "")
    if(labels)
        set(label_property " LABELS ${labels}")
    endif()
    set(names "${name}")
    if(NOT count EQUAL 1)
        set(names "")
        foreach(index RANGE 1 ${count})
            list(APPEND names "${name}/shard-${index}-of-${count}")
        endforeach()
    endif()
    set(text "${${out}}")
    set(index 0)
    foreach(test IN LISTS names)
        set(environment "")
        if(NOT count EQUAL 1)
            set(environment " ENVIRONMENT [==[GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}]==]")
        endif()
        zev_test_home(home "${homes}" "${test}")
        string(APPEND text
            "add_test([==[${test}]==] bash [==[${working_dir}/scripts/in_test_home.sh]==] [==[${home}]==]"
            " [==[${binary}]==] [==[--gtest_filter=${filter}]==]${also_disabled})\n"
            "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${working_dir}]==]"
            " SKIP_REGULAR_EXPRESSION ${skipped}${label_property}${environment}${disabled}"
            " FIXTURES_REQUIRED real_home)\n")
        math(EXPR index "${index} + 1")
    endforeach()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The home folder of test `name` under `homes`: its name with every character but letters, digits, ".", "-" and "_"
# made "_".
function(zev_test_home out homes name)
    string(REGEX REPLACE "[^A-Za-z0-9._-]" "_" folder "${name}")
    set(${out} "${homes}/${folder}" PARENT_SCOPE)
endfunction()

# A CTest test run in a home of its own, emptied before it starts (scripts/in_test_home.sh: HOME, the XDG folders and
# the data root ZEV_DATA_ROOT under ZEV_TEST_HOMES/<name>), after the real home's record and before its check:
#   zev_add_test(NAME <name> COMMAND <program or target> [args...] [WORKING_DIRECTORY dir])
# Every test of the build is added through it or zev_test_suites; `real_home.check` fails when a test wrote into the
# user's home all the same.
function(zev_add_test)
    cmake_parse_arguments(ARG "" "NAME;WORKING_DIRECTORY" "COMMAND" ${ARGN})
    list(POP_FRONT ARG_COMMAND program)
    if(TARGET ${program})
        set(program "$<TARGET_FILE:${program}>")
    endif()
    zev_test_home(home "${ZEV_TEST_HOMES}" "${ARG_NAME}")
    set(directory "")
    if(ARG_WORKING_DIRECTORY)
        set(directory WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}")
    endif()
    add_test(NAME ${ARG_NAME} COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/in_test_home.sh ${home} ${program}
        ${ARG_COMMAND} ${directory})
    set_tests_properties(${ARG_NAME} PROPERTIES FIXTURES_REQUIRED real_home)
endfunction()
