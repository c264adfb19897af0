# Packs content/ into <build>/content. Each step runs again only when its tool or its inputs change.
add_custom_target(content ALL)

# lumigrid_content_step(<name> TOOL <target> ARGUMENTS <argument>... INPUTS <pattern>...)
function(lumigrid_content_step name)
    cmake_parse_arguments(arg "" "TOOL" "ARGUMENTS;INPUTS" ${ARGN})
    if(NOT TARGET ${arg_TOOL})
        return()
    endif()
    set(inputs "")
    if(arg_INPUTS)
        lumigrid_sources(inputs ${arg_INPUTS})
    endif()
    # The list of inputs is an input too, so that removing a file is noticed.
    set(stamp ${PROJECT_BINARY_DIR}/stamps/${name})
    file(CONFIGURE OUTPUT ${stamp}.inputs CONTENT "${inputs}")
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${arg_TOOL} ${arg_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${arg_TOOL} ${inputs} ${stamp}.inputs
        COMMENT "Packing ${name}" VERBATIM)
    add_custom_target(content-${name} DEPENDS ${stamp})
    add_dependencies(content content-${name})
endfunction()

set(packed ${PROJECT_BINARY_DIR}/content)
lumigrid_content_step(sound TOOL lumigrid-synth ARGUMENTS ${packed}/sound)
lumigrid_content_step(assets TOOL lumigrid-pack ARGUMENTS assets ${PROJECT_SOURCE_DIR} ${packed}
    INPUTS content/art/* content/scene/* content/screens/* content/CustomSubCategoryOrderDB/* package-lock.json)
lumigrid_content_step(languages TOOL lumigrid-pack ARGUMENTS languages ${PROJECT_SOURCE_DIR} ${packed}
    INPUTS content/languages/* content/art/pictures.txt)

# What the code asks of the screens (templates, node names) and of the English texts (keys), checked at every build
# that changes one of them, so that a slip fails the build with its file and line.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
lumigrid_sources(screen_check_inputs src/*.h src/*.cpp content/screens/* content/languages/en/interface/*)
set(screen_check_stamp ${PROJECT_BINARY_DIR}/stamps/screens-checked)
add_custom_command(OUTPUT ${screen_check_stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/check-screens ${PROJECT_SOURCE_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${screen_check_stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/scripts/check-screens ${screen_check_inputs}
    COMMENT "Checking what the code asks of the screens and texts" VERBATIM)
add_custom_target(check-screens ALL DEPENDS ${screen_check_stamp})
