# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model,
# which std::thread and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAGWEISER_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAGWEISER_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAGWEISER_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${TAGWEISER_MINGW}-windres)

# Libraries and headers only from the mingw sysroot (and the prefixes appended by the
# caller); host programs (moc, rcc, uic) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TAGWEISER_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host's pkg-config would hand out the Linux xcb and fontconfig.
set(ENV{PKG_CONFIG_LIBDIR} "/nonexistent")
set(ENV{PKG_CONFIG_PATH} "")
