# Cross-building for 64-bit Windows on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# The programs link their C and C++ runtime statically, so they need nothing installed on Windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(UMBRIX_MINGW_TRIPLE x86_64-w64-mingw32)
# The posix flavour: std::thread and friends through winpthreads.
set(CMAKE_C_COMPILER ${UMBRIX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${UMBRIX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${UMBRIX_MINGW_TRIPLE}-windres)

# Headers and libraries come from the MinGW-w64 tree only; programs run are the build machine's.
set(CMAKE_FIND_ROOT_PATH /usr/${UMBRIX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
