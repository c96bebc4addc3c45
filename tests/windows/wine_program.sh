#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows program under wine as if it were a Linux program (the command-line
# test calls it like that): TAGWEISER_WINE_PROGRAM names the .exe.
#
# The program never ends with a failure without saying why on its error output; a
# silent failure is wine's own start going wrong (seen once in a few hundred calls on
# two cores), and that call is made again, once.  The standard output stays the
# caller's own, so a full disk or a closed pipe there is the program's to meet.
err=$(mktemp)
trap 'rm -f "$err"' EXIT
for try in 1 2; do
    wine "${TAGWEISER_WINE_PROGRAM:?}" "$@" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$err" ]; then break; fi
done
cat "$err" >&2
exit "$status"
