# The Windows zip through CPack: `cpack -G ZIP` in the Windows build (./run windows) makes
# umbrix-windows.zip with one folder, umbrix-windows/, holding
#   bin/      the demo, the examples and the shadow lab as .exe files, with their shaders beside
#             them (statically linked: nothing else to install);
#   lib/, include/umbrix/, lib/cmake/Umbrix/, share/doc/umbrix-dev/
#             the static libraries, headers and CMake package for a learner's own MinGW-w64
#             build, the guide and the reference.
# The programs are the gallery's (the demo installs itself, app/CMakeLists.txt).
include(${CMAKE_CURRENT_LIST_DIR}/UmbrixGallery.cmake)
umbrix_read_gallery(gallery)
foreach(name IN LISTS gallery_NAMES)
    get_filename_component(program ${gallery_PROGRAM_${name}} NAME)
    if(TARGET ${program} AND NOT program STREQUAL "umbrix")
        install(TARGETS ${program} RUNTIME DESTINATION bin COMPONENT demo)
    endif()
endforeach()
if(TARGET hello-triangle)
    install(FILES ${PROJECT_SOURCE_DIR}/examples/hello-triangle/hello.vert
                  ${PROJECT_SOURCE_DIR}/examples/hello-triangle/hello.frag
            DESTINATION bin COMPONENT demo)
endif()
if(TARGET first)
    install(FILES ${PROJECT_SOURCE_DIR}/examples/getting-started/first.vert
                  ${PROJECT_SOURCE_DIR}/examples/getting-started/first.frag
            DESTINATION bin COMPONENT demo)
endif()

set(CPACK_PACKAGE_NAME umbrix)
set(CPACK_PACKAGE_VENDOR "Umbrix")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME umbrix-windows)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON) # the programs without their symbol tables
include(CPack)
