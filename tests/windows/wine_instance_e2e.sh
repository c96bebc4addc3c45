#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One instance of the Windows program under wine, on an X desktop with a tray: a second
# start brings up the hidden window and ends, a second --tray shows nothing, --quit ends
# the running program, starts at the same moment give one program, and a killed program
# leaves nothing that blocks the next start.
#   wine_instance_e2e.sh TAGWEISER.exe
set -u
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/wait.sh"
source "$here/../desktop/xsession.sh"
source "$here/wine_listening.sh"
trap 'wineserver -k 2>/dev/null; xsession_cleanup' EXIT
wineserver -k 2>/dev/null
export WINEDEBUG=-all TAGWEISER_TODAY=2024-05-17
german() { env LC_ALL=de_DE.UTF-8 "$@"; }
failed=0 passed=0
ok() { passed=$((passed + 1)); }
bad() { echo "FAIL $*"; failed=$((failed + 1)); }
title="Tagweiser von K.Brennholt"
visible() { xdotool search --onlyvisible --name "$title"; }
hidden() { ! visible >/dev/null; }
# Whether one program runs, or none.
one_program() { [[ $(wine_programs) == 1 ]]; }
no_program() { [[ $(wine_programs) == 0 ]]; }
# Whether the first two starts' wine processes have ended.
starts_ended() { for pid in "${WINE_STARTS[@]}"; do kill -0 "$pid" 2>/dev/null && return 1; done; return 0; }
run() { german wine "$exe" "$@" >>"$XSESSION_DIR/app.log" 2>&1; }

xsession_start tray || exit 1
wine reg add 'HKCU\Software\Brennholt\Tagweiser' /f >/dev/null 2>&1
# A second --tray is handed to the running program: it ends with 0, nothing shows.
wine_start_listening run --tray && ok || bad "two starts with --tray did not leave one program"
for pid in "${WINE_STARTS[@]}"; do
    xsession_track "$pid"
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid" && ok || bad "the --tray handed over ended with $?"; fi
done
hidden && one_program && ok || bad "a second --tray showed a window or started a program ($(wine_programs))"

# A second start brings the hidden window up and ends with 0.
run && ok || bad "the second start ended with $?"
xsession_wait 10 visible >/dev/null && ok || bad "the second start did not bring up the window"
xsession_wait 5 sh -c 'xdotool getwindowfocus | grep -qxF "$(xdotool search --onlyvisible --name "'"$title"'" | tail -n 1)"' \
    && ok || bad "the window brought up has no focus"
one_program && ok || bad "two programs run: $(wine_programs)"

# --quit ends the running program and comes back only then.
run --quit && ok || bad "--quit ended with $?"
no_program && ok || bad "the program still runs after --quit: $(wine_programs)"
xsession_wait 10 starts_ended && ok || bad "the program's wine did not end"
# With nothing running, --quit has nothing to do.
run --quit && ok || bad "--quit without a program ended with $?"

# Three starts at the same moment: one program, one window.
run & a=$!
run & b=$!
run & c=$!
xsession_track $a; xsession_track $b; xsession_track $c
xsession_wait 20 visible >/dev/null || bad "no window after three starts"
xsession_wait 10 one_program && ok || bad "three starts gave $(wine_programs) programs"
[[ $(visible | wc -l) == 1 ]] && ok || bad "three starts gave $(visible | wc -l) windows"

# A killed program blocks nothing: the next start is the program.
# shellcheck disable=SC2046
kill -KILL $(tagged_pids '^[^ ]*tagweiser\.exe( |$)')
xsession_wait 10 no_program || bad "taskkill did not end the program"
run & d=$!
xsession_track $d
xsession_wait 20 visible >/dev/null && ok || bad "no window after the killed program"
one_program && ok || bad "after the killed program: $(wine_programs) programs"
run --quit && no_program && ok || bad "the last --quit: $(wine_programs) programs"

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
