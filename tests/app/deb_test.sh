#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built the distribution's way (dpkg-buildpackage from a clean copy
# of the tree) twice, in two folders of different depth, and the two results compared
# byte for byte; checked with lintian --pedantic and hardening-check, installed with
# apt-get, its autopkgtest run on it, and removed again.  Also the licence lines of the
# sources, the desktop entry, the AppStream metadata and the man page.
set -u
src=$(cd "$(dirname "$0")/../.." && pwd)
failed=0 passed=0
ok() { passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() { local name=$1; shift; if "$@" >"$work/out" 2>&1; then ok; else fail "$name"; cat "$work/out"; fi; }
work=$(mktemp -d /tmp/tagweiser-deb.XXXXXX)
installed=0
cleanup() {
    if ((installed)); then apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=120 tagweiser >/dev/null 2>&1; fi
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Free software: the licence, and a line naming it at the top of every source file.
check "LICENSE is the GPL, version 3" cmp "$src/LICENSE" /usr/share/common-licenses/GPL-3
missing=$(cd "$src" && git ls-files -co --exclude-standard |
    grep -E '(\.(cpp|hpp|sh|py|cmake|bash|nsi|in|js|svg|desktop|1)|CMakeLists\.txt|Makefile|\.ci/run|debian/rules|debian/tests/installed-program)$' |
    while read -r f; do head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"; done)
check "every source file names its licence: ${missing//$'\n'/ }" test -z "$missing"
check "AppStream names the licence" grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$src/data/de.brennholt.Tagweiser.metainfo.xml"
check "the Windows installer shows the licence" grep -q '^Page license' "$src/packaging/windows/tagweiser.nsi"
check "the Windows zip carries the licence" grep -q 'LICENSE' "$src/tools/windows/package.sh"

check "desktop entry" desktop-file-validate "$src/data/tagweiser.desktop"
check "AppStream metadata" appstreamcli validate --no-net "$src/data/de.brennholt.Tagweiser.metainfo.xml"

if ! (cd "$src" && dpkg-checkbuilddeps) >"$work/out" 2>&1; then
    fail "build dependencies"; cat "$work/out"
    echo "$passed passed, $failed failed"
    exit 1
fi
for dir in a "second/place/b"; do
    if ! bash "$src/tools/deb.sh" "$work/$dir" "$src" >"$work/out" 2>&1; then
        fail "dpkg-buildpackage in $dir"; cat "$work/out"
        echo "$passed passed, $failed failed"
        exit 1
    fi
done
deb=$(ls "$work"/a/tagweiser_*.deb)
for f in "$work"/a/*.deb; do
    check "reproducible: $(basename "$f")" cmp "$f" "$work/second/place/b/$(basename "$f")"
done
check "dependencies computed" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
check "no copy of the C++ library" sh -c "dpkg-deb -f '$deb' Depends | grep -q 'libstdc++6'"
check "what it recommends and suggests" sh -c "dpkg-deb -f '$deb' Recommends | grep -q wl-clipboard &&
    ! dpkg-deb -f '$deb' Recommends | grep -q qt6-qpa-plugins &&
    dpkg-deb -f '$deb' Suggests | grep -q gnome-shell-extension-appindicator"
# lintian leaves temporary files behind: they go into the work folder.
check "lintian --pedantic: no errors, no warnings" env TMPDIR="$work" lintian --pedantic \
    --fail-on error,warning "$work"/a/*.deb
mkdir "$work/x"
dpkg-deb -x "$deb" "$work/x"
# Every binary hardened: PIE, stack protector, fortified functions, RELRO, BIND_NOW (the
# distribution's amd64 compiler has no control flow protection yet).
for f in usr/bin/tagweiser usr/libexec/tagweiser/tagweiser-window usr/libexec/tagweiser/tagweiser-clipboard \
         usr/libexec/tagweiser/tagweiser-print.so; do
    check "hardening-check $f" hardening-check --nocfprotection "$work/x/$f"
done
for f in usr/bin/tagweiser usr/libexec/tagweiser/tagweiser-window usr/libexec/tagweiser/tagweiser-clipboard \
         usr/libexec/tagweiser/tagweiser-print.so \
         usr/share/applications/tagweiser.desktop usr/share/metainfo/de.brennholt.Tagweiser.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/tagweiser.svg usr/share/icons/hicolor/16x16/apps/tagweiser.png \
         usr/share/icons/hicolor/32x32/apps/tagweiser.png usr/share/icons/hicolor/48x48/apps/tagweiser.png \
         usr/share/icons/hicolor/256x256/apps/tagweiser.png usr/share/man/man1/tagweiser.1.gz \
         usr/share/bash-completion/completions/tagweiser usr/share/doc/tagweiser/copyright; do
    check "package holds $f" test -e "$work/x/$f"
done
# The man page as the build wrote it, the catalogues' areas filled in.
man=$work/x/usr/share/man/man1/tagweiser.1.gz
check "man page" sh -c "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l '$man' 2>&1 >/dev/null | (! grep .)"
check "man page names every area" sh -c "LC_ALL=C.UTF-8 MANWIDTH=200 man -l '$man' | grep -q 'CH-ZH Zürich' &&
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l '$man' | grep -q 'AT-6 Steiermark'"

if [[ $(id -u) != 0 ]]; then
    echo "not root: the install step is left out"
elif dpkg -s tagweiser >/dev/null 2>&1; then
    echo "a tagweiser package is installed already: the install step is left out"
else
    if apt-get install -y -qq -o DPkg::Lock::Timeout=120 "$deb" >"$work/apt.log" 2>&1; then
        installed=1
        ok
        check "the autopkgtest on the installed program" sh "$src/debian/tests/installed-program"
        check "installed program answers" sh -c "[ \"\$(/usr/bin/tagweiser --week 2021-01-03)\" = 53 ]"
        check "installed front finds the window part" sh -c "[ \"\$(LC_ALL=C.UTF-8 /usr/bin/tagweiser --format yyyy-mm-dd --date 2021-01-03)\" = 2021-01-03 ]"
        check "installed desktop entry" desktop-file-validate /usr/share/applications/tagweiser.desktop
        if apt-get remove --purge -y -qq -o DPkg::Lock::Timeout=120 tagweiser >"$work/apt.log" 2>&1; then
            installed=0
            ok
        else
            fail "apt-get remove"; cat "$work/apt.log"
        fi
        check "removed again" sh -c "! dpkg -s tagweiser >/dev/null 2>&1 && [ ! -e /usr/bin/tagweiser ]"
    else
        fail "apt-get install"; cat "$work/apt.log"
    fi
fi
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
