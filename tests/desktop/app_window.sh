# SPDX-License-Identifier: GPL-3.0-or-later
# The program's window in a Wayland desktop test, as the desktop's probe sees it.
# Source it after test_session.sh; set window_probe (the probe's command, whose
# «state TITLE» prints "shown normal active …"), title, bin and session first.
#   state          the probe's line for the window
#   shown / in_front / app_ended
#   start_app ARGS starts the program (its PID in app_pid, stopped at exit) and, but
#                  for --tray, waits for its window in front
app_pid=""
state() { "${window_probe[@]}" state "$title" 2>/dev/null; }
shown() { [[ $(state) == shown* ]]; }
in_front() { [[ $(state) == "shown normal active"* ]]; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
start_app() {
    "$bin" "$@" >>"$session/app.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    [[ " $* " == *" --tray "* ]] && return 0
    xsession_wait 15 in_front || { fail "window did not come up in front: $(state)"; return 1; }
}
