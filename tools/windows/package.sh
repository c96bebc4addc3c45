#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a Windows build: the per-user installer (NSIS) and a portable zip, in BUILD/dist.
#   tools/windows/package.sh BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/stage/tagweiser
rm -rf "$build/stage" "$build/dist"
cmake --install "$build" --prefix "$stage" >/dev/null
cp "$build/app/tagweiser.ico" "$build/stage/"
# The licence, for the installer's page and beside the program (with Windows line ends).
# The school holidays' table is the OpenHolidays data under the ODbL 1.0: named on the
# same page and its licence beside it.
{
    cat "$root/LICENSE"
    printf '\n\n%s\n' "--------------------------------------------------------------------------"
    cat "$root/data/data-notice.txt"
} | sed 's/$/\r/' >"$stage/LICENSE.txt"
sed 's/$/\r/' "$root/data/ODbL-1.0.md" >"$stage/ODbL-1.0.txt"
mkdir -p "$build/dist"
makensis -V2 -DSTAGE="$stage" -DVERSION="$version" -DLICENSE="$stage/LICENSE.txt" \
    -DOUTFILE="$build/dist/tagweiser-$version-setup.exe" "$root/packaging/windows/tagweiser.nsi"
# The portable zip keeps its settings in Tagweiser.ini beside the program; the installer
# never ships that file.
cp "$root/packaging/windows/Tagweiser.ini" "$stage/"
(cd "$build/stage" && cmake -E tar cf "$build/dist/tagweiser-$version-windows.zip" --format=zip tagweiser)
ls -l "$build/dist"
