# One static library per src/ folder; its *_test.cpp files make one test binary registered with CTest.
#   zev_library(<name> [SELF_REGISTERING] [THREADED] [UNITY_TESTS] [UNITY_SOURCES] [SOURCE_BATCH n] [UNSCALED_BATCH]
#               [ON_DEMAND] [TEST_BATCH n] [DEPS libs...] [TEST_DEPS libs...])
# DEPS are every library the code uses. SELF_REGISTERING marks a library whose objects register
# classes by name at start-up: every executable keeps such a library whole (zev_keep_self_registering).
# THREADED labels the library's tests "threaded", so the ThreadSanitizer build runs them. UNITY_TESTS compiles
# its test files in batches of ZEV_TEST_UNITY_BATCH, or TEST_BATCH where given (zev_unity; their file-local names
# must not clash).
# UNITY_SOURCES does the same for the library's own files, in batches of SOURCE_BATCH (ZEV_SOURCE_UNITY_BATCH
# unless given) times ZEV_SOURCE_BATCH_SCALE, so their file-local names must not clash either: most of a batch's
# compile is the headers its files share. UNSCALED_BATCH keeps SOURCE_BATCH as it is, for a library whose files
# each compile much code of their own (message tables, operations), where a larger batch saves little and takes
# gigabytes more at its peak. ON_DEMAND marks a library whose code runs when a tap or a reply asks for it, never in
# a frame's loop (windows, scripts' bindings): an optimised build compiles it at ZEV_ON_DEMAND_OPT, a quarter cheaper
# to compile than -O2, for a few percent on its benchmarks.
function(zev_library name)
    cmake_parse_arguments(ARG "SELF_REGISTERING;THREADED;UNITY_TESTS;UNITY_SOURCES;UNSCALED_BATCH;ON_DEMAND"
        "SOURCE_BATCH;TEST_BATCH"
        "DEPS;TEST_DEPS" ${ARGN})
    file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(sources ${all_sources})
    list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
    set(tests ${all_sources})
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

    set(target zev_${name})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_UNITY_SOURCES)
        if(NOT DEFINED ARG_SOURCE_BATCH)
            set(ARG_SOURCE_BATCH ${ZEV_SOURCE_UNITY_BATCH})
        endif()
        if(NOT ARG_UNSCALED_BATCH OR ZEV_ANALYSIS_BATCHES)
            math(EXPR ARG_SOURCE_BATCH "${ARG_SOURCE_BATCH} * ${ZEV_SOURCE_BATCH_SCALE}")
        endif()
        zev_unity(${target} ${ARG_SOURCE_BATCH})
    endif()
    if(ARG_SELF_REGISTERING)
        zev_self_registering(${target})
    endif()
    if(ARG_ON_DEMAND)
        set_property(TARGET ${target} PROPERTY ZEV_ON_DEMAND ON)
        if(CMAKE_BUILD_TYPE STREQUAL "Release")
            target_compile_options(${target} PRIVATE ${ZEV_ON_DEMAND_OPT})
        endif()
    endif()

    if(ZEV_BUILD_TESTS AND tests)
        add_executable(${target}_tests ${tests})
        target_link_libraries(${target}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gtest_main GTest::gmock)
        zev_test_program(${target}_tests)
        if(ARG_UNITY_TESTS)
            if(NOT DEFINED ARG_TEST_BATCH OR ZEV_ANALYSIS_BATCHES)
                set(ARG_TEST_BATCH ${ZEV_TEST_UNITY_BATCH})
            endif()
            zev_unity(${target}_tests ${ARG_TEST_BATCH})
        endif()
        set(threaded "")
        if(ARG_THREADED)
            set(threaded THREADED)
        endif()
        zev_test_suites(${target}_tests ${threaded})
    endif()
    zev_link_check(${target})
endfunction()

# A test binary's own files: GoogleTest, gmock and the standard headers they share come precompiled, once for
# every test binary (one header for each cost each five seconds), and its test bodies, which run once, are
# compiled without optimisation (a third of a test file's compile time is spent optimising them); the code they
# test keeps its own flags.
function(zev_test_program target)
    if(NOT TARGET zev_test_headers)
        # Only the holder of the precompiled header, with the test binaries' flags; it compiles one empty file.
        # It also brings the tree paths' declarations, which zev_tree_paths otherwise includes before every file:
        # an include before it would leave the precompiled header unused.
        add_library(zev_test_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_headers.cpp)
        target_link_libraries(zev_test_headers PRIVATE GTest::gtest GTest::gmock zev_tree_paths)
        target_precompile_headers(zev_test_headers PRIVATE <testing/tree_paths.h> <gtest/gtest.h> <gmock/gmock.h>
            <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <string>
            <string_view> <unordered_map> <utility> <vector>)
        zev_test_flags(zev_test_headers)
    endif()
    target_precompile_headers(${target} REUSE_FROM zev_test_headers)
    zev_test_flags(${target})
endfunction()

function(zev_test_flags target)
    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()

# Compiles a target's files in batches of the given size, one translation unit each: a test file repeats the
# instantiations and inline code of the fixture and protocol headers it includes, most of its compile time,
# and a batch shares them. Off where each file needs its own compile command (ZEV_UNITY off: the tidy preset).
# The batches are written here rather than by CMake's UNITY_BUILD, whose batch files name each file by its
# absolute path: their text, and so their compiler cache key, would differ in a clone at another path. Ours
# name each file relative to the source root (on the quote include path), which the cache rewrites like any
# other path under CCACHE_BASEDIR. Written once the target's folder is read, so that per-file properties set
# after the target (a definition for one file) keep that file out of the batches, as UNITY_BUILD does.
function(zev_unity target batch)
    if(ZEV_UNITY)
        # The arguments of a deferred call are read when it runs: the values go in now.
        cmake_language(EVAL CODE "cmake_language(DEFER CALL zev_unity_batches [[${target}]] [[${batch}]])")
        # g++ takes every file of a batch but the first for a header, where a type in an anonymous namespace
        # would be a fault; in a source file it is not. (clang has no such warning, and warns of the flag.)
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
endfunction()

function(zev_unity_batches target batch)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(batched "")
    set(lines "")
    set(index 0)
    set(batch_files "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
        if(NOT path MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_tree)
        set(alone ON)
        if(in_tree)
            set(alone OFF)
        endif()
        foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                SKIP_UNITY_BUILD_INCLUSION GENERATED HEADER_FILE_ONLY)
            get_source_file_property(value ${path} ${property})
            if(value)
                set(alone ON)
            endif()
        endforeach()
        if(alone)
            continue()
        endif()
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
        list(APPEND batched ${path})
        string(APPEND lines "#include \"${relative}\"\n")
        list(LENGTH batched count)
        math(EXPR full "${count} % ${batch}")
        if(full EQUAL 0)
            zev_unity_write(${target} ${index} "${lines}" batch_files)
            math(EXPR index "${index} + 1")
            set(lines "")
        endif()
    endforeach()
    if(lines)
        zev_unity_write(${target} ${index} "${lines}" batch_files)
    endif()
    if(batched)
        set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${batch_files})
        target_compile_options(${target} PRIVATE "-iquote${PROJECT_SOURCE_DIR}")
    endif()
endfunction()

# Writes one batch; an unchanged batch keeps its time stamp, so configuring again rebuilds nothing.
function(zev_unity_write target index lines out)
    set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_unity/batch_${index}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "// One translation unit of ${target}'s files.\n${lines}")
    set(${out} ${${out}} ${file} PARENT_SCOPE)
endfunction()

# In the test build, the library kept whole with nothing but what it declares: a dependency it uses
# and leaves out is an undefined reference here, whatever its tests or programs happen to link.
function(zev_link_check target)
    if(ZEV_BUILD_TESTS)
        add_executable(${target}_link_check ${PROJECT_SOURCE_DIR}/cmake/link_check.cpp)
        target_link_libraries(${target}_link_check PRIVATE ${target})
        # Only the link matters: no debug information kept on disk.
        target_link_options(${target}_link_check PRIVATE LINKER:--strip-all)
        set_property(TARGET ${target}_link_check PROPERTY ZEV_KEEP_WHOLE ${target})
        # Never run: once linked, emptied, so the checks do not hold gigabytes of disk. An empty file
        # newer than its inputs still counts as built.
        add_custom_command(TARGET ${target}_link_check POST_BUILD
            COMMAND truncate -s 0 $<TARGET_FILE:${target}_link_check> VERBATIM)
    endif()
endfunction()

# Marks a static library whose self-registering objects the linker would otherwise drop.
function(zev_self_registering target)
    set_property(TARGET ${target} PROPERTY ZEV_SELF_REGISTERING ON)
endfunction()

# The libraries a target links, directly and through its dependencies, that this project builds.
function(zev_link_closure target out)
    set(seen "")
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        get_target_property(kind ${current} TYPE)
        if(kind STREQUAL "EXECUTABLE")
            get_target_property(deps ${current} LINK_LIBRARIES)
        else()
            get_target_property(deps ${current} INTERFACE_LINK_LIBRARIES)
        endif()
        foreach(dep IN LISTS deps)
            # A static library's private dependencies read $<LINK_ONLY:lib>.
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
            if(NOT TARGET ${dep})
                continue()
            endif()
            get_target_property(aliased ${dep} ALIASED_TARGET)
            if(aliased)
                set(dep ${aliased})
            endif()
            get_target_property(imported ${dep} IMPORTED)
            if(NOT imported)
                list(APPEND pending ${dep})
            endif()
        endforeach()
    endwhile()
    list(REMOVE_AT seen 0)
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Every executable of the build keeps each self-registering library of its link closure whole, once:
# the archives come whole before the objects, so their later places on the link line (CMake repeats
# a static library where the order asks for it) add nothing and define nothing twice. Called once,
# after every target is defined.
function(zev_keep_self_registering)
    set(dirs ${PROJECT_SOURCE_DIR})
    while(dirs)
        list(POP_FRONT dirs dir)
        get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
        list(APPEND dirs ${children})
        get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(kind ${target} TYPE)
            if(NOT kind STREQUAL "EXECUTABLE")
                continue()
            endif()
            zev_link_closure(${target} closure)
            get_target_property(keep ${target} ZEV_KEEP_WHOLE)
            set(archives "")
            foreach(lib IN LISTS closure)
                get_target_property(self_registering ${lib} ZEV_SELF_REGISTERING)
                if(self_registering OR lib IN_LIST keep)
                    list(APPEND archives "$<TARGET_FILE:${lib}>")
                endif()
            endforeach()
            if(archives)
                list(JOIN archives " " archive_line)
                target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive ${archive_line} -Wl,--no-whole-archive")
            endif()
        endforeach()
    endwhile()
endfunction()
