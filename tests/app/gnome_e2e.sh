#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on GNOME Shell 43 (Wayland): the shell nested in Xvfb with the
# AppIndicator extension (the StatusNotifier watcher and its icons in the top bar), on
# a session bus and a system bus of its own, as an unprivileged user.  Keys and the
# pointer go through Xvfb into the shell's window (xdotool), so the title bar is
# really clicked; the shell is asked about the window through Eval
# (gnome_probe.py, with the test extension that allows it).  The extension opens the
# menu on a click and activates the item on a double-click, which the test does
# through the extension's own handler.
#   gnome_e2e.sh PROGRAM SCREENSHOT-FOLDER
set -u
bin=$1
shots=${2:-/tmp}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/unprivileged.sh"
unprivileged_rerun "$here/gnome_e2e.sh" "$bin" "$shots"
source "$here/../desktop/test_session.sh"
test_session_start gnome
export LC_ALL=de_DE.UTF-8 TAGWEISER_TODAY=2025-04-20 LIBGL_ALWAYS_SOFTWARE=1 2>/dev/null
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

indicator=ubuntu-appindicators@ubuntu.com
# The settings in a key file (no dconf service on the test's bus), with both extensions on.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings" "$HOME/.local/share/gnome-shell/extensions"
printf "[org/gnome/shell]\nenabled-extensions=['%s', 'tagweiser-probe@tests']\n" "$indicator" \
    >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
cp -r "$here/../desktop/gnome_probe_extension" "$HOME/.local/share/gnome-shell/extensions/tagweiser-probe@tests"

start_xvfb || exit 1
session_bus "$session"
pids+=("$SESSION_BUS_PID")
system_bus "$session"
pids+=("$SYSTEM_BUS_PID")
xsession_wait 10 test -S "$session/bus" -a -S "$session/system_bus" || { echo "no buses"; exit 1; }

# (The shell in a locale the C library has: it crashes in one it has not.)
LC_ALL=C.UTF-8 PATH=/usr/bin:/bin XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
    gnome-shell --nested --wayland --wayland-display wl-gnome >"$session/shell.log" 2>&1 &
pids+=($!)
gnome=(/usr/bin/python3 "$here/../desktop/gnome_probe.py")
tray_icon() { "${gnome[@]}" tray 2>/dev/null; }
watcher_up() { on_bus 'org.kde.StatusNotifierWatcher"'; }
xsession_wait 60 eval 'watcher_up && "${gnome[@]}" changes' ||
    { echo "GNOME Shell with the AppIndicator extension did not start"; tail "$session/shell.log"; exit 1; }
xsession_wait 30 "${gnome[@]}" desktop || { echo "the shell stays in its overview"; exit 1; }
export WAYLAND_DISPLAY=wl-gnome

title="Tagweiser von K.Brennholt"
window_probe=("${gnome[@]}")
source "$here/../desktop/app_window.sh"
extension() {
    gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
        --method "org.gnome.Shell.Extensions.$1" "$indicator" >/dev/null
}
# A double-click on the icon in the top bar, as the extension handles it.  (A real one
# becomes a click that opens the menu when the shell lags by the double-click time, as
# it does on two loaded cores.)
double_click_icon() { "${gnome[@]}" activate || fail "no icon in the top bar"; }
field() { state | cut -d ' ' -f "$1"; }

# 1. The window with its icon in the top bar.  Qt's title bar offers a maximise button
# even for this fixed-size window: a click on it leaves the window where it was.
start_app || exit 1
eventually "the icon in the top bar" tray_icon
where=$(field 5) size=$(field 4)
read -r x y < <(state | cut -d ' ' -f 5 | tr , ' ')
import -window root "$shots/gnome-window.png"
# The button sits 40 px left of the frame's right edge, in the middle of the title bar.
# (The shell may take the first click after the pointer came for itself.)
"${gnome[@]}" watch "$title"
xdotool mousemove $((x + ${size%x*} - 40)) $((y + 17))
for _ in 1 2 3; do
    xdotool click 1
    xsession_wait 3 eval '[[ -n $("${gnome[@]}" changes) ]]' && break
done
eventually "the maximise button: maximised, then at once no more: $("${gnome[@]}" changes)" \
    '[[ $("${gnome[@]}" changes) == "maximised unmaximised" ]]'
check "the window stays as it was: $(state)" '[[ $(state) == "shown normal active $size $where unmaximised" ]]'

# 2. The icon: a double-click hides the window in front and brings back a minimised
# one at once; a second start brings a minimised window forward.
double_click_icon
eventually "a double-click hides the active window" '! shown'
double_click_icon
eventually "the next brings it back in front: $(state)" in_front
"${gnome[@]}" minimise "$title"
eventually "minimised: $(state)" '[[ $(state) == "shown minimised"* ]]'
double_click_icon
eventually "one double-click brings the minimised window forward: $(state)" in_front
"${gnome[@]}" minimise "$title"
eventually "minimised again: $(state)" '[[ $(state) == "shown minimised"* ]]'
"$bin"
eventually "a second start brings the minimised window forward: $(state)" in_front

# 3. The extension goes (as on every screen lock) while the window is in the tray: the
# window comes back, and goes into the tray again with the extension.
double_click_icon
eventually "hidden in the tray" '! shown'
extension DisableExtension
eventually "the extension off: the window is back: $(state)" shown
check "no tray without the extension" '! watcher_up && ! tray_icon'
extension EnableExtension
eventually "the extension on: the icon is back" tray_icon
eventually "the extension on: the window in the tray again" '! shown'
double_click_icon
eventually "a double-click brings it in front: $(state)" in_front

# 4. --tray before the extension (autostart before the shell has loaded it): a window,
# which goes into the tray once the extension is on.
"$bin" --quit
eventually "--quit ends it" app_ended
extension DisableExtension
start_app --tray || exit 1
eventually "--tray without a tray: the window: $(state)" shown
extension EnableExtension
eventually "--tray, the extension on: the window in the tray" '! shown'
eventually "--tray, the extension on: the icon" tray_icon
double_click_icon
eventually "a double-click brings it: $(state)" in_front

# 5. Enter copies and ends; wl-copy keeps the text.
xdotool key Right Return
eventually "Enter ends the program" app_ended
eventually "clipboard after Enter: «$(wl-paste -n 2>/dev/null)»" '[[ $(wl-paste -n 2>/dev/null) == "Montag, 21.04.2025" ]]'

echo "$passed passed, $failed failed"
exit $((failed > 0))
