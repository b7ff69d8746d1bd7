# Debian packages through CPack. `cpack -G DEB` in the build folder makes two packages:
# umbrix-dev (static libraries, headers, CMake package, pkg-config files, the guide and the
# reference) and umbrix-demo (the program with its shaders). Both install under /usr.
set(CPACK_PACKAGE_NAME umbrix)
set(CPACK_PACKAGE_VENDOR "Umbrix")
set(CPACK_PACKAGE_CONTACT "Umbrix developers <umbrix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dev demo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_COMPONENT_DEV_DESCRIPTION
    "Umbrix libraries for development: vecmath, polyk, tiller, tackle and wren as static libraries with their headers, CMake package, pkg-config files, guide and reference")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME umbrix-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# What a program linking the static libraries needs from the system: with the Wayland host in
# wren, the development files its CMake package and pkg-config files ask for too.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libgl-dev, libglx-dev, libopengl-dev, libx11-dev")
if(UMBRIX_WAYLAND_HOST)
    string(APPEND CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
           ", libwayland-dev, libegl-dev, libxkbcommon-dev, libdecor-0-dev, pkg-config | pkgconf")
endif()

set(CPACK_COMPONENT_DEMO_DESCRIPTION
    "Umbrix demo: stencil shadow volumes in an OpenGL 3.2 window (bin/umbrix)")
set(CPACK_DEBIAN_DEMO_PACKAGE_NAME umbrix-demo)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_DEMO_PACKAGE_SHLIBDEPS ON)
# Mesa's drivers: the program opens a GL context through GLX, or on Wayland through Mesa's EGL,
# where libdecor draws the title bar with its plugin when the compositor does not.
set(CPACK_DEBIAN_DEMO_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
if(UMBRIX_WAYLAND_HOST)
    string(APPEND CPACK_DEBIAN_DEMO_PACKAGE_RECOMMENDS ", libegl-mesa0, libdecor-0-plugin-1-cairo")
endif()

include(CPack)
