#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the program for 64-bit Windows into build-windows (CMake's preset
# "windows"), then packs it:
#   tools/windows/build.sh
# The main build (build/) must be there: its icon exporter draws the Windows icon.
# Qt for mingw comes from tools/windows/build-qt.sh (built once, then cached).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-windows
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
TAGWEISER_QT=$(bash "$root/tools/windows/build-qt.sh")
export TAGWEISER_QT
(cd "$root" && cmake --preset windows -DTAGWEISER_WERROR="${WERROR:-OFF}") > "$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; exit 1; }
rm -f "$build.configure.log"
cmake --build "$build" -j "$jobs"
bash "$root/tools/windows/package.sh" "$build"
