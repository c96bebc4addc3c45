# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the Windows program's single instance (needs tagged.sh and
# wait.sh).
#
# wine_start_listening CMD...: runs CMD (a start with --tray) twice at once and waits
# until one program listens: the second start hands its request over and ends, or,
# when it came before the first had made its pipe, is the program itself (the first
# handed its start over to it).  A start that only tries whether one listens would
# become the program in that case and never end.  The starts' PIDs are left in
# WINE_STARTS.

# wine_programs: how many of the program's processes run (wine's loader takes the
# program's command line).
wine_programs() { tagged_pids '^[^ ]*tagweiser\.exe( |$)' | grep -c .; }
wine_start_listening() {
    "$@" &
    WINE_STARTS=("$!")
    "$@" &
    WINE_STARTS+=("$!")
    # One start has handed its request to the other, which therefore listens.
    xsession_wait 30 wine_one_listens
}
wine_one_listens() {
    [[ $(wine_programs) == 1 ]] &&
        { ! kill -0 "${WINE_STARTS[0]}" 2>/dev/null || ! kill -0 "${WINE_STARTS[1]}" 2>/dev/null; }
}
