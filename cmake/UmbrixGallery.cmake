# The examples' gallery table (examples/gallery.txt, one example a line: name | program | title |
# arguments | ignored rectangle | description), read for the build: the web index shows it and the
# Windows zip packs its programs.
include_guard(GLOBAL)

# umbrix_read_gallery(<prefix>): <prefix>_NAMES lists the examples' names; for each name N,
# <prefix>_PROGRAM_N is its program's path in the tree (app/umbrix, examples/.../first, ...) and
# <prefix>_DESCRIPTION_N its line (a semicolon in it written as &#59;).
function(umbrix_read_gallery prefix)
    set(table ${PROJECT_SOURCE_DIR}/examples/gallery.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(READ ${table} text)
    # One list entry per line; semicolons (CMake's list separator) are kept apart until a line is read.
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(names "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*(#|$)")
            continue()
        endif()
        if(NOT line MATCHES "^([^|]+)\\|([^|]+)\\|[^|]*\\|[^|]*\\|[^|]*\\|(.+)$")
            message(FATAL_ERROR "examples/gallery.txt: not an example's line: ${line}")
        endif()
        string(STRIP "${CMAKE_MATCH_1}" name)
        string(STRIP "${CMAKE_MATCH_2}" program)
        string(STRIP "${CMAKE_MATCH_3}" description)
        string(REPLACE "<semicolon>" "&#59;" description "${description}")
        list(APPEND names ${name})
        set(${prefix}_PROGRAM_${name} ${program} PARENT_SCOPE)
        set(${prefix}_DESCRIPTION_${name} "${description}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_NAMES ${names} PARENT_SCOPE)
endfunction()
