#!/usr/bin/env bash
# The Debian package: built with CPack, checked with lintian, installed with apt-get,
# run, and removed again.  Also validates the desktop entry, the AppStream metadata
# and the man page.
set -u
build=$1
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
# The installed program's instance socket goes to a runtime folder of the test's own.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

check "desktop entry" desktop-file-validate "$src/data/tagweiser.desktop"
check "AppStream metadata" appstreamcli validate --no-net "$src/data/de.brennholt.Tagweiser.metainfo.xml"
check "man page" sh -c "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l '$src/data/tagweiser.1' 2>&1 >/dev/null | (! grep .)"

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { fail "cpack"; cat "$work/cpack.log"; }
deb=$(ls "$work"/tagweiser_*.deb 2>/dev/null | head -n 1)
if [[ -z $deb ]]; then
    echo "$passed passed, $((failed + 1)) failed"
    exit 1
fi
check "dependencies computed" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
# lintian leaves temporary files behind: they go into the work folder.
check "lintian without errors" env TMPDIR="$work" lintian --fail-on error "$deb"
for f in usr/bin/tagweiser usr/libexec/tagweiser/tagweiser-window usr/libexec/tagweiser/tagweiser-clipboard \
         usr/libexec/tagweiser/tagweiser-print.so \
         usr/share/applications/tagweiser.desktop usr/share/metainfo/de.brennholt.Tagweiser.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/tagweiser.svg usr/share/icons/hicolor/16x16/apps/tagweiser.png \
         usr/share/icons/hicolor/32x32/apps/tagweiser.png usr/share/icons/hicolor/48x48/apps/tagweiser.png \
         usr/share/icons/hicolor/256x256/apps/tagweiser.png usr/share/man/man1/tagweiser.1.gz \
         usr/share/bash-completion/completions/tagweiser; do
    check "package holds $f" sh -c "dpkg-deb -c '$deb' | grep -q ' ./$f\$'"
done

if [[ $(id -u) != 0 ]]; then
    echo "not root: the install step is left out"
elif dpkg -s tagweiser >/dev/null 2>&1; then
    echo "a tagweiser package is installed already: the install step is left out"
else
    if apt-get install -y -qq -o DPkg::Lock::Timeout=120 "$deb" >"$work/apt.log" 2>&1; then
        installed=1
        ok
        check "installed program runs" sh -c "/usr/bin/tagweiser --version | grep -q '^tagweiser '"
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
