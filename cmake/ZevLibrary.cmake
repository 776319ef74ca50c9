# One static library per src/ folder; its *_test.cpp files make one test binary registered with CTest.
#   zev_library(<name> [DEPS libs...] [TEST_DEPS libs...] [WHOLE_ARCHIVE libs...])
# WHOLE_ARCHIVE lists libraries whose self-registering object files must be kept in the test binary.
function(zev_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;TEST_DEPS;WHOLE_ARCHIVE" ${ARGN})
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(sources ${all_sources})
    list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
    set(tests ${all_sources})
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

    set(target zev_${name})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})

    if(ZEV_BUILD_TESTS AND tests)
        add_executable(${target}_tests ${tests})
        target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
        zev_keep_whole(${target}_tests ${target} ${ARG_WHOLE_ARCHIVE})
        gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    endif()
endfunction()

# Self-registering classes in static libraries are dropped by the linker unless their objects are kept.
function(zev_keep_whole target)
    foreach(lib IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
    endforeach()
endfunction()
