# Cross-build for 64-bit Windows with Debian's MinGW-w64 GCC, POSIX threads
# flavour (package g++-mingw-w64-x86-64-posix). Its long double is the x87
# 80-bit type that the program's arithmetic needs.
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Programs are linked statically (C and C++ runtimes and winpthread inside the
# .exe, no DLL beside it) and run under Wine when ctest runs them here.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VATREL_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VATREL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VATREL_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${VATREL_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VATREL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# ctest and GoogleTest's test discovery start the programs through Wine, in a
# prefix of the build folder's own and without Wine's debug chatter
# (VATREL_WINE_COMMAND), their output passed on through files (wine-ctest.sh).
find_program(VATREL_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VATREL_WINE)
  set(VATREL_WINE_COMMAND
      /usr/bin/env "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" WINEDEBUG=-all ${VATREL_WINE})
  set(CMAKE_CROSSCOMPILING_EMULATOR /bin/sh ${CMAKE_CURRENT_LIST_DIR}/wine-ctest.sh ${VATREL_WINE_COMMAND})
endif()
