#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows program under wine as if it were a Linux program (the command-line
# test calls it like that): TAGWEISER_WINE_PROGRAM names the .exe.
#
# The program never ends with a failure without saying why; a failure with no output
# at all is wine's own start going wrong (seen once in a few hundred calls on two
# cores), and that call is made again, once.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for try in 1 2; do
    wine "${TAGWEISER_WINE_PROGRAM:?}" "$@" >"$out" 2>"$err"
    status=$?
    if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ]; then break; fi
done
cat "$out"
cat "$err" >&2
exit "$status"
