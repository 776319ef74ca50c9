# Runs the data writer as part of the build, so tests and the program read real local data files.
#   zev_write_data(<target> SOURCE <folder> OUTPUT <folder> [SETTINGS <packaged folder>])
function(zev_write_data target)
    cmake_parse_arguments(ARG "" "SOURCE;OUTPUT;SETTINGS" "" ${ARGN})
    if(NOT ARG_SOURCE OR NOT ARG_OUTPUT)
        message(FATAL_ERROR "zev_write_data(${target}) needs SOURCE and OUTPUT")
    endif()
    if(NOT ARG_SETTINGS)
        set(ARG_SETTINGS ${PROJECT_SOURCE_DIR}/res)
    endif()
    file(GLOB inputs CONFIGURE_DEPENDS ${ARG_SOURCE}/*.json)
    set(outputs)
    foreach(input IN LISTS inputs)
        get_filename_component(name ${input} NAME_WE)
        list(APPEND outputs ${ARG_OUTPUT}/${name})
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND zev_datawriter ${ARG_SOURCE} ${ARG_OUTPUT} --settings ${ARG_SETTINGS}
        DEPENDS zev_datawriter ${inputs} ${ARG_SETTINGS}/config/localconfig.json
        COMMENT "Writing the local data files from ${ARG_SOURCE}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
