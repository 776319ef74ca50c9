# Runs the resource packer as part of the build, so tests and the program read real packs.
#   zev_pack_resources(<target> SOURCE <folder> OUTPUT <folder> [MANIFEST <name>] [CHECK_ASSETS [TABLES <folder>]]
#                      [SHIP <streaming folder> VERSION <install version>])
# <target> is a custom target built by default; make the users of the packs depend on it.
# OUTPUT belongs to the packer: it must lie in the build tree, and each run empties it first so
# that a bundle removed from the sources leaves no stale pack behind.
# MANIFEST names the manifest pack's file (default "Linux", the platform folder).
# SHIP also zips the packs into the shipped packs "<VERSION>-N.zip" with their "localFiles.txt", as
# an install carries them in its streaming folder (emptied first, like OUTPUT).
# CHECK_ASSETS fails the build when a template names an asset that the packs do not ship; with
# TABLES, also when an asset cell of the folder's *.csv tables does.
function(zev_pack_resources target)
    cmake_parse_arguments(ARG "CHECK_ASSETS" "SOURCE;OUTPUT;MANIFEST;SHIP;VERSION;TABLES" "" ${ARGN})
    if(NOT ARG_SOURCE OR NOT ARG_OUTPUT)
        message(FATAL_ERROR "zev_pack_resources(${target}) needs SOURCE and OUTPUT")
    endif()
    if(NOT ARG_MANIFEST)
        set(ARG_MANIFEST Linux)
    endif()
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${ARG_OUTPUT}" NORMALIZE output_in_build)
    if(NOT output_in_build)
        message(FATAL_ERROR "zev_pack_resources(${target}): OUTPUT ${ARG_OUTPUT} is not inside ${CMAKE_BINARY_DIR}")
    endif()
    set(check)
    if(ARG_CHECK_ASSETS)
        set(check --check-assets)
        if(ARG_TABLES)
            list(APPEND check --tables ${ARG_TABLES})
        endif()
    endif()
    set(ship_args)
    set(ship_clear)
    if(ARG_SHIP)
        if(NOT ARG_VERSION)
            message(FATAL_ERROR "zev_pack_resources(${target}): SHIP needs VERSION")
        endif()
        set(ship_args --ship ${ARG_SHIP} --version ${ARG_VERSION})
        set(ship_clear COMMAND ${CMAKE_COMMAND} -E rm -rf ${ARG_SHIP})
    endif()
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARG_SOURCE}/*)
    if(ARG_TABLES)
        file(GLOB table_inputs CONFIGURE_DEPENDS ${ARG_TABLES}/*.csv)
        list(APPEND inputs ${table_inputs})
    endif()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${ARG_OUTPUT}
        ${ship_clear}
        COMMAND zev_packer ${ARG_SOURCE} ${ARG_OUTPUT} --manifest ${ARG_MANIFEST} ${check} ${ship_args}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS zev_packer ${inputs}
        COMMENT "Packing resources from ${ARG_SOURCE}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${stamp})
endfunction()
