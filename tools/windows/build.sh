#!/bin/bash
# Cross-builds the program for 64-bit Windows into BUILD (default build-windows):
#   tools/windows/build.sh HOST_BUILD [BUILD]
# HOST_BUILD is a Linux build of this project; its icon exporter draws the Windows icon.
# Qt for mingw comes from tools/windows/build-qt.sh (built once, then cached).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
host_build=$(cd "${1:?host build folder}" && pwd)
build=${2:-$root/build-windows}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
qt=$(bash "$root/tools/windows/build-qt.sh")
"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/tools/windows/mingw-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DTAGWEISER_WERROR="${WERROR:-OFF}" \
    -DTAGWEISER_ICON_EXPORT="$host_build/data/icon_export" \
    -DCMAKE_CROSSCOMPILING_EMULATOR=wine > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"
cmake --build "$build" -j "$jobs"
bash "$root/tools/windows/package.sh" "$build"
