#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tray icon on a real notification area: Xvfb, openbox and trayer.
set -u
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/xsession.sh"
failed=0 passed=0
ok() { passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

xsession_start tray || exit 1
out=$XSESSION_DIR/probe.out
"$probe" >"$out" 2>"$XSESSION_DIR/probe.err" &
probe_pid=$!
xsession_track $probe_pid

if xsession_wait 10 grep -q '^add 1$' "$out"; then ok; else fail "icon not added: $(cat "$out")"; fi
# The embedded icon window: the probe's only mapped window, inside trayer.
xsession_wait 10 xdotool search --onlyvisible --classname tray_probe || true
icon=$(xdotool search --onlyvisible --classname tray_probe 2>/dev/null | head -n 1)
if [[ -n $icon ]]; then ok; else fail "no embedded icon window"; fi
if [[ -n $icon ]]; then
    # Qt asks for 22 pixels; trayer gives the height of its panel and the width asked
    # for.  The icon takes a square of the height it is given.
    square() {
        eval "$(xdotool getwindowgeometry --shell "$icon")"
        ((WIDTH == HEIGHT && HEIGHT > 22))
    }
    if xsession_wait 5 square; then ok; else
        eval "$(xdotool getwindowgeometry --shell "$icon")"
        fail "the icon is ${WIDTH}×${HEIGHT} in a 34-pixel tray, not a square of its height"
    fi
    read -r cx cy < <(xsession_window_centre "$icon")
    xdotool mousemove "$cx" "$cy"
    xdotool click 3
    if xsession_wait 5 grep -q '^menu$' "$out"; then ok; else fail "right click did not open the menu"; fi
    if grep -q '^clicked$' "$out"; then fail "right click reported as a click"; else ok; fi
    xdotool key Escape
    if xsession_wait 5 grep -q '^menu closed$' "$out"; then ok; else fail "menu did not close"; fi
    # The press, then a motion the probe reports once the press has been handled.
    xdotool mousedown 1
    xdotool mousemove "$((cx + 1))" "$cy"
    if xsession_wait 5 grep -q '^moved$' "$out"; then ok; else fail "the motion did not reach the icon"; fi
    if grep -q '^clicked$' "$out"; then fail "a press alone fired a click"; else ok; fi
    xdotool mouseup 1
    if xsession_wait 5 grep -q '^clicked$' "$out"; then ok; else fail "left click not reported"; fi
    if xsession_wait 5 grep -q '^removed 1$' "$out"; then ok; else fail "deactivation failed"; fi
    if xsession_wait 5 sh -c '[ -z "$(xdotool search --onlyvisible --classname tray_probe 2>/dev/null)" ]'
    then ok; else fail "icon still shown after deactivation"; fi
fi
wait $probe_pid
status=$?
if [[ $status == 0 ]]; then ok; else fail "probe exit status $status"; fi

# Without a tray host, activation reports the failure.
xsession_stop_tray
"$probe" >"$out" 2>/dev/null
status=$?
if [[ $status == 3 && $(cat "$out") == "add 0" ]]; then ok; else fail "no tray: status $status, $(cat "$out")"; fi

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
