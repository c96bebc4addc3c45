#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X desktop: keys typed with xdotool, the clipboard read
# with xclip after the program has ended, minimising into the tray and back.
# Screenshots go to the folder given as the second argument.
set -u
bin=$1
shots=${2:-/tmp}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/xsession.sh"
# A paste never holds up the test: xclip -o waits as long as the owner of the clipboard
# does not answer.  (Copies, which serve until another program copies, are left alone.)
mkdir -p "$XSESSION_DIR/bin"
printf '#!/bin/sh\ncase " $* " in *" -o "*) exec timeout 5 /usr/bin/xclip "$@" ;; esac\nexec /usr/bin/xclip "$@"\n' \
    >"$XSESSION_DIR/bin/xclip"
chmod +x "$XSESSION_DIR/bin/xclip"
export PATH=$XSESSION_DIR/bin:$PATH
failed=0 passed=0
ok() { passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() { if eval "$2"; then ok; else fail "$1"; fi; }
eventually() {  # eventually NAME CONDITION: CONDITION holds within 5 s
    if xsession_wait 5 eval "$2"; then ok; else fail "$1"; fi
}
mkdir -p "$shots"

# The program reads the locale from the environment; the shell needs none installed.
export LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2024-03-15 2>/dev/null
export XDG_CONFIG_HOME=$XSESSION_DIR/config
title="Tagweiser von K.Brennholt"
app_pid=""

start_app() { xsession_start_app "$title" "$bin" "$@" || { fail "window did not appear"; return 1; }; }

app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
helpers() { tagged_pids "/tagweiser-clipboard( |$)"; }
no_helpers() { [[ -z $(helpers) ]]; }
stop_helpers() { local p; for p in $(helpers); do kill "$p" 2>/dev/null; done; }
trap 'stop_helpers; xsession_cleanup' EXIT

# Takes the clipboard like another program would and keeps serving it.
copy_elsewhere() {
    echo -n "von anderswo" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    xsession_track $!
    xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard 2>/dev/null)" = "von anderswo" ]'
}

xsession_start tray || exit 1

# 1. No clipboard manager: Enter copies and ends; the text outlives the program.  It
# is started holding a file open (as a shell's pipe would be) that the helper, which
# outlives it, must not keep.
start_app 7>"$XSESSION_DIR/held-open" || exit 1
check "window size" '[[ $(xdotool getwindowgeometry "$win" | grep -o "[0-9]*x[0-9]*") == 362x244 ]]'
import -window root "$shots/main-window.png"
xdotool key Right Next    # 16 March, then 16 April 2024
xdotool key Return
xsession_wait 10 app_ended && ok || fail "Enter did not end the program"
check "first start wrote the default" 'grep -q "^DateFormat=dddd, dd.mm.yyyy$" "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"'
text=$(xclip -o -selection clipboard 2>/dev/null)
check "clipboard after exit without manager: «$text»" '[[ $text == "Dienstag, 16.04.2024" ]]'
check "one helper serves the clipboard" '[[ $(helpers | wc -l) == 1 ]]'
# Its descriptors: the X connection, output, errors and the program's time-zone watch,
# whose last close would have held up the program's end.
fds=$(ls "/proc/$(helpers)/fd" 2>/dev/null | sort -n | tr '\n' ' ')
check "the helper holds only its own descriptors and the zone watch: $fds" \
    '[[ $fds == "0 1 2 3 " && $(readlink "/proc/$(helpers)/fd/3") == anon_inode:inotify ]]'
# Its standard error is not the caller's: «x=$(tagweiser 2>&1)» ends with the program.
check "the helper's standard error is /dev/null: $(readlink "/proc/$(helpers)/fd/2")" \
    '[[ $(readlink "/proc/$(helpers)/fd/2") == /dev/null ]]'
copy_elsewhere
xsession_wait 5 no_helpers && ok || fail "helper lingers after another copy"
check "the other program's text is there" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "von anderswo" ]]'

# 1a. The caller reads the program's output through a pipe (x=$(tagweiser 2>&1)): the
# pipe closes when the program ends, though the helper serves the copied text on.
( "$bin" 2>&1 | cat >"$XSESSION_DIR/piped.out"; echo done >"$XSESSION_DIR/piped.done" ) &
xsession_track $!
xsession_wait 15 xdotool search --onlyvisible --name "$title" || fail "piped: no window"
win=$(xdotool search --onlyvisible --name "$title" | head -n 1)
xdotool windowactivate --sync "$win" 2>/dev/null
xsession_wait 5 xsession_has_focus "$win"
xdotool key Return
eventually "the caller's pipe closes after the end" '[[ -s $XSESSION_DIR/piped.done ]]'
check "the text is served after the pipe closed" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Freitag, 15.03.2024" ]]'
copy_elsewhere
xsession_wait 5 no_helpers || fail "helper lingers after another copy (piped)"

# 1b. A helper that starts slowly (a loaded machine) still gets the text: the program
# waits until the helper owns the clipboard instead of giving up after a deadline.  The
# program's copy in slow/ starts a helper that waits for the test's word (the gate).
slow=$XSESSION_DIR/slow
mkdir -p "$slow"
cp "$(dirname "$bin")"/tagweiser "$(dirname "$bin")"/tagweiser-window "$slow/"
printf '#!/bin/sh\nwhile [ ! -e "%s/gate" ]; do sleep 0.05; done\nexec "%s" "$@"\n' \
    "$slow" "$(dirname "$bin")/tagweiser-clipboard" >"$slow/tagweiser-clipboard"
chmod +x "$slow/tagweiser-clipboard"
fast_bin=$bin bin=$slow/tagweiser
start_app || exit 1
xdotool key Left Return   # 14 March 2024
# While the helper starts the program still serves the text.
eventually "a paste while the helper starts is answered" '! app_ended && [[ $(timeout 2 xclip -o -selection clipboard 2>/dev/null) == "Donnerstag, 14.03.2024" ]]'
check "the program waits for its helper" '! app_ended'
touch "$slow/gate"
xsession_wait 20 app_ended && ok || fail "Enter did not end the program (slow helper)"
text=$(xclip -o -selection clipboard 2>/dev/null)
check "clipboard after exit with a slow helper: «$text»" '[[ $text == "Donnerstag, 14.03.2024" ]]'
check "one helper serves it" '[[ $(helpers | wc -l) == 1 ]]'
copy_elsewhere
xsession_wait 5 no_helpers && ok || fail "slow helper lingers after another copy"
# A copy in another program while the slow helper starts is newer: the helper must not
# take the clipboard back from it.
rm -f "$slow/gate"
start_app || exit 1
xdotool key Return
copy_elsewhere
touch "$slow/gate"
xsession_wait 20 app_ended && ok || fail "Enter did not end the program (copy meanwhile)"
bin=$fast_bin
xsession_wait 10 no_helpers || fail "the helper stays though another program copied first"
check "the newer copy stays: «$(xclip -o -selection clipboard 2>/dev/null)»" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "von anderswo" ]]'

# 1c. The colours of a light and a dark desktop (GTK's Adwaita through Qt's GTK theme):
# every text of the window reaches a contrast of 4.5 : 1 in the painted pixels.
readable() {  # readable SHOT NAME X Y W H
    local r
    r=$(/usr/bin/python3 "$here/../desktop/contrast.py" "$1" "${@:3}")
    awk -v r="${r% *}" 'BEGIN { exit !(r >= 4.5) }' || { fail "$2: contrast ${r% *} : 1 in $1"; return; }
    ok
}
for theme in light dark; do
    if [[ $theme == dark ]]; then
        QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark start_app || exit 1
    else
        start_app || exit 1
    fi
    shot="$shots/window-$theme.png"
    import -window "$win" "$shot"
    face=$(/usr/bin/python3 "$here/../desktop/contrast.py" "$shot" 72 48 150 16)
    if [[ $theme == dark ]]; then want='l < 0.2'; else want='l > 0.5'; fi
    awk -v l="${face#* }" "BEGIN { exit !($want) }" && ok || fail "$theme: window face luminance ${face#* }"
    readable "$shot" "$theme title" 46 18 171 23
    readable "$shot" "$theme week" 264 16 72 20
    readable "$shot" "$theme long date" 72 48 150 16
    readable "$shot" "$theme weekday header" 69 67 44 15
    readable "$shot" "$theme Sunday" 24 115 44 15
    readable "$shot" "$theme feast (Good Friday)" 249 147 44 15
    readable "$shot" "$theme selected day" 249 115 44 15
    readable "$shot" "$theme plain day" 69 115 44 15
    xdotool key Escape
    xsession_wait 10 app_ended && ok || fail "Escape did not end the program ($theme)"
done

# 1d. A state chosen in the settings dialog, by keyboard alone (Ctrl+, then Tab to the
# state, its name typed, Enter): its public holidays get a cell colour of their own at
# once (31 October 2024: Reformation Day, a holiday in Saxony, without a state one of
# some states only), and the setting file keeps the choice.
TAGWEISER_TODAY=2024-10-15 start_app || exit 1
cell_colour() {  # the most common colour of the grid cell of 31 October 2024
    import -window "$win" "$1"
    convert "$1" -crop 44x15+204+147 +repage -format %c histogram:info:- | sort -rn | head -n 1 |
        grep -o '#[0-9A-F]\{6\}'
}
plain=$(cell_colour "$shots/before-state.png")
xdotool key ctrl+comma
xsession_wait 10 xdotool search --onlyvisible --name "^Einstellungen$" && ok || fail "no settings dialog"
dialog=$(xdotool search --onlyvisible --name "^Einstellungen$" | head -n 1)
import -window "$dialog" "$shots/settings-dialog.png"
xdotool key Tab
xdotool type --delay 50 Sachsen
xdotool key Return
xsession_wait 5 sh -c "! xdotool search --onlyvisible --name '^Einstellungen\$'" && ok || fail "settings dialog did not close"
check "state saved" 'grep -qx "Bundesland=SN" "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"'
marked=$(cell_colour "$shots/state-holidays.png")
check "31 October marked as a holiday: $plain -> $marked" '[[ $plain == "#FFFFFF" && $marked != "$plain" ]]'
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (state)"
sed -i '/^Bundesland=/d' "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"

# 1e. A window that runs well says nothing: started as from a plain root shell (no
#     XDG_RUNTIME_DIR), Qt's notes stay unsaid; and with its standard streams closed
#     they are /dev/null, not its lock, socket or Qt's descriptors.
: >"$XSESSION_DIR/app.log"
(unset XDG_RUNTIME_DIR; exec "$bin" 0<&- 1>&- 2>>"$XSESSION_DIR/app.log") &
app_pid=$!
xsession_track $app_pid
xsession_wait 15 xdotool search --onlyvisible --name "$title" && ok || fail "no window without XDG_RUNTIME_DIR"
check "nothing said on a good start: «$(cat "$XSESSION_DIR/app.log")»" '[[ ! -s $XSESSION_DIR/app.log ]]'
for fd in 0 1; do
    check "descriptor $fd of a start with it closed: $(readlink /proc/$app_pid/fd/$fd)" \
        '[[ $(readlink /proc/$app_pid/fd/$fd) == /dev/null ]]'
done
kill -TERM $app_pid
xsession_wait 10 app_ended && ok || fail "SIGTERM did not end the window"

# 2. Escape ends without copying; Page Up first changes nothing about that.
start_app || exit 1
xdotool key Prior Escape
xsession_wait 10 app_ended && ok || fail "Page Up, Escape did not end the program"
check "Escape copied nothing" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "von anderswo" ]]'

# 2b. Going to a date: Ctrl+G, a text, Enter; Escape in the field leaves the program
# running; Shift+Page Up/Down across 29 February; Home and End.
start_app || exit 1
clip() { xclip -o -selection clipboard 2>/dev/null; }
xdotool key ctrl+g
xdotool type --delay 20 "Ostern 2030"
xdotool key Return ctrl+c
eventually "go to «Ostern 2030»: «$(clip)»" '[[ $(clip) == "Sonntag, 21. April 2030" ]]'
import -window root "$shots/go-to.png"
xdotool key ctrl+g
xdotool type --delay 20 "29.2.2028"
xdotool key Escape
check "Escape closed only the field" '! app_ended'
xdotool key ctrl+c
eventually "the field's Escape kept the date: «$(clip)»" '[[ $(clip) == "Sonntag, 21. April 2030" ]]'
xdotool key ctrl+g
xdotool type --delay 20 "29.2.28"
xdotool key Return shift+Next ctrl+c
eventually "Shift+Page Down from 29 February: «$(clip)»" '[[ $(clip) == "Mittwoch, 28. Februar 2029" ]]'
xdotool key shift+Prior shift+Prior ctrl+c
eventually "Shift+Page Up twice: «$(clip)»" '[[ $(clip) == "Sonntag, 28. Februar 2027" ]]'
xdotool key End ctrl+c
eventually "End: the Saturday: «$(clip)»" '[[ $(clip) == "Samstag, 6. März 2027" ]]'
xdotool key Left Home ctrl+c
eventually "Home: the Sunday: «$(clip)»" '[[ $(clip) == "Sonntag, 28. Februar 2027" ]]'
xdotool key ctrl+g
xdotool type --delay 20 "Quatsch"
xdotool key Return
import -window root "$shots/go-to-unknown.png"
xdotool key Escape Escape
xsession_wait 10 app_ended && ok || fail "Escape after the field did not end the program"

# 2c. The year overview: Ctrl+J opens it over the screen's area, Page Down shows the
# next year, Escape closes only it.
start_app || exit 1
xdotool key ctrl+j
# (xdotool matches the ASCII part of the title: «Jahresübersicht — Jahr 2024 — bundesweit».)
year_window() { xdotool search --onlyvisible --name "Jahr $1 " 2>/dev/null | head -n 1; }
eventually "Ctrl+J opens the overview of 2024" '[[ -n $(year_window 2024) ]]'
# Its frame, title bar and all, lies on the screen: its buttons can be reached.
frame_on_screen() {
    local info ax ay rx ry w h
    info=$(xwininfo -id "$(year_window 2024)")
    ax=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    ay=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    rx=$(awk '/Relative upper-left X/ {print $4}' <<<"$info")
    ry=$(awk '/Relative upper-left Y/ {print $4}' <<<"$info")
    w=$(awk '/Width:/ {print $2}' <<<"$info")
    h=$(awk '/Height:/ {print $2}' <<<"$info")
    ((ax - rx >= 0 && ay - ry >= 0 && ax + w <= 1024 && ay + h <= 768))
}
eventually "the overview's frame is on the screen" frame_on_screen
import -window root "$shots/year-overview.png"
xdotool key Next
eventually "Page Down: 2025" '[[ -n $(year_window 2025) ]]'
xdotool key Escape
eventually "Escape closes the overview" '[[ -z $(year_window 2025) ]]'
check "the program runs on" '! app_ended'
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (overview)"

# 2c'. Minimising the window (or the dialog) while the settings are open leaves neither
# hidden: the window would wait for a dialog nobody can reach.
start_app || exit 1
xdotool key ctrl+comma
dialog() { xdotool search --onlyvisible --name "^Einstellungen$" 2>/dev/null | head -n 1; }
eventually "Ctrl+, opens the settings" '[[ -n $(dialog) ]]'
xdotool windowminimize "$win"
eventually "minimising the window is undone while the dialog is open" \
    '[[ -n $(xdotool search --onlyvisible --name "$title") && -n $(dialog) ]]'
xdotool windowminimize "$(dialog)"
eventually "the minimised dialog comes back" '[[ -n $(dialog) ]]'
xdotool windowactivate --sync "$(dialog)" 2>/dev/null
xdotool key Escape
eventually "Escape closes the dialog" '[[ -z $(dialog) ]]'
check "the program runs on" '! app_ended'
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (settings)"

# 2d. A logout or a closed terminal (SIGTERM, SIGHUP) ends the program as Escape does:
# what Ctrl+C copied stays on the clipboard.
for sig in TERM HUP; do
    start_app || exit 1
    xdotool key Right ctrl+c
    eventually "Ctrl+C before SIG$sig" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Samstag, 16. März 2024" ]]'
    kill -"$sig" "$app_pid"
    xsession_wait 10 app_ended && ok || fail "SIG$sig did not end the program"
    check "the text of Ctrl+C outlives SIG$sig: «$(xclip -o -selection clipboard 2>/dev/null)»" \
        '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Samstag, 16. März 2024" && -n $(helpers) ]]'
    stop_helpers
    xsession_wait 5 no_helpers || true
done

# 3. Minimise into the tray, click the icon, the window is back.
start_app || exit 1
xdotool key Up            # 8 March 2024: week 10
xdotool windowminimize "$win"
xsession_wait 5 sh -c "! xdotool search --onlyvisible --name '$title'" && ok || fail "minimised window still shown"
xsession_wait 5 xdotool search --onlyvisible --classname tagweiser || true
icon=$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | head -n 1)
check "tray icon shown" '[[ -n $icon ]]'
import -window root "$shots/tray.png"
if [[ -n $icon ]]; then
    read -r cx cy < <(xsession_window_centre "$icon")
    xdotool mousemove "$cx" "$cy" click 1
    xsession_wait 5 xdotool search --onlyvisible --name "$title" && ok || fail "tray click did not restore"
    eventually "tray icon removed" '[[ -z $(xdotool search --onlyvisible --classname tagweiser | grep -v "^$(xdotool search --onlyvisible --name "$title")$") ]]'
fi
# Ctrl+C copies the long date of the selected day.
win=$(xdotool search --onlyvisible --name "$title" | head -n 1)
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key ctrl+c
eventually "Ctrl+C copies the long date" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Freitag, 8. März 2024" ]]'
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program"

# 3b. WeekInTrayIcon=true on the XEmbed tray: the embedded icon is the page with today's
# week (15 March 2024: week 11), not the selected day's; the program's icon without it.
mkdir -p "$XDG_CONFIG_HOME/Brennholt"
printf 'WeekInTrayIcon=true\n' >>"$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"
"$bin" --tray >>"$XSESSION_DIR/app.log" 2>&1 &
app_pid=$!
xsession_track $app_pid
xsession_wait 15 xdotool search --onlyvisible --classname tagweiser || fail "week icon: no tray icon"
icon=$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | head -n 1)
tray_week() { import -window "$icon" "png32:$XSESSION_DIR/icon.png" 2>/dev/null &&
    /usr/bin/python3 "$here/../tray/icon_week.py" "$here/../ui/week_icons.png" "$XSESSION_DIR/icon.png"; }
eventually "the tray icon shows week 11: $(tray_week)" '[[ $(tray_week) == 11 ]]'
cp "$XSESSION_DIR/icon.png" "$shots/tray-week-icon.png" 2>/dev/null
kill "$app_pid"
xsession_wait 10 app_ended || fail "the program did not end (week icon)"
sed -i '/^WeekInTrayIcon=/d' "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"

# 4. --tray starts hidden in the tray; a click on the icon shows the window.
"$bin" --tray >>"$XSESSION_DIR/app.log" 2>&1 &
app_pid=$!
xsession_track $app_pid
xsession_wait 15 xdotool search --onlyvisible --classname tagweiser && ok || fail "--tray: no tray icon"
check "--tray: no window shown" '[[ -z $(xdotool search --onlyvisible --name "$title") ]]'
icon=$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | head -n 1)
if [[ -n $icon ]]; then
    read -r cx cy < <(xsession_window_centre "$icon")
    xdotool mousemove "$cx" "$cy" click 1
    xsession_wait 5 xdotool search --onlyvisible --name "$title" && ok || fail "--tray: click did not show the window"
    win=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    check "--tray: window size" '[[ $(xdotool getwindowgeometry "$win" | grep -o "[0-9]*x[0-9]*") == 362x244 ]]'
    xdotool windowactivate --sync "$win" 2>/dev/null
    xdotool key Escape
fi
xsession_wait 10 app_ended && ok || fail "--tray: Escape did not end the program"

# The tray icon's menu ends the program.
"$bin" --tray >>"$XSESSION_DIR/app.log" 2>&1 &
app_pid=$!
xsession_track $app_pid
xsession_wait 15 xdotool search --onlyvisible --classname tagweiser || true
icon=$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | head -n 1)
if [[ -n $icon ]]; then
    read -r cx cy < <(xsession_window_centre "$icon")
    menus=$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | wc -l)
    xdotool mousemove "$cx" "$cy" click 3
    xsession_wait 5 sh -c "[ \$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | wc -l) -gt $menus ]" ||
        fail "no tray menu"
    xdotool key Up Return     # the last entry: «Beenden»
    xsession_wait 10 app_ended && ok || fail "the tray menu did not end the program"
else
    fail "--tray: no tray icon for the menu"
fi

# 4b. The tray goes away while the window is hidden in it: the window comes back as an
# ordinary minimised window, reachable again.
start_app || exit 1
xdotool windowminimize "$win"
xsession_wait 5 sh -c "! xdotool search --onlyvisible --name '$title'" && ok || fail "not hidden in the tray"
xsession_stop_tray
eventually "window back (iconic) after the tray vanished" 'xprop -id "$win" WM_STATE 2>/dev/null | grep -q "Iconic"'
xdotool windowactivate --sync "$win" 2>/dev/null
xsession_wait 5 xdotool search --onlyvisible --name "$title" && ok || fail "window not reachable after the tray vanished"
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (tray vanished)"

# 4c. A tray that comes later (autostart before the panel): --tray gives a window, which
# goes into the tray once trayer starts; after trayer is restarted, the window that came
# back minimised goes into the new tray.
iconic() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q "Iconic"; }
withdrawn() { ! xprop -id "$win" WM_STATE 2>/dev/null | grep -q "Iconic\|Normal"; }
start_app --tray || exit 1
xsession_start_tray || exit 1
eventually "--tray before the tray: into the tray once it starts" withdrawn
check "--tray before the tray: the icon is docked" 'xdotool search --onlyvisible --classname tagweiser >/dev/null'
xsession_stop_tray
eventually "trayer ended: the window back (iconic)" iconic
xsession_start_tray || exit 1
eventually "trayer restarted: the window into the new tray" withdrawn
timeout 10 "$bin" --quit
xsession_wait 10 app_ended && ok || fail "--quit did not end the program (tray restarted)"

# 5. With a clipboard manager (xfce4-clipman does not answer Qt's SAVE_TARGETS): the
# helper keeps the text all the same, the program does not wait for the manager (Qt
# would, 5 s, and say so), and the helper goes when another program copies.
xsession_start_clipboard_manager || exit 1
start_app || exit 1
xdotool key Left Return
xsession_wait 10 app_ended && ok || fail "Enter did not end the program (manager)"
check "no wait for the manager" '! grep -q "clipboard manager" "$XSESSION_DIR/app.log"'
eventually "clipboard after exit with manager" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Donnerstag, 14.03.2024" ]]'
copy_elsewhere
eventually "helper gone after another copy (manager)" no_helpers

# 6. No tray host: minimising leaves an ordinary minimised window, and --tray opens
# the window.
xsession_stop_tray
start_app || exit 1
xdotool windowminimize "$win"
eventually "window kept when there is no tray" 'xprop -id "$win" WM_STATE | grep -q "Iconic"'
xdotool windowactivate --sync "$win" 2>/dev/null
xsession_wait 5 xdotool search --onlyvisible --name "$title" && ok || fail "window not reachable without a tray"
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (no tray)"
start_app --tray && ok || fail "--tray without a tray did not open the window"
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (--tray, no tray)"

# 6b. Midnight: the clock runs from 23:59:58; afterwards today's frame is on the new
# day and keypad 5 goes there, while the selection stayed where it was.
TAGWEISER_NOW=2024-03-15T23:59:58 start_app || exit 1
# The top left pixel of the cell of Saturday, 16 March: today's frame once it is today.
pixel() { import -window "$win" png:- 2>/dev/null | convert - -crop 1x1+"$1"+"$2" -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}' | head -n 1; }
framed_16() { [[ $(pixel 294 115) == "#000080" ]]; }
xsession_wait 10 framed_16 && ok || fail "today's frame did not move to 16 March ($(pixel 294 115))"
import -window root "$shots/after-midnight.png"
xdotool key ctrl+c
eventually "the selection stays over midnight" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Freitag, 15. März 2024" ]]'
xdotool key KP_5 ctrl+c
eventually "keypad 5 goes to the new today" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Samstag, 16. März 2024" ]]'
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (midnight)"

# 7. One running instance: a second start brings up the running window with the date
# the user left; --tray leaves it be; the command line is not sent there.
windows() { xdotool search --onlyvisible --name "$title" 2>/dev/null | wc -l; }
start_app || exit 1
first_pid=$app_pid
xdotool key Up            # 8 March 2024
xdotool windowminimize "$win"
xsession_wait 5 sh -c "! xdotool search --onlyvisible --name '$title'" && ok || fail "instance: not in the tray"
timeout 10 "$bin"
check "second start exits 0" '[[ $? == 0 ]]'
eventually "second start shows the running window" '[[ $(windows) == 1 ]]'
check "the first program still runs" 'kill -0 $first_pid'
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key ctrl+c
eventually "the date the user left" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Freitag, 8. März 2024" ]]'
timeout 10 "$bin" --tray
check "second --tray exits 0" '[[ $? == 0 ]]'
check "second --tray adds no window" '[[ $(windows) == 1 ]]'
check "the command line answers itself" '[[ $("$bin" --week 2024-03-08) == 10 ]]'
# Silent clients (connected, sending nothing) do not hold up the window: a key still
# answers at once, and a real second start is still served.
sock=$(ls "$XDG_RUNTIME_DIR"/tagweiser-*.sock 2>/dev/null | head -n 1)
silent=()
for _ in 1 2 3 4 5 6 7 8 9; do
    /usr/bin/python3 -c 'import socket, sys, time; s = socket.socket(socket.AF_UNIX); s.connect(sys.argv[1]); time.sleep(30)' "$sock" &
    silent+=($!)
    xsession_track $!
done
xdotool key Down ctrl+c
eventually "nine silent clients: the window answers keys" '[[ $(xclip -o -selection clipboard 2>/dev/null) == "Freitag, 15. März 2024" ]]'
timeout 10 "$bin" --tray
check "nine silent clients: a second start is still served" '[[ $? == 0 ]]'
kill "${silent[@]}" 2>/dev/null
# A stopped instance: a later start says so in German and exits 1 within its limits,
# never 0 without a window; twelve of them do not block each other for good.
kill -STOP "$first_pid"
# A --quit to it fails (it does not answer) and is not carried out once it goes on.
err=$(timeout 20 "$bin" --quit 2>&1)
check "--quit to a stopped instance exits 1: «$err»" '[[ $? == 1 && $err == *"antwortet nicht"* ]]'
for i in $(seq 12); do
    err=$(timeout 20 "$bin" 2>&1)
    status=$?
    [[ $status == 1 && $err == *"antwortet nicht"* ]] || { fail "stopped instance, start $i: status $status, «$err»"; break; }
done
[[ $i == 12 && $status == 1 ]] && ok
check "no second window beside the stopped one" '[[ $(windows) -le 1 ]]'
kill -CONT "$first_pid"
timeout 10 "$bin" --tray
check "continued: a start is served again" '[[ $? == 0 ]]'
check "the --quit that failed is not carried out later" 'kill -0 $first_pid'
kill -9 "$first_pid"
wait "$first_pid" 2>/dev/null
start_app && ok || fail "a killed instance blocks the next start"
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (after a killed instance)"
# Two starts at the same moment: one window.
"$bin" >>"$XSESSION_DIR/app.log" 2>&1 &
a=$!
"$bin" >>"$XSESSION_DIR/app.log" 2>&1 &
b=$!
xsession_track $a
xsession_track $b
xsession_wait 15 xdotool search --onlyvisible --name "$title" || true
# The start that found the other one hands its request over and ends.
xsession_wait 10 sh -c "! kill -0 $a 2>/dev/null || ! kill -0 $b 2>/dev/null" || true
check "two starts at once: one window" '[[ $(windows) == 1 ]]'
check "two starts at once: one program left" '[[ $( (kill -0 $a 2>/dev/null && echo a; kill -0 $b 2>/dev/null && echo b) | wc -l) == 1 ]]'
# --quit (an update's installer) ends it; with nothing running it has nothing to do.
timeout 10 "$bin" --quit
check "--quit exits 0" '[[ $? == 0 ]]'
xsession_wait 10 sh -c "! kill -0 $a 2>/dev/null && ! kill -0 $b 2>/dev/null" && ok || fail "--quit did not end the one instance"
timeout 10 "$bin" --quit
check "--quit without a running window exits 0" '[[ $? == 0 ]]'
# Starts and quits that meet an ending program: a start waits for its end and is the
# next window (or handed its request over before the end); a --quit has its way.
racing=""
for round in 1 2 3 4 5; do
    start_app || exit 1
    "$bin" --quit >>"$XSESSION_DIR/app.log" 2>&1 & q=$!
    "$bin" >>"$XSESSION_DIR/app.log" 2>&1 & s=$!
    xsession_track $s
    wait "$q" || racing+=" round $round: --quit exit $?;"
    xsession_wait 10 sh -c "! kill -0 $s 2>/dev/null || xdotool search --onlyvisible --pid $s >/dev/null" || true
    if kill -0 "$s" 2>/dev/null; then
        timeout 10 "$bin" --quit || racing+=" round $round: the last --quit failed;"
        wait "$s" 2>/dev/null
    else
        wait "$s" || racing+=" round $round: start exit $?;"
    fi
    start_app || exit 1
    "$bin" --quit >>"$XSESSION_DIR/app.log" 2>&1 & q1=$!
    "$bin" --quit >>"$XSESSION_DIR/app.log" 2>&1 & q2=$!
    wait "$q1" || racing+=" round $round: first of two --quit exit $?;"
    wait "$q2" || racing+=" round $round: second of two --quit exit $?;"
    xsession_wait 10 app_ended || racing+=" round $round: two --quit left it running;"
done
check "starts and quits meeting an ending program:$racing" '[[ -z $racing ]]'

# 7b. Where the single instance must not trust what it finds.
# XDG_RUNTIME_DIR=/tmp (su, containers): not a private folder, the checked fallback is
# used instead.
fallback=/tmp/tagweiser-$(id -u)
# The test's own files there, for its display (the locks stay after a program, by
# design), and the folder when nothing else is in it.
trap 'rm -f "$fallback/tagweiser-${DISPLAY//:/_}.sock"{,.run,.start}; rmdir "$fallback" 2>/dev/null
      stop_helpers; xsession_cleanup' EXIT
XDG_RUNTIME_DIR=/tmp start_app || exit 1
check "XDG_RUNTIME_DIR=/tmp: the socket is in $fallback" '[[ -S $fallback/tagweiser-${DISPLAY//:/_}.sock ]]'
check "XDG_RUNTIME_DIR=/tmp: none in /tmp itself" '[[ -z $(ls /tmp/tagweiser-*.sock 2>/dev/null) ]]'
# The same display written with its screen number reaches the same instance.
XDG_RUNTIME_DIR=/tmp DISPLAY=$DISPLAY.0 timeout 10 "$bin" --tray
check "DISPLAY with .0: handed to the running instance" '[[ $? == 0 && $(windows) == 1 ]]'
xdotool windowactivate --sync "$win" 2>/dev/null
xdotool key Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program (fallback folder)"
# A socket at our name whose listener is another user: its answer is not believed; the
# program says so and opens its own window.
sock=$XDG_RUNTIME_DIR/tagweiser-${DISPLAY//:/_}.sock
if [[ $(id -u) == 0 ]]; then
    rm -f "$sock"  # the last instance's socket file, which nobody answers on
    /usr/bin/python3 -c '
import os, socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); os.chmod(sys.argv[1], 0o777)
os.setgid(65534); os.setuid(65534)
s.listen(8)
print("ready", flush=True)
while True:
    c, _ = s.accept(); c.recv(1); c.send(b"1")' "$sock" >"$XSESSION_DIR/foreign.out" 2>&1 &
    foreign=$!
    xsession_track $foreign
    xsession_wait 10 grep -q ready "$XSESSION_DIR/foreign.out" || fail "the foreign listener did not start: $(cat "$XSESSION_DIR/foreign.out")"
    "$bin" >>"$XSESSION_DIR/app.log" 2>"$XSESSION_DIR/foreign.err" &
    app_pid=$!
    xsession_track $app_pid
    eventually "another user's socket: a window of its own" '[[ $(windows) == 1 ]]'
    check "another user's socket: said on standard error: $(cat "$XSESSION_DIR/foreign.err")" 'grep -q "ohne Einzelinstanz gestartet: der Socket .* gehört einem anderen Benutzer" "$XSESSION_DIR/foreign.err"'
    win=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    xdotool windowactivate --sync "$win" 2>/dev/null
    xdotool key Escape
    xsession_wait 10 app_ended && ok || fail "Escape did not end the program (foreign socket)"
    kill "$foreign" 2>/dev/null
    rm -f "$sock"
fi

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
