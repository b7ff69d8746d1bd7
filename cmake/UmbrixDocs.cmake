# The reference: Doxygen renders the doc comments of the public headers into docs/html in
# the build tree (target "docs", part of the default build when doxygen is installed).
set(UMBRIX_PUBLIC_HEADERS
    ${PROJECT_SOURCE_DIR}/vecmath/vecmath.h
    ${PROJECT_SOURCE_DIR}/polyk/polyk.h
    ${PROJECT_SOURCE_DIR}/polyk/polyk_dedup.h
    ${PROJECT_SOURCE_DIR}/tiller/tiller.h
    ${PROJECT_SOURCE_DIR}/tackle/tackle.h
    ${PROJECT_SOURCE_DIR}/wren/wren.h)
set(UMBRIX_DOCS_DIR ${PROJECT_BINARY_DIR}/docs)
# The front page (USE_MDFILE_AS_MAINPAGE) is shown only when it is among the inputs too.
list(JOIN UMBRIX_PUBLIC_HEADERS " " UMBRIX_DOCS_INPUT)
string(APPEND UMBRIX_DOCS_INPUT " ${PROJECT_SOURCE_DIR}/docs/reference-main.md")
set(UMBRIX_DOXYFILE ${UMBRIX_DOCS_DIR}/Doxyfile)
configure_file(${PROJECT_SOURCE_DIR}/docs/Doxyfile.in ${UMBRIX_DOXYFILE} @ONLY)

# The guide goes into the development package as it is: Markdown pages and their pictures.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${UMBRIX_DOC_INSTALL_DIR}/guide
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png")
# The guide's first program, to build against the installed libraries.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/getting-started
        DESTINATION ${UMBRIX_DOC_INSTALL_DIR}/examples)

find_program(DOXYGEN_EXECUTABLE doxygen)
if(NOT DOXYGEN_EXECUTABLE)
    message(STATUS "doxygen not found: the reference is not built")
    return()
endif()
add_custom_command(OUTPUT ${UMBRIX_DOCS_DIR}/html/index.html
    COMMAND ${DOXYGEN_EXECUTABLE} ${UMBRIX_DOXYFILE}
    DEPENDS ${UMBRIX_PUBLIC_HEADERS} ${PROJECT_SOURCE_DIR}/docs/Doxyfile.in
            ${PROJECT_SOURCE_DIR}/docs/reference-main.md
    COMMENT "Writing the reference into ${UMBRIX_DOCS_DIR}/html")
add_custom_target(docs ALL DEPENDS ${UMBRIX_DOCS_DIR}/html/index.html)

install(DIRECTORY ${UMBRIX_DOCS_DIR}/html/ DESTINATION ${UMBRIX_DOC_INSTALL_DIR}/reference
        COMPONENT dev)
