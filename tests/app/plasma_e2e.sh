#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on KDE Plasma 5.27 (Wayland): KWin nested in Xvfb, kded (which holds
# the StatusNotifier watcher) and plasmashell (panel, system tray and Klipper, the
# clipboard manager), on a session bus of their own, as an unprivileged user.  Keys and
# the pointer go through Xvfb into KWin's window (xdotool); KWin is asked about the
# window through its scripting interface (kwin_probe.py); the clipboard is read with
# wl-paste and from Klipper.  The tray icon is clicked with the call plasmashell makes
# on a click (Activate).
#   plasma_e2e.sh PROGRAM SCREENSHOT-FOLDER
set -u
bin=$1
shots=${2:-/tmp}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/unprivileged.sh"
# The Debian binary carries a file capability that a container may refuse; the copy
# has none.  KWin's own Qt plugin wants the program to be called kwin_wayland.
unprivileged_rerun "$here/plasma_e2e.sh" "$bin" "$shots" /usr/bin/kwin_wayland
source "$here/../desktop/test_session.sh"
test_session_start kde
# What Plasma starts by itself (KIO workers) goes with the session too.
export LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2025-04-20 LIBGL_ALWAYS_SOFTWARE=1 2>/dev/null
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# No screen locking in the middle of the test.
mkdir -p "$XDG_CONFIG_HOME"
printf '[Daemon]\nAutolock=false\nLockOnResume=false\n' >"$XDG_CONFIG_HOME/kscreenlockerrc"

start_xvfb || exit 1
session_bus "$session"
pids+=("$SESSION_BUS_PID")
xsession_wait 10 test -S "$session/bus" || { echo "no session bus"; exit 1; }

"$(dirname "$bin")/kwin_wayland" --x11-display "$DISPLAY" --socket wl-kde --width 1024 --height 768 \
    >"$session/kwin.log" 2>&1 &
pids+=($!)
xsession_wait 20 test -S "$session/wl-kde" || { echo "KWin did not start"; cat "$session/kwin.log"; exit 1; }
# Keys and clicks on Xvfb reach KWin's window, which the pointer is over.
xdotool mousemove 1000 10

# Plasma's programs see a Plasma session; the program itself sees only the Wayland one.
plasma=(env WAYLAND_DISPLAY=wl-kde QT_QPA_PLATFORM=wayland KDE_FULL_SESSION=true KDE_SESSION_VERSION=5
    XDG_CURRENT_DESKTOP=KDE XDG_SESSION_TYPE=wayland QT_QUICK_BACKEND=software)
"${plasma[@]}" kded5 >"$session/kded.log" 2>&1 &
pids+=($!)
"${plasma[@]}" /usr/lib/x86_64-linux-gnu/libexec/kactivitymanagerd >"$session/kam.log" 2>&1 &
pids+=($!)
xsession_wait 20 on_bus org.kde.StatusNotifierWatcher || { echo "kded has no watcher"; cat "$session/kded.log"; exit 1; }
shell_pid=""
start_plasmashell() {
    "${plasma[@]}" plasmashell --no-respawn >>"$session/plasmashell.log" 2>&1 &
    shell_pid=$!
    pids+=("$shell_pid")
    xsession_wait 60 on_bus org.kde.StatusNotifierHost- &&
        xsession_wait 30 on_bus org.kde.klipper || { echo "plasmashell did not start"; tail "$session/plasmashell.log"; exit 1; }
}
stop_plasmashell() {
    kill "$shell_pid"
    xsession_wait 10 eval '! kill -0 "$shell_pid" 2>/dev/null'
}

title="Tagweiser von K.Brennholt"
export WAYLAND_DISPLAY=wl-kde
kwin=(/usr/bin/python3 "$here/../desktop/kwin_probe.py")
sni=(/usr/bin/python3 "$here/../tray/sni_probe.py")
window_probe=("${kwin[@]}")
source "$here/../desktop/app_window.sh"
paste() { wl-paste -n 2>/dev/null; }
klipper() { dbus-send --session --print-reply=literal --dest=org.kde.klipper /klipper \
    org.kde.klipper.klipper.getClipboardContents 2>/dev/null | sed 's/^ *//'; }
# Whether plasmashell has read the program's tray item since the mark: the host reads
# an item's properties to show it.
mark_reads() { : >"$session/reads"; }
tray_read() { grep -q "member=Get" "$session/reads"; }
dbus-monitor --session "type='method_call',path='/StatusNotifierItem',interface='org.freedesktop.DBus.Properties'" \
    >"$session/reads" 2>/dev/null &
pids+=($!)

# 1. Before the panel: a second start un-minimises the window and gives it the
# keyboard (without an activation token the window is mapped anew), and --tray goes
# into the panel once it is up.
start_app || exit 1
check "window 362x244, without a maximise button: $(state)" '[[ $(state) == *" 362x244 fixed" ]]'
"${kwin[@]}" minimise "$title" >/dev/null
eventually "minimised: $(state)" '[[ $(state) == "shown minimised"* ]]'
"$bin"
eventually "a second start brings the minimised window forward: $(state)" in_front
xdotool key Escape
eventually "Escape ends it" app_ended

mark_reads
start_app --tray || exit 1
start_plasmashell
eventually "--tray before the panel: the panel shows its icon" tray_read
check "--tray: no window" '! shown'
import -window root "$shots/plasma-tray.png"
"${sni[@]}" activate
eventually "a click on the icon brings the window: $(state)" in_front
import -window root "$shots/plasma-window.png"

# 2. The tray icon: a click hides the window in front and brings back a minimised
# one at once.
"${sni[@]}" activate
eventually "a click hides the active window" '! shown'
"${sni[@]}" activate
eventually "the next click brings it back in front: $(state)" in_front
"${kwin[@]}" minimise "$title" >/dev/null
eventually "minimised again: $(state)" '[[ $(state) == "shown minimised"* ]]'
"${sni[@]}" activate
eventually "one click brings the minimised window forward: $(state)" in_front

# 3. The panel ends (a crash) while the window is in the tray: kded's watcher stays,
# the window comes back; the panel's return takes the icon, and the window, again.
"${sni[@]}" activate
eventually "hidden in the tray" '! shown'
stop_plasmashell
eventually "the panel gone: the window is back: $(state)" shown
mark_reads
start_plasmashell
eventually "the panel back: it shows the icon again" tray_read
eventually "the panel back: the window in the tray again" '! shown'
"${sni[@]}" activate
eventually "a click brings the window in front: $(state)" in_front
"${sni[@]}" activate
eventually "and the next hides it" '! shown'
"$bin"
eventually "a second start brings the hidden window: $(state)" in_front

# 4. Enter copies and ends; Klipper, which reads every new offer, ends up with the
# text, and so does the clipboard, in every run.
xdotool key Right Return
eventually "Enter ends the program" app_ended
eventually "clipboard after Enter: «$(paste)»" '[[ $(paste) == "Montag, 21.04.2025" ]]'
eventually "Klipper has it: «$(klipper)»" '[[ $(klipper) == "Montag, 21.04.2025" ]]'
for steps in 2 3 4 5; do
    day=$((20 + steps))
    start_app || exit 1
    keys=()
    for _ in $(seq $steps); do keys+=(Right); done
    xdotool key "${keys[@]}" Return
    eventually "Enter ends the program ($day)" app_ended
    eventually "run $day: clipboard «$(paste)»" '[[ $(paste) == *", $day.04.2025" ]]'
    eventually "run $day: Klipper «$(klipper)»" '[[ $(klipper) == *", $day.04.2025" ]]'
done
# Klipper has not put an older entry back since.
check "Klipper still has the last text: «$(klipper)»" '[[ $(klipper) == *", 25.04.2025" ]]'
check "and the clipboard: «$(paste)»" '[[ $(paste) == *", 25.04.2025" ]]'

echo "$passed passed, $failed failed"
exit $((failed > 0))
