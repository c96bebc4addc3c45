# SPDX-License-Identifier: GPL-3.0-or-later
# The frame of the Wayland desktop tests: counted checks and a session folder whose
# processes are stopped by PID when the shell exits.  Source it.
#   check TEXT CONDITION / eventually TEXT CONDITION   (within EVENTUALLY_SECONDS, 10)
#   ok / fail TEXT
#   test_session_start NAME
#       makes the session folder $session (XDG_RUNTIME_DIR, HOME, XDG_CONFIG_HOME);
#       PIDs added to the array pids are stopped at exit, last first, and then every
#       other process the test started (by the tag in their environment: wl-copy,
#       KIO workers and what else the desktop left)
#   start_xvfb
#       an X server for a nested compositor, on a free display (exported as DISPLAY)
#   on_bus NAME-START   whether a name starting so is on the session bus
source "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
source "$(dirname "${BASH_SOURCE[0]}")/tagged.sh"

failed=0 passed=0
ok() { passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() { if eval "$2"; then ok; else fail "$1"; fi; }
eventually() { if xsession_wait "${EVENTUALLY_SECONDS:-10}" eval "$2"; then ok; else fail "$1"; fi; }

pids=()
test_session_cleanup() {
    local p
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    for p in "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.05; done
        kill -9 "$p" 2>/dev/null
    done
    stop_tagged
    wait 2>/dev/null
    rm -rf "$session"
}

test_session_start() {
    session=$(mktemp -d "${TMPDIR:-/tmp}/tagweiser-$1.XXXXXX")
    chmod 700 "$session"
    trap test_session_cleanup EXIT
    tag_processes "$session"
    export XDG_RUNTIME_DIR=$session HOME=$session XDG_CONFIG_HOME=$session/config
}

start_xvfb() {
    # Xvfb picks a free display itself and says which (-displayfd).
    : >"$session/display"
    Xvfb -displayfd 3 -screen 0 1100x820x24 -nolisten tcp 3>"$session/display" >"$session/xvfb.log" 2>&1 &
    pids+=($!)
    xsession_wait 10 test -s "$session/display" || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=:$(head -n 1 "$session/display")
}

on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames 2>/dev/null | grep -q "\"$1"
}
