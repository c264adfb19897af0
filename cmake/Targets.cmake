# Targets made from whole folders: adding a file needs no change here.

# lumigrid_sources(<variable> <pattern>... [EXCEPT <file>...]) gathers files, sub-folders included.
function(lumigrid_sources variable)
    cmake_parse_arguments(arg "" "" "EXCEPT" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${arg_UNPARSED_ARGUMENTS})
    list(REMOVE_ITEM files "" ${arg_EXCEPT})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# A library without sources only passes on its include folder and what it links.
function(lumigrid_library name)
    cmake_parse_arguments(arg "" "INCLUDE" "SOURCES;LINK" ${ARGN})
    if(arg_SOURCES)
        add_library(${name} STATIC ${arg_SOURCES})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    if(arg_INCLUDE)
        target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/${arg_INCLUDE})
    endif()
    target_link_libraries(${name} ${scope} ${arg_LINK})
endfunction()

function(lumigrid_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINK" ${ARGN})
    if(arg_SOURCES)
        add_executable(${name} ${arg_SOURCES})
        target_link_libraries(${name} PRIVATE ${arg_LINK})
    endif()
endfunction()
