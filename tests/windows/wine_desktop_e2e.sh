#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under wine on an X desktop with a tray (Xvfb, openbox, trayer):
# start, the default in the registry, keys, copy, minimise into the notification area,
# a click on the icon, Escape.
#   wine_desktop_e2e.sh TAGWEISER.exe SCREENSHOT_DIR
set -u
exe=$1
shots=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/wait.sh"
source "$here/../desktop/xsession.sh"
trap 'wineserver -k 2>/dev/null; xsession_cleanup' EXIT
wineserver -k 2>/dev/null  # a wine desktop of another X display would get the icon
export WINEDEBUG=-all TAGWEISER_TODAY=2024-05-17
# wine takes the user's locale (German) from LC_ALL; the X tools need not know it.
german() { env LC_ALL=de_DE.UTF-8 "$@"; }
mkdir -p "$shots"
failed=0 passed=0
ok() { passed=$((passed + 1)); }
bad() { echo "FAIL $*"; failed=$((failed + 1)); }

# wine may give the window a new X window (its icon, its style): found again before
# each step, keys typed into the focused window.
focus_app() {
    win=$(xdotool search --onlyvisible --name "Tagweiser von K.Brennholt" | tail -n 1)
    [[ -n $win ]] || return 1
    xdotool windowactivate "$win" 2>/dev/null
    xsession_wait 5 xsession_has_focus "$win"
}
start_app() {
    german wine "$exe" >>"$XSESSION_DIR/app.log" 2>&1 &
    app_pid=$!
    xsession_track $app_pid
    xsession_wait 20 xdotool search --onlyvisible --name "Tagweiser von K.Brennholt" && focus_app
}
xsession_start tray || exit 1
wine reg delete 'HKCU\Software\Brennholt\Tagweiser' /f >/dev/null 2>&1
start_app || { bad "no window"; exit 1; }
import -window root "$shots/wine-window.png"

# The default is a string value in the registry.
value=$(wine reg query 'HKCU\Software\Brennholt\Tagweiser' /v DateFormat 2>/dev/null | tr -d '\r')
[[ $value == *"DateFormat    REG_SZ    dddd, dd.mm.yyyy"* ]] && ok || bad "registry: «$value»"

clipboard() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null; }
# Ctrl+C copies the long date; the arrow keys and Page Down move the selection.
focus_app; xdotool key ctrl+c
xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "Freitag, 17. Mai 2024" ]' \
    && ok || bad "Ctrl+C: «$(clipboard)»"
focus_app; xdotool key Right Right Down Next ctrl+c
xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "Mittwoch, 26. Juni 2024" ]' \
    && ok || bad "keys: «$(clipboard)»"
# Keypad 5 goes back to today.
focus_app; xdotool key KP_5 ctrl+c
xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "Freitag, 17. Mai 2024" ]' \
    && ok || bad "keypad 5: «$(clipboard)»"

# A double-click on a day copies it in the pattern; the window stays.
# The cell of Friday 17 May 2024 (third row, sixth column) of the 362 x 244 window.
focus_app; xdotool mousemove --window "$win" 272 122 click --repeat 2 --delay 80 1
xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "Freitag, 17.05.2024" ]' \
    && ok || bad "double-click: «$(clipboard)»"
# Escape ends the program.
focus_app; xdotool key Escape
xsession_wait 10 sh -c "! kill -0 $app_pid" && ok || { bad "Escape did not end the program"; kill "$app_pid"; }

# Minimised, it sits in the tray; a click on the icon brings it back.
start_app || { bad "no second window"; exit 1; }
focus_app; xdotool windowminimize "$win"
xsession_wait 10 sh -c "! xdotool search --onlyvisible --name 'Tagweiser von K.Brennholt'" \
    && ok || bad "minimise did not hide the window"
# wine docks the icon as a small window of its explorer.exe into trayer's panel at the
# bottom of the screen: its absolute position.  trayer may move it once more as it lays
# the panel out, so it is found again before each click.
icon_position() {
    xwininfo -root -tree 2>/dev/null | awk '/"explorer.exe"/ {
        split($NF, p, "+"); split($(NF-1), g, "x"); if (g[1] + 0 <= 32 && p[3] + 0 >= 700) { print p[2] + 10, p[3] + 10; exit } }'
}
icon=""
for _ in $(seq 100); do
    icon=$(icon_position)
    [[ -n $icon ]] && break
    sleep 0.1
done
import -window root "$shots/wine-tray.png"
if [[ -n $icon ]]; then
    ok
    # The icon may be docked before wine answers clicks on it: up to three clicks.
    restored=0
    for _ in 1 2 3; do
        icon=$(icon_position)
        xdotool mousemove $icon click 1
        if xsession_wait 5 xdotool search --onlyvisible --name "Tagweiser von K.Brennholt"; then
            restored=1
            break
        fi
    done
    ((restored)) && ok || { bad "a click on the icon at $icon did not restore the window"; xwininfo -root -tree | grep -i explorer; }
else
    bad "no icon in the tray: $(xwininfo -root -tree | grep -i 'tagweiser' | head -5)"
fi
# OK (Enter) copies in the pattern and ends the program; the text stays on the
# clipboard (Qt hands it to the system through OLE as the program ends).
focus_app; xdotool key Right Return
xsession_wait 10 sh -c "! kill -0 $app_pid" && ok || bad "OK did not end the program"
xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "Samstag, 18.05.2024" ]' \
    && ok || bad "clipboard after the end: «$(clipboard)»"

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
