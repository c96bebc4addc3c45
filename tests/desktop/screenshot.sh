#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the window under Xvfb with openbox and a tray: German locale,
# 31 March 2024 selected.  Usage: screenshot.sh PROGRAM OUTPUT.png
set -u
bin=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
xsession_start tray || exit 1
title="Tagweiser von K.Brennholt"
xsession_start_app "$title" env LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2024-03-31 \
    XDG_CONFIG_HOME="$XSESSION_DIR/config" "$bin" || exit 1
# Taken once two pictures in a row are the same: the window has painted itself.
same_twice() {
    import -window "$win" -frame "$XSESSION_DIR/a.png" 2>/dev/null &&
        import -window "$win" -frame "$XSESSION_DIR/b.png" 2>/dev/null &&
        cmp -s "$XSESSION_DIR/a.png" "$XSESSION_DIR/b.png"
}
xsession_wait 10 same_twice || exit 1
mkdir -p "$(dirname "$out")"
cp "$XSESSION_DIR/b.png" "$out"
echo "$out"
