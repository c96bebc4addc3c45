#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as the unprivileged user "nobody" when started as root, so that
# file permissions bind in the test; otherwise runs it as it is.  The program is copied
# to a fresh folder first, as the build tree may lie where that user cannot reach.  The
# folder is the test's home and temporary folder, and is removed afterwards.
set -u
home=$(mktemp -d /tmp/tagweiser-test-home.XXXXXX)
cleanup() {
    chmod -R u+rwX "$home" 2>/dev/null
    rm -rf "$home"
}
trap cleanup EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home TMPDIR=$home/tmp
mkdir -p "$TMPDIR"
prog=$1
shift
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null; then
    chmod 700 "$home"
    cp "$prog" "$home/"
    chown -R 65534:65534 "$home"
    prog="$home/$(basename "$prog")"
    if setpriv --reuid=65534 --regid=65534 --clear-groups -- true 2>/dev/null; then
        setpriv --reuid=65534 --regid=65534 --clear-groups -- "$prog" "$@"
        exit $?
    fi
fi
"$prog" "$@"
