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
LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2024-03-31 XDG_CONFIG_HOME=$XSESSION_DIR/config "$bin" &
xsession_track $!
xsession_wait 15 xdotool search --onlyvisible --name "Tagweiser von K.Brennholt" || exit 1
win=$(xdotool search --onlyvisible --name "Tagweiser von K.Brennholt" | head -n 1)
sleep 0.5
mkdir -p "$(dirname "$out")"
import -window "$win" -frame "$out" 2>/dev/null || import -window root "$out"
echo "$out"
