# Helpers that give every Umbrix module the same shape: a static library named after its folder,
# its public header beside its sources, strict warnings, installation and packaging. Every target
# built from the project's sources is made by one of these helpers, which set its warnings.

set(UMBRIX_SCRIPTS_DIR ${PROJECT_SOURCE_DIR}/scripts)

# OpenGL for every module: core-profile prototypes come straight from libGL (GLVND), no loader.
# In the browser build WebGL 2 stands in, behind a small compatibility layer (web/gl).
add_library(umbrix_gl INTERFACE)
if(EMSCRIPTEN)
    target_link_libraries(umbrix_gl INTERFACE umbrix_webgl) # defined at the end of this file
elseif(WIN32)
    # opengl32.dll exports OpenGL 1.1 only; the later functions come from a loader under their
    # usual names (wren/win32/gl, defined at the end of this file). With APIENTRY given,
    # glcorearb.h leaves out <windows.h>, whose near, far and small macros would break sources.
    target_link_libraries(umbrix_gl INTERFACE umbrix_wgl)
    target_compile_definitions(umbrix_gl INTERFACE APIENTRY=__stdcall)
else()
    target_link_libraries(umbrix_gl INTERFACE OpenGL::GL)
endif()
target_compile_definitions(umbrix_gl INTERFACE GL_GLEXT_PROTOTYPES)
set_target_properties(umbrix_gl PROPERTIES EXPORT_NAME gl)
add_library(Umbrix::gl ALIAS umbrix_gl)
install(TARGETS umbrix_gl EXPORT UmbrixTargets)

function(umbrix_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
    if(UMBRIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# pkg-config module names of the link dependencies we know how to describe.
function(umbrix_pkg_requires out)
    set(result "")
    foreach(dep IN LISTS ARGN)
        if(dep STREQUAL "umbrix_gl")
            list(APPEND result opengl)
        elseif(dep STREQUAL "OpenGL::GLX")
            list(APPEND result glx)
        elseif(dep STREQUAL "X11::X11")
            list(APPEND result x11)
        elseif(dep STREQUAL "PkgConfig::WREN_WAYLAND")
            list(APPEND result ${UMBRIX_WAYLAND_PKG_MODULES})
        elseif(dep MATCHES "^(vecmath|wren|tackle|polyk|tiller)$")
            list(APPEND result umbrix-${dep})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES result)
    list(JOIN result ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
endfunction()

# The linker that merges a library's members: WebAssembly objects need wasm-ld.
if(EMSCRIPTEN)
    find_program(UMBRIX_MERGE_LINKER NAMES wasm-ld wasm-ld-14 REQUIRED)
else()
    set(UMBRIX_MERGE_LINKER ${CMAKE_LINKER})
endif()

# umbrix_library(<name> SOURCES ... [PUBLIC_HEADERS ...] [PUBLIC_DEPS ...] [PRIVATE_DEPS ...])
# Users of <name> see only its public headers (<name>.h and PUBLIC_HEADERS), as once installed;
# its tests and benchmarks link <name>_testing, which adds the module's folder.
function(umbrix_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_HEADERS;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    add_library(Umbrix::${name} ALIAS ${name})
    set(public_headers ${name}.h ${ARG_PUBLIC_HEADERS})
    # The build tree's include folder of the library: links to its public headers alone.
    set(public_dir ${PROJECT_BINARY_DIR}/public-headers/${name})
    file(MAKE_DIRECTORY ${public_dir})
    foreach(header IN LISTS public_headers)
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${public_dir}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${public_dir}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/umbrix>
                                       PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
                                               # the check for a current GL context (gl_context.h)
                                               ${PROJECT_SOURCE_DIR}/gl)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    target_compile_features(${name} PUBLIC cxx_std_17)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    umbrix_warnings(${name})

    add_library(${name}_testing INTERFACE)
    target_include_directories(${name}_testing INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_testing INTERFACE ${name})
    # One member holding everything: see MergeArchive.cmake.
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DARCHIVE=$<TARGET_FILE:${name}> -DAR=${CMAKE_AR}
                -DLINKER=${UMBRIX_MERGE_LINKER} -P ${PROJECT_SOURCE_DIR}/cmake/MergeArchive.cmake
        VERBATIM)

    install(TARGETS ${name} EXPORT UmbrixTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
    install(FILES ${public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/umbrix)

    # pkg-config files describe the native libraries (OpenGL, X11); the web build has CMake's.
    if(EMSCRIPTEN)
        return()
    endif()
    umbrix_pkg_requires(requires ${ARG_PUBLIC_DEPS} ${ARG_PRIVATE_DEPS})
    # Relocatable: the prefix is found from where the .pc file sits.
    file(RELATIVE_PATH PC_PREFIX_FROM_PCFILEDIR "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
    set(PC_NAME ${name})
    set(PC_REQUIRES "${requires}")
    configure_file(${PROJECT_SOURCE_DIR}/cmake/umbrix-module.pc.in
                   ${PROJECT_BINARY_DIR}/pkgconfig/umbrix-${name}.pc @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/umbrix-${name}.pc
            DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# umbrix_internal_library(<name> SOURCES ... [INCLUDE_DIR <dir>] [PUBLIC_DEPS ...]
#                         [PRIVATE_DEPS ...])
# A static library used inside this build only (the demo's scene, the test scaffolding, ...);
# its users include its headers from INCLUDE_DIR, by default its own folder.
function(umbrix_internal_library name)
    cmake_parse_arguments(ARG "" "" "INCLUDE_DIR;SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
    if(NOT ARG_INCLUDE_DIR)
        set(ARG_INCLUDE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    umbrix_warnings(${name})
endfunction()

# umbrix_program(<name> SOURCES ... [LIBS ...]): a program of this build (the demo, an example,
# a tool).
function(umbrix_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    umbrix_warnings(${name})
endfunction()

# umbrix_test(<name> SOURCES ... [LIBS ...] [X11 | WAYLAND] [NO_MAIN])
# One executable, one ctest entry. X11 tests run inside their own virtual X server, WAYLAND tests
# inside their own headless compositor.
function(umbrix_test name)
    cmake_parse_arguments(ARG "X11;WAYLAND;NO_MAIN" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest)
    if(NOT ARG_NO_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    umbrix_warnings(${name})
    if(ARG_X11)
        add_test(NAME ${name} COMMAND ${UMBRIX_SCRIPTS_DIR}/with-xserver $<TARGET_FILE:${name}>)
    elseif(ARG_WAYLAND)
        add_test(NAME ${name} COMMAND ${UMBRIX_SCRIPTS_DIR}/with-wayland $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 900)
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    umbrix_sanitizer_environment(${name})
endfunction()

# Sanitizer runs: leaks inside the system's GL and X libraries are theirs, not ours.
# intercept_tls_get_addr=0: clang 14's runtime takes a dynamic TLS block that starts 16 bytes into
# a page for one with glibc 2.19's header before it; since glibc 2.25 the block is a plain malloc'd
# chunk, the range read from the allocator's own header is garbage, and the leak check at exit dies
# on it ("Tracer caught signal 11"). Where the heap puts the blocks changes with the threads the
# GL driver starts (two per core) and their timing, so it struck busy many-core machines. Left
# alone, the blocks are heap chunks reachable through each thread's TLS, so the leak
# check still follows every pointer they hold (tests/sanitizer checks both).
set(UMBRIX_ASAN_OPTIONS "detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0")
function(umbrix_sanitizer_environment test)
    if(UMBRIX_SANITIZE)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "ASAN_OPTIONS=${UMBRIX_ASAN_OPTIONS}"
            "LSAN_OPTIONS=suppressions=${UMBRIX_SCRIPTS_DIR}/lsan-system-libs.supp:print_suppressions=0"
            "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    endif()
endfunction()

# umbrix_bench(<name> SOURCES ... [LIBS ...] [NO_MAIN]); not part of ctest.
function(umbrix_bench name)
    cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench/support)
    if(NOT ARG_NO_MAIN)
        target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    endif()
    umbrix_warnings(${name})
endfunction()

if(EMSCRIPTEN)
    add_subdirectory(${PROJECT_SOURCE_DIR}/web/gl ${PROJECT_BINARY_DIR}/web-gl)
elseif(WIN32)
    add_subdirectory(${PROJECT_SOURCE_DIR}/wren/win32/gl ${PROJECT_BINARY_DIR}/win32-gl)
endif()
