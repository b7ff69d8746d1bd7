# The CMake package: find_package(Umbrix) gives Umbrix::vecmath, Umbrix::polyk, Umbrix::tiller,
# Umbrix::tackle and Umbrix::wren with their OpenGL and X11 needs.
include(CMakePackageConfigHelpers)
set(UMBRIX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Umbrix)

install(EXPORT UmbrixTargets NAMESPACE Umbrix:: DESTINATION ${UMBRIX_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/UmbrixConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/UmbrixConfig.cmake
                              INSTALL_DESTINATION ${UMBRIX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/UmbrixConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/UmbrixConfig.cmake ${PROJECT_BINARY_DIR}/UmbrixConfigVersion.cmake
        DESTINATION ${UMBRIX_CMAKE_DIR})

# The packages of what is installed above and by the modules: Debian packages, or for Windows
# one zip.
if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/UmbrixWindowsZip.cmake)
else()
    include(${CMAKE_CURRENT_LIST_DIR}/UmbrixDebian.cmake)
endif()
