# Data paths of tests and benchmarks: zev_tree_paths(<target> NAME path [NAME path ...]) defines each
# NAME as a call that returns the path (const char*), resolved against the tree's root at run time.
# An absolute path in a compile definition would make every object of the target depend on where the
# tree sits, so a fresh clone could not reuse a single one from the compiler cache.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tree_paths.cpp.in ${PROJECT_BINARY_DIR}/tree_paths.cpp @ONLY)
add_library(zev_tree_paths STATIC ${PROJECT_BINARY_DIR}/tree_paths.cpp)
target_include_directories(zev_tree_paths PUBLIC ${PROJECT_SOURCE_DIR}/src)

function(zev_tree_paths target)
    set(args ${ARGN})
    set(definitions)
    while(args)
        list(POP_FRONT args name path)
        cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE in_build)
        if(in_build)
            file(RELATIVE_PATH relative "${PROJECT_BINARY_DIR}" "${path}")
            list(APPEND definitions "${name}=::ZevBuildTreePath(\"${relative}\")")
        else()
            file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
            list(APPEND definitions "${name}=::ZevSourceTreePath(\"${relative}\")")
        endif()
    endwhile()
    target_compile_definitions(${target} PRIVATE ${definitions})
    # Found through the include path, so the command line names no absolute path either. A test binary's
    # precompiled header brings it instead (zev_test_program), where the preset has precompiled headers.
    set(precompiled "$<AND:$<BOOL:$<TARGET_PROPERTY:PRECOMPILE_HEADERS_REUSE_FROM>>,$<NOT:$<BOOL:$<TARGET_PROPERTY:DISABLE_PRECOMPILE_HEADERS>>>>")
    target_compile_options(${target} PRIVATE "$<$<NOT:${precompiled}>:SHELL:-include testing/tree_paths.h>")
    target_link_libraries(${target} PRIVATE zev_tree_paths)
endfunction()
