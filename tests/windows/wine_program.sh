#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows program under wine as if it were a Linux program (the command-line
# test calls it like that): TAGWEISER_WINE_PROGRAM names the .exe.
exec wine "${TAGWEISER_WINE_PROGRAM:?}" "$@"
