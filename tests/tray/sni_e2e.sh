#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a StatusNotifierItem panel (xfce4-panel on a session D-Bus under
# Xvfb): minimising registers one item with the week as tooltip, its exported menu
# works, Activate restores, the window comes back when the panel goes away and goes
# into the panel again when it returns, and --tray before the panel ends up in it.
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/xsession.sh"
probe=("/usr/bin/python3" "$here/sni_probe.py")
failed=0 passed=0
ok() { passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() { if eval "$2"; then ok; else fail "$1"; fi; }
eventually() { if xsession_wait 10 eval "$2"; then ok; else fail "$1"; fi; }

export LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2024-03-15
export XDG_CONFIG_HOME=$XSESSION_DIR/config
title="Tagweiser von K.Brennholt"
app_pid=""
start_app() { xsession_start_app "$title" "$bin" "$@" || { fail "window did not appear"; return 1; }; }
shown() { xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; }
items() { "${probe[@]}" count 2>/dev/null; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
minimise() {
    xdotool windowminimize "$win"
    eventually "$1: hidden" '! shown'
    eventually "$1: one item registered" '[[ $(items) == 1 ]]'
}

xsession_start || exit 1
xsession_start_dbus || exit 1
xsession_start_sni_panel || exit 1

start_app || exit 1
xdotool key Up            # 8 March 2024: week 10
minimise "first"
check "tooltip «Woche 10»" '[[ $("${probe[@]}" tooltip) == "Woche 10" ]]'
check "menu Anzeigen, Jahresübersicht…, Einstellungen…, Beenden" '[[ $("${probe[@]}" menu | tr "\n" ,) == "Anzeigen,Jahresübersicht…,Einstellungen…,Beenden," ]]'
"${probe[@]}" click Anzeigen
eventually "«Anzeigen» shows the window" shown
eventually "the item goes away" '[[ $(items) == 0 ]]'

minimise "second"
"${probe[@]}" activate
eventually "Activate shows the window" shown
eventually "the item goes away after Activate" '[[ $(items) == 0 ]]'

minimise "third"
# Without WeekInTrayIcon the item's icon is the program's at every size.
sheet="$here/../ui/week_icons.png"
icon() { "${probe[@]}" icon "$sheet" 2>/dev/null; }
now=$(icon)
check "the program's icon: $now" '[[ $now == *"16:program"* && $now != *:[0-9]* ]]'
"${probe[@]}" click Beenden
eventually "«Beenden» ends the program" app_ended

# WeekInTrayIcon=true: the item's pixmaps (every size the panel may pick) show today's
# week; from Sunday 23:59:58 they and the tooltip turn to the new week.
mkdir -p "$XDG_CONFIG_HOME/Brennholt"
printf 'WeekInTrayIcon=true\n' >"$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"
# (The clock starts a few seconds before midnight, so the old week can be read first.)
TAGWEISER_NOW=2026-12-27T23:59:52 start_app || exit 1
minimise "week icon"
now=$(icon)
check "week 52 at every size: $now" '[[ $now == "16:52 20:52 22:52 24:52 32:52 48:52 64:52" ]]'
if xsession_wait 20 eval '[[ $(icon) == "16:53 20:53 22:53 24:53 32:53 48:53 64:53" ]]'; then ok; else
    fail "after midnight week 53: $(icon)"; fi
eventually "the tooltip follows: $("${probe[@]}" tooltip)" '[[ $("${probe[@]}" tooltip) == "Woche 53" ]]'
"${probe[@]}" click Beenden
eventually "«Beenden» ends the program (week icon)" app_ended
rm "$XDG_CONFIG_HOME/Brennholt/Tagweiser.conf"

# The panel goes away while the window is hidden: it comes back minimised.
start_app || exit 1
minimise "fourth"
xsession_stop_sni_panel
eventually "window back (iconic) without the panel" 'xprop -id "$win" WM_STATE 2>/dev/null | grep -q Iconic'
xdotool windowactivate --sync "$win" 2>/dev/null
eventually "reachable again" shown
xdotool key Escape
eventually "Escape ends it" app_ended

# The panel comes back (a crash, a restart): the window that came back minimised goes
# into it again.
iconic() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q Iconic; }
xsession_start_sni_panel || exit 1
start_app || exit 1
minimise "fifth"
xsession_stop_sni_panel
eventually "window back (iconic) without the panel, again" iconic
xsession_start_sni_panel || exit 1
eventually "the panel back: hidden in it again" '! shown && ! iconic'
eventually "the panel back: one item" '[[ $(items) == 1 ]]'
"${probe[@]}" activate
eventually "Activate shows the window (panel back)" shown
xdotool key Escape
eventually "Escape ends it (panel back)" app_ended

# --tray before the panel (autostart): a window, which goes into the panel once it starts.
xsession_stop_sni_panel
start_app --tray || exit 1
xsession_start_sni_panel || exit 1
eventually "--tray before the panel: hidden once it starts" '! shown'
# The panel is XEmbed tray and StatusNotifier host in one: Qt takes whichever it finds
# first when the icon is made.
eventually "--tray before the panel: one item or the embedded icon" \
    '[[ $(items) == 1 ]] || xdotool search --onlyvisible --classname tagweiser >/dev/null'
"$bin" --quit
eventually "--quit ends it (--tray before the panel)" app_ended

# A watcher that outlives its host, as kded's does on Plasma: the host (plasmashell)
# going while the window is hidden gives the window back, and the host coming back
# takes it into the tray again.
xsession_stop_sni_panel
/usr/bin/python3 "$here/fake_watcher.py" >"$XSESSION_DIR/watcher.log" 2>&1 &
watcher=$!
xsession_track $watcher
xsession_wait 10 grep -q ready "$XSESSION_DIR/watcher.log" || fail "the fake watcher did not start"
start_app || exit 1
minimise "kded"
kill -USR1 $watcher
eventually "the last host gone, the watcher stays: window back (iconic)" iconic
kill -USR2 $watcher
eventually "the host back: hidden in the tray again" '! shown && ! iconic'
eventually "the host back: one item" '[[ $(items) == 1 ]]'
"$bin" --quit
eventually "--quit ends it (kded)" app_ended
kill $watcher

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
