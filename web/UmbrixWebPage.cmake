# umbrix_add_web_page: turns an executable of an Emscripten build into a web page. Used by the
# project's own pages and installed with the web build's CMake package, so a program of one's
# own becomes a page the same way. The page template, style and script sit beside this file.
#
# umbrix_add_web_page(<target> [TITLE <text>] [SUMMARY <line>] [HINT <text>] [FILES <file>...]
#                     [SINGLE_FILE] [OUTPUT_DIRECTORY <dir>])
#   TITLE      the page's heading and its entry in the index (default: the target's name)
#   SUMMARY    the index's line about the page
#   HINT       a paragraph under the canvas
#   FILES      data files (shaders, ...) built into the program, in its virtual file system under
#              /<name>: the folder glutInit makes current (home()), so readFile and loadShaders
#              find them by their plain names
#   SINGLE_FILE one self-contained .html (program, WebAssembly and files inside) that opens from
#              the file system; without it the page is <name>.html beside <name>.js and
#              <name>.wasm, to be served by a web server. UMBRIX_WEB_SINGLE_FILE=ON makes every
#              page of the build a single file.
#   OUTPUT_DIRECTORY where the page goes (default: UMBRIX_WEB_OUTPUT)
# <name> is the target's OUTPUT_NAME, or its name. Every page declared in the build, in any
# folder and at any point, is listed in UMBRIX_WEB_OUTPUT/index.html, written once the whole
# project has been read.
include_guard(GLOBAL)

if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "umbrix_add_web_page needs an Emscripten build: configure with "
                        "emcmake cmake (or Emscripten's toolchain file)")
endif()

# Debian's Emscripten runs its JavaScript optimiser (in optimised links) with the acorn parser
# that Debian keeps in /usr/share/nodejs, where node looks only when NODE_PATH says so: programs
# linked from here on (in this folder and below, where Umbrix's targets are known) are linked so.
if(EXISTS /usr/share/nodejs/acorn AND NOT EXISTS ${EMSCRIPTEN_ROOT_PATH}/node_modules/acorn)
    foreach(language C CXX)
        if(NOT CMAKE_${language}_LINKER_LAUNCHER)
            set(CMAKE_${language}_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
        endif()
    endforeach()
endif()

set(UMBRIX_WEB_OUTPUT ${CMAKE_BINARY_DIR} CACHE PATH "Folder the web pages and their index go to")
option(UMBRIX_WEB_SINGLE_FILE "Make every web page one self-contained .html" OFF)

# Text for the template: &, < and > as HTML writes them.
function(_umbrix_web_html_text out text)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(umbrix_add_web_page target)
    # PARSE_ARGV keeps a semicolon inside a text as it is.
    cmake_parse_arguments(PARSE_ARGV 1 ARG "SINGLE_FILE" "TITLE;SUMMARY;HINT;OUTPUT_DIRECTORY"
                          "FILES")
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "umbrix_add_web_page(${target}): unknown arguments "
                            "${ARG_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT TARGET ${target})
        message(FATAL_ERROR "umbrix_add_web_page: no target named ${target} (declare it with "
                            "add_executable first)")
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
        message(FATAL_ERROR "umbrix_add_web_page: ${target} is not an executable")
    endif()
    get_target_property(name ${target} OUTPUT_NAME)
    if(NOT name)
        set(name ${target})
    endif()
    if(NOT ARG_TITLE)
        set(ARG_TITLE ${name})
    endif()
    if(NOT ARG_OUTPUT_DIRECTORY)
        set(ARG_OUTPUT_DIRECTORY ${UMBRIX_WEB_OUTPUT})
    endif()
    get_filename_component(folder ${ARG_OUTPUT_DIRECTORY} ABSOLUTE
                           BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    set(page ${folder}/${name}.html)
    get_property(pages GLOBAL PROPERTY UMBRIX_WEB_PAGES)
    if(page IN_LIST pages)
        message(FATAL_ERROR "umbrix_add_web_page(${target}): another page is already ${page}")
    endif()

    set(templates ${CMAKE_CURRENT_FUNCTION_LIST_DIR})

    # The runtime ends with the program (exit(), or the loop's end) and the page is told; the
    # page's Full screen button calls glutFullScreen.
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
    target_link_options(${target} PRIVATE
        -sENVIRONMENT=web
        -sALLOW_MEMORY_GROWTH=1
        -sEXIT_RUNTIME=1
        "-sEXPORTED_FUNCTIONS=[_main,_glutFullScreen]"
        "-sEXPORTED_RUNTIME_METHODS=[ccall]")
    set(depends "")
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        if(NOT EXISTS ${file})
            message(FATAL_ERROR "umbrix_add_web_page(${target}): no file ${file}")
        endif()
        get_filename_component(file_name ${file} NAME)
        target_link_options(${target} PRIVATE
                            "SHELL:--embed-file \"${file}@/${name}/${file_name}\"")
        list(APPEND depends ${file})
    endforeach()

    # The page, from the template; the style and script of every page are written into it, so a
    # served page loads in three requests (page, program's .js, .wasm).
    file(READ ${templates}/umbrix-pages.css UMBRIX_PAGE_STYLE)
    file(READ ${templates}/umbrix-page.js UMBRIX_PAGE_SCRIPT)
    set(PAGE_PROGRAM ${name})
    _umbrix_web_html_text(PAGE_TITLE "${ARG_TITLE}")
    _umbrix_web_html_text(PAGE_HINT "${ARG_HINT}")
    if(ARG_SINGLE_FILE OR UMBRIX_WEB_SINGLE_FILE)
        # Emscripten writes the page itself: the template with the program in place of
        # {{{ SCRIPT }}}, the WebAssembly inside it, the page kept as written (its minifier is an
        # external tool a plain Emscripten may lack). A page on its own links to no index.
        set(PAGE_HOME "Umbrix")
        set(PAGE_PROGRAM_SCRIPT "{{{ SCRIPT }}}")
        set(PAGE_WASM_FILE "") # inside the page: nothing to fetch early
        set(shell ${CMAKE_CURRENT_BINARY_DIR}/${target}-page-shell.html)
        configure_file(${templates}/page.html.in ${shell} @ONLY)
        set_target_properties(${target} PROPERTIES SUFFIX ".html")
        target_link_options(${target} PRIVATE -sSINGLE_FILE=1 -sMINIFY_HTML=0
                            "SHELL:--shell-file \"${shell}\"")
        list(APPEND depends ${shell})
    else()
        file(RELATIVE_PATH index ${folder} ${UMBRIX_WEB_OUTPUT}/index.html)
        set(PAGE_HOME "<a href=\"${index}\">Umbrix</a>")
        set(PAGE_PROGRAM_SCRIPT "<script async src=\"${name}.js\"></script>")
        set(PAGE_WASM_FILE "${name}.wasm")
        configure_file(${templates}/page.html.in ${page} @ONLY)
    endif()
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${depends})
    # (configure_file watches the template itself.)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${templates}/umbrix-pages.css
                 ${templates}/umbrix-page.js)

    # The index entry; the index is written after the last folder of the project.
    _umbrix_web_html_text(summary "${ARG_SUMMARY}")
    set_property(GLOBAL APPEND PROPERTY UMBRIX_WEB_PAGES ${page})
    set_property(GLOBAL PROPERTY UMBRIX_WEB_PAGE_TITLE_${page} "${PAGE_TITLE}")
    set_property(GLOBAL PROPERTY UMBRIX_WEB_PAGE_SUMMARY_${page} "${summary}")
    get_property(scheduled GLOBAL PROPERTY UMBRIX_WEB_INDEX_SCHEDULED)
    if(NOT scheduled)
        set_property(GLOBAL PROPERTY UMBRIX_WEB_INDEX_SCHEDULED TRUE)
        cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _umbrix_write_web_index)
    endif()
endfunction()

# umbrix_web_index(TITLE <text> [INTRO <text>]): the index's heading and the paragraph under it
# (default: the project's name, no paragraph).
function(umbrix_web_index)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "TITLE;INTRO" "")
    _umbrix_web_html_text(title "${ARG_TITLE}")
    _umbrix_web_html_text(intro "${ARG_INTRO}")
    set_property(GLOBAL PROPERTY UMBRIX_WEB_INDEX_TITLE "${title}")
    set_property(GLOBAL PROPERTY UMBRIX_WEB_INDEX_INTRO "${intro}")
endfunction()

# umbrix_web_index_gallery(<html>): a block the index shows between its paragraph and the list
# of pages (the project's gallery of examples, with its headings); none by default.
function(umbrix_web_index_gallery html)
    set_property(GLOBAL PROPERTY UMBRIX_WEB_INDEX_GALLERY "${html}")
endfunction()

function(_umbrix_write_web_index)
    get_property(UMBRIX_WEB_GALLERY GLOBAL PROPERTY UMBRIX_WEB_INDEX_GALLERY)
    get_property(UMBRIX_WEB_INDEX_TITLE GLOBAL PROPERTY UMBRIX_WEB_INDEX_TITLE)
    get_property(intro GLOBAL PROPERTY UMBRIX_WEB_INDEX_INTRO)
    if(NOT UMBRIX_WEB_INDEX_TITLE)
        _umbrix_web_html_text(UMBRIX_WEB_INDEX_TITLE "${CMAKE_PROJECT_NAME}")
    endif()
    set(UMBRIX_WEB_INDEX_INTRO "")
    if(intro)
        set(UMBRIX_WEB_INDEX_INTRO "<p>${intro}</p>\n")
    endif()
    set(UMBRIX_WEB_INDEX_ENTRIES "")
    get_property(pages GLOBAL PROPERTY UMBRIX_WEB_PAGES)
    foreach(page IN LISTS pages)
        get_property(title GLOBAL PROPERTY UMBRIX_WEB_PAGE_TITLE_${page})
        get_property(summary GLOBAL PROPERTY UMBRIX_WEB_PAGE_SUMMARY_${page})
        file(RELATIVE_PATH href ${UMBRIX_WEB_OUTPUT} ${page})
        set(entry "  <li><a href=\"${href}\">${title}</a>")
        if(summary)
            string(APPEND entry ": ${summary}")
        endif()
        string(APPEND UMBRIX_WEB_INDEX_ENTRIES "${entry}</li>\n")
    endforeach()
    file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/umbrix-pages.css UMBRIX_PAGE_STYLE)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/index.html.in ${UMBRIX_WEB_OUTPUT}/index.html
                   @ONLY)
endfunction()
