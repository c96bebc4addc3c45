#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt (qtbase only) for 64-bit Windows with mingw-w64, once, into a cache folder
# outside the build tree, and prints the prefix. The source is Debian's own qt6-base
# source package, so it matches the host's moc, rcc and uic (QT_HOST_PATH=/usr).
#
#   tools/windows/build-qt.sh            builds if needed, prints the prefix
#
# The cache key holds the source version and a hash of this script and the toolchain
# file: a change to either builds a new Qt beside the old one.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${TAGWEISER_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tagweiser}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
mkdir -p "$cache"

# An apt configuration of our own with deb-src entries derived from the system's
# sources, so no system file is changed and no mirror is written into the repository.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
: > "$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$apt_dir/sources.list"
done
rm -f "$apt_dir/sources.list.d/"*.sources
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # deb822 stanzas: keep those of type deb, as deb-src.
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         { if ($0 ~ /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ && $0 !~ /(^|\n)Enabled:[ \t]*no/) {
               sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); print } }' "$f" \
        > "$apt_dir/sources.list.d/$(basename "$f")"
done
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
          -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists"
          -o "Dir::Cache=$apt_dir/cache"
          -o "Debug::NoLocking=1" -o "APT::Sandbox::User=$(id -un)")

version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
[ -n "$version" ] || { echo "build-qt: qt6-base-dev is not installed" >&2; exit 1; }
key=$(cat "$0" "$here/mingw-toolchain.cmake" | sha256sum | cut -c1-12)
upstream=${version%%+*}
upstream=${upstream#*:}
prefix=$cache/qt-$upstream-mingw-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/qt-build-$key
rm -rf "$work"
mkdir -p "$work"
cd "$work"
echo "build-qt: fetching the qt6-base $version source" >&2
apt-get "${apt_opts[@]}" -qq update >&2
apt-get "${apt_opts[@]}" -qq source "qt6-base=$version" >&2 \
    || apt-get "${apt_opts[@]}" -qq source qt6-base >&2
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -d "$src" ] || { echo "build-qt: no source folder" >&2; exit 1; }

echo "build-qt: configuring" >&2
start=$(date +%s)
PKG_CONFIG_LIBDIR=/nonexistent PKG_CONFIG_PATH='' \
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake" \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=ON -DFEATURE_concurrent=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_pkg_config=OFF -DFEATURE_testlib=ON -DFEATURE_accessibility=ON \
    > "$work/configure.log" 2>&1 || { tail -n 40 "$work/configure.log" >&2; exit 1; }
echo "build-qt: configured in $(( $(date +%s) - start )) s; building with $jobs jobs" >&2
cmake --build "$work/build" -j "$jobs" > "$work/build.log" 2>&1 \
    || { tail -n 40 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" > "$work/install.log" 2>&1 \
    || { tail -n 20 "$work/install.log" >&2; exit 1; }
echo "build-qt: built and installed in $(( $(date +%s) - start )) s" >&2
date -u +%FT%TZ > "$prefix/.complete"
cd "$cache"
rm -rf "$work"
echo "$prefix"
