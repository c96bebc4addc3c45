#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader sees it, over a real AT-SPI bus under Xvfb: the
# accessibility test (tree and events through Qt's hook) on the X11 platform, then the
# real program read and driven by atspi_probe.py.
set -u
bin=$1
qt_test=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/xsession.sh"
failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

export LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2024-03-31 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME=$XSESSION_DIR/config
xsession_start || exit 1
xsession_start_dbus || exit 1
xsession_start_atspi || exit 1

QT_QPA_PLATFORM=xcb "$qt_test" || fail "accessibility test"

app_pid=""
xsession_start_app "Tagweiser von K.Brennholt" "$bin" || { echo "FAIL window did not appear"; exit 1; }
/usr/bin/python3 "$here/atspi_probe.py" Tagweiser || fail "screen reader's view"
kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null

# The week from Monday, as the setting asks.
mkdir -p "$XDG_CONFIG_HOME/Brennholt"
printf 'DateFormat=d\nWochenbeginn=Montag\n' >"$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"
app_pid=""
xsession_start_app "Tagweiser von K.Brennholt" "$bin" || { echo "FAIL window did not appear"; exit 1; }
/usr/bin/python3 "$here/atspi_probe.py" Tagweiser monday || fail "screen reader's view from Monday"
kill "$app_pid" 2>/dev/null

((failed == 0)) && echo "all passed"
exit $((failed > 0))
