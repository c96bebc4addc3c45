#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a Wayland session: sway headless (software rendering) with a
# session D-Bus, the program started with DISPLAY unset and no QT_QPA_PLATFORM, keys
# through the virtual-keyboard protocol (wtype), the clipboard read with wl-paste,
# screenshots with grim, and waybar as the StatusNotifierItem host for the tray.  (The
# headless seat has no pointer, and Debian has no virtual-pointer client: the mouse is
# tested on X11.)
# sway refuses to run as root: started as root, the test runs itself as "nobody" in a
# home of its own, with copies of the program's three parts.
#   wayland_e2e.sh PROGRAM SCREENSHOT-FOLDER
set -u
bin=$1
shots=${2:-/tmp}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/unprivileged.sh"
unprivileged_rerun "$here/wayland_e2e.sh" "$bin" "$shots"

EVENTUALLY_SECONDS=5
source "$here/../desktop/test_session.sh"
test_session_start wl
export LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2025-04-20 2>/dev/null
unset DISPLAY QT_QPA_PLATFORM
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman

# A compositor with one output at the scale asked for (1, or 2 for HiDPI).
start_sway() {
    printf 'output HEADLESS-1 resolution %dx%d scale %s\nseat seat0 fallback true\n' \
        $((1024 * $1)) $((768 * $1)) "$1" \
        >"$session/sway.conf"
    sway -c "$session/sway.conf" >"$session/sway-$1.log" 2>&1 &
    sway_pid=$!
    pids+=("$sway_pid")
    xsession_wait 10 test -S "$session/wayland-1" || { echo "sway did not start"; cat "$session/sway-$1.log"; exit 1; }
    export WAYLAND_DISPLAY=wayland-1
    SWAYSOCK=$(ls "$session"/sway-ipc.*.sock | head -n 1)
    export SWAYSOCK
}
stop_sway() {
    kill "$sway_pid" 2>/dev/null
    wait "$sway_pid" 2>/dev/null
    rm -f "$session"/sway-ipc.*.sock
}

# A session bus that starts no services.
session_bus "$session"
pids+=("$SESSION_BUS_PID")
xsession_wait 10 test -S "$session/bus" || { echo "no session bus"; exit 1; }

title="Tagweiser von K.Brennholt"
app_pid=""
window_json() { swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("name") == sys.argv[1] and n.get("app_id"): print(json.dumps(n)); sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []): walk(c)
walk(json.load(sys.stdin)); sys.exit(1)' "$1"; }
shown() { window_json "$title" >/dev/null; }
# A field of the window's node: app_id, or the size of window_rect.
field() { window_json "$title" | /usr/bin/python3 -c '
import json, sys
n = json.load(sys.stdin)
print(n["app_id"] if sys.argv[1] == "app_id" else "%dx%d" % (n["window_rect"]["width"], n["window_rect"]["height"]))' "$1"; }
start_app() {
    "$bin" "$@" >>"$session/app.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    xsession_wait 15 shown || { fail "window did not appear"; return 1; }
    xsession_wait 5 has_keys || { fail "neither the window nor a box of it has the focus"; return 1; }
}
# Whether sway gives the window the keyboard focus.
focused() { window_json "$title" | /usr/bin/python3 -c '
import json, sys
sys.exit(0 if json.load(sys.stdin).get("focused") else 1)'; }
# An error box of the program: a dialog of its own, titled "Tagweiser".
box() { swaymsg -t get_tree | grep -q '"name": "Tagweiser"'; }
# Keys typed now reach the window or the box shown over it.
has_keys() { focused || box; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# wtype makes a new virtual keyboard for each call; the first key of a new keyboard
# reaches the client before its keymap has taken effect and is lost, so each call
# starts with a Shift that may be lost (and does nothing when it is not) and waits
# 300 ms before its keys.
keys() { wtype -k Shift_L -s 300 "$@"; }
paste() { wl-paste -n 2>/dev/null; }
our_wl_copy() { [[ -n $(tagged_pids "^wl-copy --foreground") ]]; }
probe=(/usr/bin/python3 "$here/../tray/sni_probe.py")
items() { "${probe[@]}" count 2>/dev/null; }

start_sway 1

# 1. The window: title, fixed size, app_id; Wayland chosen without being asked for.
start_app || exit 1
check "app_id tagweiser: $(field app_id)" '[[ $(field app_id) == tagweiser ]]'
check "size 362x244: $(field size)" '[[ $(field size) == 362x244 ]]'
grim "$shots/wayland-window.png"

# 2. Keys: arrows across the month, Page Down, keypad 5, Ctrl+C.
keys -k Left -k Up
keys -M ctrl -k c -m ctrl
eventually "Left, Up, Ctrl+C: «$(paste)»" '[[ $(paste) == "Samstag, 12. April 2025" ]]'
keys -k Page_Down -M ctrl -k c -m ctrl
eventually "Page Down: «$(paste)»" '[[ $(paste) == "Montag, 12. Mai 2025" ]]'
keys -k KP_5 -M ctrl -k c -m ctrl
eventually "keypad 5: «$(paste)»" '[[ $(paste) == "Sonntag, 20. April 2025" ]]'

# 3. Enter copies in the pattern and ends; the text outlives the program (wl-copy), and
# wl-copy goes when another client copies.
keys -k Right -k Return
xsession_wait 10 app_ended && ok || fail "Enter did not end the program"
eventually "clipboard after exit: «$(paste)»" '[[ $(paste) == "Montag, 21.04.2025" ]]'
check "wl-copy keeps it" our_wl_copy
wl-copy "von anderswo"
eventually "wl-copy gone after another copy" '! our_wl_copy'

# 3c. With a clipboard manager, a data-control client that reads every new offer as
# clipboard managers do: Enter's text survives every run, and the only offer the
# manager sees is wl-copy's.  (A manager still reading an offer of the ending program
# would get nothing, and Klipper then puts its own last entry back.)
offers=$session/offers
: >"$offers"
wl-paste --watch sh -c 'cat >>"$0"; echo >>"$0"' "$offers" &
manager=$!
pids+=($manager)
eventually "the manager read the clipboard" '[[ $(cat "$offers") == "von anderswo" ]]'
for steps in 2 3 4 5 6; do
    day=$((20 + steps))
    before=$(wc -l <"$offers")
    start_app || exit 1
    right=()
    for _ in $(seq $steps); do right+=(-k Right); done
    keys "${right[@]}" -k Return
    xsession_wait 10 app_ended || fail "Enter did not end the program (manager, $day)"
    eventually "with a manager, run $day: «$(paste)»" '[[ $(paste) == *", $day.04.2025" ]]'
    eventually "with a manager, run $day: one offer" '[[ $(( $(wc -l <"$offers") - before )) == 1 ]]'
    check "with a manager, run $day: the manager has the text: $(tail -n 1 "$offers")" \
        '[[ $(tail -n 1 "$offers") == *", $day.04.2025" ]]'
done
kill $manager 2>/dev/null
wl-copy "von anderswo"

# 3b. An error box (an unknown state in the setting file) comes up before the window as a
# dialog of its own and takes the keys: Enter closes it, and the window opens.
mkdir -p "$XDG_CONFIG_HOME/Brennholt"
printf 'DateFormat=dddd, dd.mm.yyyy\nBundesland=XX\n' >"$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"
"$bin" >>"$session/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
eventually "error box shown" box
grim "$shots/wayland-error.png"
check "the box before the window" '! shown'
keys -k Return
eventually "Enter closes the error box" '! box'
eventually "the window opens" shown
xsession_wait 5 focused || fail "the window has no focus after the box"
keys -k Escape
xsession_wait 10 app_ended || fail "Escape did not end the program (error box)"
rm "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"

# 4. Escape ends without copying.
start_app || exit 1
keys -k Escape
xsession_wait 10 app_ended && ok || fail "Escape did not end the program"
check "Escape copies nothing: «$(paste)»" '[[ $(paste) == "von anderswo" ]]'

# 5. Without a tray the window is an ordinary window; --tray opens it.
start_app --tray || exit 1
check "no tray: --tray shows the window" shown
keys -k Escape
xsession_wait 10 app_ended || fail "Escape did not end the program (--tray)"

# 6. With a tray (waybar): the icon with «Woche N» from the start, following the date;
# a click hides the window and brings it back; the menu's entries work.
mkdir -p "$session/waybar"
printf '{ "layer": "top", "position": "top", "height": 28, "modules-right": ["tray"] }\n' \
    >"$session/waybar/config"
waybar -c "$session/waybar/config" >"$session/waybar.log" 2>&1 &
waybar_pid=$!
pids+=("$waybar_pid")
xsession_wait 15 /usr/bin/python3 -c 'import dbus; dbus.SessionBus().get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher").Get("org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered", dbus_interface="org.freedesktop.DBus.Properties") or exit(1)' ||
    { echo "waybar registered no tray host"; cat "$session/waybar.log"; exit 1; }
start_app || exit 1
eventually "one tray item while the window is shown" '[[ $(items) == 1 ]]'
check "tooltip «Woche 16»" '[[ $("${probe[@]}" tooltip) == "Woche 16" ]]'
keys -k Page_Down
eventually "tooltip follows the date: «$("${probe[@]}" tooltip)»" '[[ $("${probe[@]}" tooltip) == "Woche 21" ]]'
grim "$shots/wayland-tray.png"
# The headless seat has no keyboard between wtype's keys, so the program is never told
# that its window is the active one: the first click brings it forward (it stays), the
# next hides it.
"${probe[@]}" activate
check "a click on a window not known to be in front leaves it" shown
"${probe[@]}" activate
eventually "the next click hides the window" '! shown'
"${probe[@]}" activate
eventually "a click brings it back" shown
check "menu" '[[ $("${probe[@]}" menu | tr "\n" ,) == "Anzeigen,Jahresübersicht…,Einstellungen…,Beenden," ]]'
"${probe[@]}" activate
eventually "a click after it came back hides it" '! shown'
"${probe[@]}" click Anzeigen
eventually "«Anzeigen» shows the window" shown
"${probe[@]}" click Beenden
xsession_wait 10 app_ended && ok || fail "«Beenden» did not end the program"
eventually "no tray item after the end" '[[ $(items) == 0 ]]'
# WeekInTrayIcon=true: the item's pixmaps show today's week (20 April 2025: week 16).
mkdir -p "$XDG_CONFIG_HOME/Brennholt"
printf 'WeekInTrayIcon=true\n' >"$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"
start_app || exit 1
eventually "one tray item (week icon)" '[[ $(items) == 1 ]]'
week_icon() { "${probe[@]}" icon "$here/../ui/week_icons.png" 2>/dev/null; }
eventually "week 16 at every size: $(week_icon)" '[[ $(week_icon) == "16:16 20:16 22:16 24:16 32:16 48:16 64:16" ]]'
"${probe[@]}" click Beenden
xsession_wait 10 app_ended && ok || fail "«Beenden» did not end the program (week icon)"
rm "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"
kill "$waybar_pid" 2>/dev/null
wait "$waybar_pid" 2>/dev/null
stop_sway

# 7. HiDPI: scale 2 gives the same logical size, drawn at twice the pixels.
start_sway 2
start_app || exit 1
check "scale 2: logical size 362x244: $(field size)" '[[ $(field size) == 362x244 ]]'
rect() { window_json "$title" | /usr/bin/python3 -c '
import json, sys
n = json.load(sys.stdin); r = n["rect"]; w = n["window_rect"]
print("%d,%d %dx%d" % (r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"]))'; }
grim -g "$(rect)" "$shots/wayland-scale2.png"
check "scale 2: the window drawn at twice the pixels" '[[ $(identify -format "%wx%h" "$shots/wayland-scale2.png") == 724x488 ]]'
keys -k Escape
xsession_wait 10 app_ended || fail "Escape did not end the program (scale 2)"
stop_sway

echo "$passed passed, $failed failed"
exit $((failed > 0))
