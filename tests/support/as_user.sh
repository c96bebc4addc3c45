#!/usr/bin/env bash
# Runs a test program as the unprivileged user "nobody" when started as root, so that
# file permissions bind in the test; otherwise runs it as it is.
set -eu
if [[ $(id -u) == 0 ]] && command -v setpriv >/dev/null; then
    home=$(mktemp -d /tmp/tagweiser-test-home.XXXXXX)
    chown 65534:65534 "$home"
    trap 'rm -rf "$home"' EXIT
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home \
        setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
else
    home=$(mktemp -d /tmp/tagweiser-test-home.XXXXXX)
    trap 'rm -rf "$home"' EXIT
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home "$@"
fi
