# The Wayland host joins the wren library when its packages are present; X11 stays the host every
# build requires. Adds to wren_host_sources, wren_host_deps and wren_host_definitions, and sets
# UMBRIX_WAYLAND_HOST (ON when built) for the tests, the package files and the programs.
option(WREN_HOST_WAYLAND "Build wren's Wayland host when its packages are present" ON)
set(UMBRIX_WAYLAND_HOST OFF)
set(UMBRIX_WAYLAND_PKG_MODULES wayland-client wayland-egl wayland-cursor egl xkbcommon libdecor-0)

if(WREN_HOST_WAYLAND AND NOT EMSCRIPTEN AND NOT WIN32)
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
        pkg_check_modules(WREN_WAYLAND QUIET IMPORTED_TARGET GLOBAL ${UMBRIX_WAYLAND_PKG_MODULES})
        pkg_get_variable(WREN_WAYLAND_SCANNER wayland-scanner wayland_scanner)
        pkg_get_variable(WREN_WAYLAND_PROTOCOLS wayland-protocols pkgdatadir)
    endif()
    if(WREN_WAYLAND_FOUND AND WREN_WAYLAND_SCANNER AND WREN_WAYLAND_PROTOCOLS)
        set(UMBRIX_WAYLAND_HOST ON)
    else()
        message(STATUS "Wayland packages not found: the Wayland host is not built")
    endif()
endif()
set(UMBRIX_WAYLAND_HOST ${UMBRIX_WAYLAND_HOST} PARENT_SCOPE)
list(JOIN UMBRIX_WAYLAND_PKG_MODULES " " UMBRIX_WAYLAND_PKG_LIST)
set(UMBRIX_WAYLAND_PKG_LIST "${UMBRIX_WAYLAND_PKG_LIST}" PARENT_SCOPE)

if(UMBRIX_WAYLAND_HOST)
    # Protocol code, generated from the XML files of wayland-protocols.
    set(protocol_dir ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
    file(MAKE_DIRECTORY ${protocol_dir})
    foreach(protocol stable/xdg-shell/xdg-shell
                     unstable/xdg-decoration/xdg-decoration-unstable-v1)
        get_filename_component(name ${protocol} NAME)
        set(xml ${WREN_WAYLAND_PROTOCOLS}/${protocol}.xml)
        add_custom_command(
            OUTPUT ${protocol_dir}/${name}-client.h ${protocol_dir}/${name}.c
            COMMAND ${WREN_WAYLAND_SCANNER} client-header ${xml} ${protocol_dir}/${name}-client.h
            COMMAND ${WREN_WAYLAND_SCANNER} private-code ${xml} ${protocol_dir}/${name}.c
            DEPENDS ${xml}
            COMMENT "Generating Wayland protocol code for ${name}")
        list(APPEND protocol_sources ${protocol_dir}/${name}.c)
        list(APPEND wren_host_sources ${protocol_dir}/${name}-client.h)
    endforeach()
    # Generated code is the scanner's, not ours: it builds without our warning flags.
    set_source_files_properties(${protocol_sources} PROPERTIES COMPILE_OPTIONS "-w")
    list(APPEND wren_host_sources ${protocol_sources})
    foreach(source key_repeat xkb_keyboard egl_context wayland_connection wayland_window
                   seat_input wayland_keys opaque_frame wayland_host_window wayland_host)
        list(APPEND wren_host_sources wayland/${source}.cpp)
    endforeach()
    list(APPEND wren_host_sources linux/program_directory.cpp linux/x_keysyms.cpp
                                  linux/xkb_key_names.cpp)
    list(APPEND wren_host_deps PkgConfig::WREN_WAYLAND)
    list(APPEND wren_host_definitions WREN_HAVE_WAYLAND)
endif()

# After the library target exists: where the generated headers are, and what programs and tests
# may ask of the build.
function(wren_wayland_finish target)
    if(UMBRIX_WAYLAND_HOST)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
    endif()
endfunction()
