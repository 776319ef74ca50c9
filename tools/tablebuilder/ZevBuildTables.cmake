# Runs the table builder as part of the build, so tests and the program read a real table root.
#   zev_build_tables(<target> SOURCE <folder> OUTPUT <file> [SETTINGS <packaged folder>] [CHECK_READERS])
# <target> is a custom target built by default; make the users of the root depend on it.
# SETTINGS is the folder whose config/localconfig.json holds the pass phrase (default: res/).
# CHECK_READERS fails the build when a table or column that the client's readers ask for is missing.
function(zev_build_tables target)
    cmake_parse_arguments(ARG "CHECK_READERS" "SOURCE;OUTPUT;SETTINGS" "" ${ARGN})
    if(NOT ARG_SOURCE OR NOT ARG_OUTPUT)
        message(FATAL_ERROR "zev_build_tables(${target}) needs SOURCE and OUTPUT")
    endif()
    if(NOT ARG_SETTINGS)
        set(ARG_SETTINGS ${PROJECT_SOURCE_DIR}/res)
    endif()
    set(check)
    if(ARG_CHECK_READERS)
        set(check --check-readers)
    endif()
    file(GLOB inputs CONFIGURE_DEPENDS ${ARG_SOURCE}/*.csv ${ARG_SOURCE}/*.json)
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND zev_tablebuilder ${ARG_SOURCE} ${ARG_OUTPUT} --settings ${ARG_SETTINGS} ${check}
        DEPENDS zev_tablebuilder ${inputs} ${ARG_SETTINGS}/config/localconfig.json
        COMMENT "Building the table root from ${ARG_SOURCE}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${ARG_OUTPUT})
endfunction()
