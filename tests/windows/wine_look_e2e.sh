#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program's look under wine: Windows' dark mode (the registry value
# AppsUseLightTheme) gives the dark colours, in the window, the settings dialog and
# the year overview, and the light ones come back when the setting changes while it
# runs; at 100, 125, 150 and 200 % (LogPixels) the window is drawn for the scale.
# Colours are read back from screenshots, which stay for a look.
#   wine_look_e2e.sh TAGWEISER.exe SETTING_CHANGE.exe SCREENSHOT_DIR
set -u
exe=$1
setting_change=$2
shots=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/wait.sh"
source "$here/../desktop/xsession.sh"
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
restore() {
    wine reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
    wineserver -k 2>/dev/null
}
trap 'restore; xsession_cleanup' EXIT
wineserver -k 2>/dev/null
export WINEDEBUG=-all TAGWEISER_TODAY=2024-05-17
mkdir -p "$shots"
failed=0 passed=0
ok() { passed=$((passed + 1)); }
bad() { echo "FAIL $*"; failed=$((failed + 1)); }
# «contrast luminance» of the region X Y W H of a screenshot.
colours() { /usr/bin/python3 "$here/../desktop/contrast.py" "$@"; }
window() { xdotool search --onlyvisible --name "$1" | tail -n 1; }
start() {
    env LC_ALL=de_DE.UTF-8 wine "$exe" >>"$XSESSION_DIR/app.log" 2>&1 &
    xsession_track $!
    xsession_wait 20 xdotool search --onlyvisible --name "Tagweiser von K.Brennholt" >/dev/null
}
focus() {
    local win
    win=$(window "$1")
    xdotool windowactivate "$win" 2>/dev/null
    xsession_wait 5 xsession_has_focus "$win"
}
# The region X Y W H of a window, from its offset (DX DY) and size: «shot region».
region_of() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo $((X + $2)) $((Y + $3)) "$4" "$5"
}
# «luminance contrast» of a region of the screen.
look() {
    import -window root "$XSESSION_DIR/look.png"
    echo "look at $*" >>"$XSESSION_DIR/look.log"
    colours "$XSESSION_DIR/look.png" "$@" 2>>"$XSESSION_DIR/look.log" | tee -a "$XSESSION_DIR/look.log" | awk '{print $2, $1}'
}
dark_look() { awk -v l="$1" -v c="$2" 'BEGIN {exit !(l < 0.05 && c >= 4.5)}'; }
# dark_at WHAT WINDOW DX DY W H: that region of the window is dark, its text readable.
dark_at() {
    local what=$1 l c
    shift
    read -r l c < <(look $(region_of "$@"))
    dark_look "$l" "$c" && ok || bad "dark mode, $what: luminance $l, contrast $c"
}
light_look() { awk -v l="$1" -v c="$2" 'BEGIN {exit !(l > 0.8 && c >= 4.5)}'; }

xsession_start || exit 1

# Dark mode: the month's grid and its title, the settings dialog, the year overview.
wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1
start || { bad "no window"; exit 1; }
main=$(window "Tagweiser von K.Brennholt")
grid=$(region_of "$main" 20 70 320 130)
dark_at "the grid" "$main" 20 70 320 130
dark_at "the month's title" "$main" 60 5 160 30
cp "$XSESSION_DIR/look.png" "$shots/wine-dark.png"
focus "Tagweiser von K.Brennholt" && xdotool key ctrl+comma
xsession_wait 10 xdotool search --onlyvisible --name "^Einstellungen$" >/dev/null || bad "no settings dialog"
dark_at "the settings dialog" "$(window '^Einstellungen$')" 5 5 200 60
cp "$XSESSION_DIR/look.png" "$shots/wine-dark-settings.png"
focus "^Einstellungen$" && xdotool key Escape
xsession_wait 10 sh -c '! xdotool search --onlyvisible --name "^Einstellungen$"' || bad "the dialog stayed"
focus "Tagweiser von K.Brennholt" && xdotool key ctrl+j
xsession_wait 10 xdotool search --onlyvisible --name "^Jahres" >/dev/null || bad "no year overview"
dark_at "the year overview" "$(window '^Jahres')" 10 40 300 200
cp "$XSESSION_DIR/look.png" "$shots/wine-dark-year.png"
focus "^Jahres" && xdotool key Escape
# The grid is looked at where the year window stood: it must be gone first.
xsession_wait 10 sh -c '! xdotool search --onlyvisible --name "^Jahres"' || bad "the year overview stayed"

# Light again while it runs: the setting changes, Windows tells every window.
wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 1 /f >/dev/null 2>&1
wine "$setting_change"
light_now() { read -r l c < <(look $grid); light_look "$l" "$c"; }
xsession_wait 10 light_now && ok || bad "light mode while running: luminance $l, contrast $c"
cp "$XSESSION_DIR/look.png" "$shots/wine-light-again.png"
wine "$exe" --quit || bad "--quit after the colour test"
wine reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1

# The scales: the window's size follows, its text stays readable.
for dpi in 96 120 144 192; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    start || { bad "$dpi dpi: no window"; continue; }
    main=$(window "Tagweiser von K.Brennholt")
    eval "$(xdotool getwindowgeometry --shell "$main")"
    want_w=$((362 * dpi / 96)) want_h=$((244 * dpi / 96))
    (( WIDTH >= want_w - 3 && WIDTH <= want_w + 3 && HEIGHT >= want_h - 3 && HEIGHT <= want_h + 3 )) \
        && ok || bad "$dpi dpi: the window is ${WIDTH}x$HEIGHT, not about ${want_w}x$want_h"
    import -window "$main" "$shots/wine-dpi-$dpi.png"
    wine "$exe" --quit || bad "$dpi dpi: --quit"
done

((failed)) && cat "$XSESSION_DIR/look.log"
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
