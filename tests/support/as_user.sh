#!/usr/bin/env bash
# Runs a test program as the unprivileged user "nobody" when started as root, so that
# file permissions bind in the test; otherwise runs it as it is.  The program is copied
# to a fresh folder first, as the build tree may lie where that user cannot reach.
set -u
home=$(mktemp -d /tmp/tagweiser-test-home.XXXXXX)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null; then
    chmod 700 "$home"
    cp "$1" "$home/"
    chown -R 65534:65534 "$home"
    prog="$home/$(basename "$1")"
    shift
    if setpriv --reuid=65534 --regid=65534 --clear-groups -- true 2>/dev/null; then
        exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$prog" "$@"
    fi
    exec "$prog" "$@"
fi
exec "$@"
