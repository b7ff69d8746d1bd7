# The CMake package: find_package(Umbrix) gives Umbrix::vecmath, Umbrix::polyk, Umbrix::tiller,
# Umbrix::tackle and Umbrix::wren with their OpenGL and X11 needs. Installed from the web build
# (Emscripten), it gives the same targets built for the browser, and umbrix_add_web_page with the
# page's template and the page server.
include(CMakePackageConfigHelpers)
set(UMBRIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Umbrix)

if(EMSCRIPTEN)
    set(UMBRIX_WEB_DATA_DIR ${CMAKE_INSTALL_DATADIR}/umbrix/web)
    install(FILES ${PROJECT_SOURCE_DIR}/web/UmbrixWebPage.cmake ${PROJECT_SOURCE_DIR}/web/page.html.in
                  ${PROJECT_SOURCE_DIR}/web/index.html.in ${PROJECT_SOURCE_DIR}/web/umbrix-pages.css
                  ${PROJECT_SOURCE_DIR}/web/umbrix-page.js ${PROJECT_SOURCE_DIR}/web/serve.js
            DESTINATION ${UMBRIX_WEB_DATA_DIR})
    set(config_template ${PROJECT_SOURCE_DIR}/cmake/UmbrixWebConfig.cmake.in)
else()
    set(config_template ${PROJECT_SOURCE_DIR}/cmake/UmbrixConfig.cmake.in)
endif()

install(EXPORT UmbrixTargets NAMESPACE Umbrix:: DESTINATION ${UMBRIX_CMAKE_DIR})
configure_package_config_file(${config_template} ${PROJECT_BINARY_DIR}/UmbrixConfig.cmake
                              INSTALL_DESTINATION ${UMBRIX_CMAKE_DIR})
# The web package answers any build (its config then says to use emcmake), not only 32-bit ones.
if(EMSCRIPTEN)
    set(version_options ARCH_INDEPENDENT)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/UmbrixConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion ${version_options})
install(FILES ${PROJECT_BINARY_DIR}/UmbrixConfig.cmake ${PROJECT_BINARY_DIR}/UmbrixConfigVersion.cmake
        DESTINATION ${UMBRIX_CMAKE_DIR})

# The packages of what is installed above and by the modules: Debian packages (the web build's
# own), or for Windows one zip.
if(EMSCRIPTEN)
    include(${CMAKE_CURRENT_LIST_DIR}/UmbrixWebDebian.cmake)
elseif(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/UmbrixWindowsZip.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/UmbrixDebian.cmake)
endif()
