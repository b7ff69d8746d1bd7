# The web build's Debian package through CPack: `cpack -G DEB` in the web build's folder makes
# umbrix-web, the libraries built for the browser with their headers, CMake package, page
# template and page server, under /usr/share/umbrix-web. WebAssembly is the same on every
# machine, so the package is for all architectures; it keeps to a folder of its own, since its
# CMake package (also named Umbrix) and libraries would otherwise stand where umbrix-dev's do.
set(CPACK_PACKAGE_NAME umbrix-web)
set(CPACK_PACKAGE_VENDOR "Umbrix")
set(CPACK_PACKAGE_CONTACT "Umbrix developers <umbrix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}, for web pages")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr/share/umbrix-web)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_COMPONENT_DEV_DESCRIPTION
    "Umbrix libraries for web pages: vecmath, polyk, tiller, tackle and wren built with Emscripten for WebAssembly and WebGL 2, with their headers, a CMake package for emcmake cmake and umbrix_add_web_page")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME umbrix-web)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_ARCHITECTURE all)
# emcc links the programs; node runs the page server.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "emscripten, cmake, nodejs")

include(CPack)
