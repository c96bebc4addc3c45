#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of the tree (its tracked and new files,
# none of the build folders) with the distribution's own tools: dpkg-buildpackage -us
# -uc -b.  The packages land in OUT.
#   tools/deb.sh OUT [SOURCE]
set -euo pipefail
out=$(mkdir -p "$1" && cd "$1" && pwd)
src=$(cd "${2:-$(dirname "$0")/..}" && pwd)
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
tree=$out/tagweiser-$version
rm -rf "$tree"
mkdir -p "$tree"
(cd "$src" && git ls-files -z -co --exclude-standard | xargs -0 cp --parents -a -t "$tree")
jobs=$(nproc 2>/dev/null || echo 2)
(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -us -uc -b >"$out/build.log" 2>&1) || {
    tail -n 60 "$out/build.log"
    exit 1
}
rm -rf "$tree"
ls "$out"/*.deb
