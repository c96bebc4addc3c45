#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program follows the desktop's light or dark preference, at start and live, on a
# session bus of the test's own under Xvfb: the settings portal's color-scheme (a
# portal of the test's), GNOME's color-scheme without a portal (gsettings on dconf),
# KDE's colour scheme (kdeglobals and its notifyChange signal).  The window's picture
# is looked at: dark or light.
#   colour_mode_e2e.sh PROGRAM
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/xsession.sh"
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

export LC_ALL=C.UTF-8 TAGWEISER_TODAY=2027-01-05
export XDG_CONFIG_HOME=$XSESSION_DIR/config XDG_DATA_HOME=$XSESSION_DIR/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
unset XDG_CURRENT_DESKTOP GSETTINGS_BACKEND
xsession_start || exit 1
xsession_start_dbus || exit 1

# The window's mean grey, 0 (black) to 1 (white).
grey() { import -window "$win" png:- 2>/dev/null | convert - -colorspace Gray -format '%[fx:mean]' info: 2>/dev/null; }
is_dark() { local g; g=$(grey) && awk -v g="$g" 'BEGIN { exit !(g < 0.35) }'; }
is_light() { local g; g=$(grey) && awk -v g="$g" 'BEGIN { exit !(g > 0.6) }'; }

start_app() {
    app_pid=""
    xsession_start_app "Tagweiser von K.Brennholt" env "$@" "$bin" || { fail "$1: no window"; return 1; }
}
stop_app() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
}
expect() {  # expect dark|light WHAT
    xsession_wait 10 "is_$1" || fail "$2: the window is not $1 (grey $(grey))"
}

# The portal: dark at start, then light and dark again as it says.
/usr/bin/python3 "$here/fake_portal.py" 1 >>"$XSESSION_DIR/portal.log" 2>&1 &
portal=$!
xsession_track $portal
portal_call() {
    gdbus call --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop \
        -m "$@" >/dev/null
}
xsession_wait 10 portal_call org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme ||
    { echo "FAIL the test's portal did not start: $(cat "$XSESSION_DIR/portal.log")"; exit 1; }
if start_app XDG_CURRENT_DESKTOP=GNOME; then
    expect dark "portal, prefer-dark at start"
    portal_call org.tagweiser.Test.SetScheme 2
    expect light "portal, changed to prefer-light"
    portal_call org.tagweiser.Test.SetScheme 1
    expect dark "portal, changed back to prefer-dark"
    portal_call org.tagweiser.Test.SetScheme 0
    expect light "portal, no preference"
    stop_app
fi
kill "$portal"
wait "$portal" 2>/dev/null
portal_gone() { ! portal_call org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme 2>/dev/null; }
xsession_wait 10 portal_gone || fail "the test's portal did not end"

# GNOME without a portal: its color-scheme in dconf (activated on the test's bus).
export GSETTINGS_BACKEND=dconf
gsettings set org.gnome.desktop.interface color-scheme prefer-dark || fail "gsettings set"
if start_app XDG_CURRENT_DESKTOP=GNOME; then
    expect dark "GNOME, prefer-dark at start"
    gsettings set org.gnome.desktop.interface color-scheme default
    expect light "GNOME, changed to default"
    gsettings set org.gnome.desktop.interface color-scheme prefer-dark
    expect dark "GNOME, changed back to prefer-dark"
    stop_app
fi
gsettings set org.gnome.desktop.interface color-scheme default
unset GSETTINGS_BACKEND

# KDE: kdeglobals' window colour, read again on notifyChange.
kde_scheme() {  # kde_scheme R,G,B
    printf '[General]\nColorScheme=Test\n\n[Colors:Window]\nBackgroundNormal=%s\nForegroundNormal=0,0,0\n' \
        "$1" >"$XDG_CONFIG_HOME/kdeglobals"
    dbus-send --session --type=signal /KGlobalSettings org.kde.KGlobalSettings.notifyChange \
        int32:0 int32:0
}
kde_scheme 32,35,38
if start_app XDG_CURRENT_DESKTOP=KDE; then
    expect dark "KDE, Breeze Dark's window colour at start"
    kde_scheme 239,240,241
    expect light "KDE, changed to Breeze's"
    stop_app
fi

# No preference anywhere: Qt's own light look.
if start_app XDG_CURRENT_DESKTOP=X-Generic; then
    expect light "no desktop preference"
    stop_app
fi

[[ $failed == 0 ]] && echo "colour mode: all passed"
exit $((failed > 0))
