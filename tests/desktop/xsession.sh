# SPDX-License-Identifier: GPL-3.0-or-later
# A throw-away X desktop for tests: Xvfb, openbox and, on request, a tray host
# (trayer) and a clipboard manager (xfce4-clipman, which keeps a history of what was
# copied).  Source it, then call
# xsession_start.  Everything started here is stopped by PID when the shell exits,
# also when a step fails, and then whatever else the test started (tagged.sh).
#   xsession_start [tray] [clipboard]
#   xsession_stop_tray
#   xsession_track PID       stop PID with the session too
set -u
XSESSION_PIDS=()
XSESSION_TRAY_PID=""
XSESSION_DIR=$(mktemp -d /tmp/tagweiser-x.XXXXXX)
# The session's own runtime folder: programs started in it find only each other.
export XDG_RUNTIME_DIR=$XSESSION_DIR
XSESSION_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$XSESSION_HERE/tagged.sh"
tag_processes "$XSESSION_DIR"

xsession_track() { XSESSION_PIDS+=("$1"); }

xsession_cleanup() {
    local pid
    for ((i = ${#XSESSION_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${XSESSION_PIDS[i]}
        kill "$pid" 2>/dev/null
    done
    for pid in "${XSESSION_PIDS[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    # What the session's programs started in turn and left running.
    stop_tagged
    rm -rf "$XSESSION_DIR"
}
trap xsession_cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"

xsession_start() {
    local want_tray=0 want_clip=0 n
    for a in "$@"; do
        case $a in tray) want_tray=1 ;; clipboard) want_clip=1 ;; esac
    done
    # Xvfb picks a free display itself and says which (-displayfd): two sessions
    # started at the same moment cannot take the same number.
    : >"$XSESSION_DIR/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$XSESSION_DIR/display" \
        >"$XSESSION_DIR/xvfb.log" 2>&1 &
    xsession_track $!
    xsession_wait 10 test -s "$XSESSION_DIR/display" || {
        echo "Xvfb did not start"; cat "$XSESSION_DIR/xvfb.log"; return 1; }
    n=$(head -n 1 "$XSESSION_DIR/display")
    export DISPLAY=:$n
    xsession_wait 10 xdpyinfo || { echo "Xvfb did not start"; cat "$XSESSION_DIR/xvfb.log"; return 1; }
    openbox --sm-disable >"$XSESSION_DIR/openbox.log" 2>&1 &
    xsession_track $!
    xsession_wait 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || {
        echo "openbox did not start: $(tail -n 5 "$XSESSION_DIR/openbox.log")"; return 1; }
    if ((want_tray)); then xsession_start_tray || return 1; fi
    if ((want_clip)); then
        xsession_start_clipboard_manager || return 1
    fi
    return 0
}

# A panel of 34 pixels: trayer gives its icons 32 (a size the week icons' sheet has).
xsession_start_tray() {
    trayer --edge bottom --align right --widthtype pixel --width 120 --heighttype pixel \
        --height 34 --SetDockType true --transparent false >"$XSESSION_DIR/trayer.log" 2>&1 &
    XSESSION_TRAY_PID=$!
    xsession_track $XSESSION_TRAY_PID
    # Ready once it is the tray manager: it owns the screen's tray selection.
    xsession_wait 10 timeout 5 /usr/bin/python3 "$XSESSION_HERE/selection_owned.py" _NET_SYSTEM_TRAY_S0 || {
        echo "trayer did not start"; cat "$XSESSION_DIR/trayer.log"; return 1; }
}

xsession_start_clipboard_manager() {
    xfce4-clipman >"$XSESSION_DIR/clipman.log" 2>&1 &
    xsession_track $!
    xsession_wait 15 timeout 5 /usr/bin/python3 "$XSESSION_HERE/selection_owned.py" CLIPBOARD_MANAGER ||
        { echo "no clipboard manager"; return 1; }
    # It claims that selection before its handlers run: it is ready once it reads what
    # a new owner of the clipboard offers (xclip ends after one such request).
    echo ready | timeout 10 xclip -selection clipboard -i -l 1 -quiet >/dev/null 2>&1 ||
        { echo "the clipboard manager does not read the clipboard"; return 1; }
}

xsession_stop_tray() {
    [[ -n $XSESSION_TRAY_PID ]] || return 0
    kill "$XSESSION_TRAY_PID" 2>/dev/null
    wait "$XSESSION_TRAY_PID" 2>/dev/null
    XSESSION_TRAY_PID=""
}

# Screen position (x y) of the middle of a window.
xsession_window_centre() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
}

# A session D-Bus of the test's own, stopped with the session.
xsession_start_dbus() {
    local address="unix:path=$XSESSION_DIR/session-bus"
    dbus-daemon --session --nofork --nopidfile --address="$address" >"$XSESSION_DIR/dbus.log" 2>&1 &
    xsession_track $!
    export DBUS_SESSION_BUS_ADDRESS=$address
    xsession_wait 10 test -S "$XSESSION_DIR/session-bus" || { echo "dbus-daemon did not start"; return 1; }
}

# The accessibility bus of the session (at-spi2-core), as a desktop starts it for a
# screen reader: the launcher, activated on the session bus, starts the bus and the
# registry.  The launcher is stopped with the session; its bus and registry go with it.
xsession_start_atspi() {
    gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress >/dev/null ||
        { echo "no accessibility bus"; return 1; }
    local pid
    pid=$(gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.GetConnectionUnixProcessID org.a11y.Bus | sed -n 's/.*uint32 \([0-9]*\).*/\1/p')
    [[ -n $pid ]] && xsession_track "$pid"
    xsession_wait 10 /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).name' ||
        { echo "no accessibility registry"; return 1; }
}

# xfce4-panel with its status tray: a StatusNotifierItem host (and watcher) on the
# session bus.  Its configuration lives in the session's folder.
XSESSION_PANEL_PID=""
xsession_start_sni_panel() {
    local cfg=$XSESSION_DIR/panel-config/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$cfg"
    cat >"$cfg/xfce4-panel.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array"><value type="int" value="1"/></property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
XML
    XDG_CONFIG_HOME=$XSESSION_DIR/panel-config NO_AT_BRIDGE=1 GTK_A11Y=none \
        xfce4-panel >"$XSESSION_DIR/panel.log" 2>&1 &
    XSESSION_PANEL_PID=$!
    xsession_track $XSESSION_PANEL_PID
    xsession_wait 20 /usr/bin/python3 -c 'import dbus; dbus.SessionBus().get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher").Get("org.kde.StatusNotifierWatcher", "IsStatusNotifierHostRegistered", dbus_interface="org.freedesktop.DBus.Properties") or exit(1)' || {
        echo "xfce4-panel did not register a StatusNotifier host"; cat "$XSESSION_DIR/panel.log"; return 1; }
}

xsession_stop_sni_panel() {
    [[ -n $XSESSION_PANEL_PID ]] || return 0
    kill "$XSESSION_PANEL_PID" 2>/dev/null
    wait "$XSESSION_PANEL_PID" 2>/dev/null
    XSESSION_PANEL_PID=""
}

# Starts the program (output to the session's app.log), waits for its window titled
# TITLE and activates it; sets app_pid and win.
#   xsession_start_app TITLE PROGRAM [ARGUMENTS...]
xsession_start_app() {
    local title=$1
    shift
    "$@" >>"$XSESSION_DIR/app.log" 2>&1 &
    app_pid=$!
    xsession_track $app_pid
    xsession_wait 15 xdotool search --onlyvisible --name "$title" || return 1
    win=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win" 2>/dev/null
    xsession_wait 5 xsession_has_focus "$win"
}

# Whether the window WIN has the keyboard focus (keys typed now reach it).
xsession_has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]; }
