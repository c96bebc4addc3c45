#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt test under wine, offscreen (or on QT_TEST_PLATFORM), and prints its report.
#   qt_test.sh TEST.exe [ARGUMENTS...]
set -u
test=$1
shift
report=$(mktemp "${TMPDIR:-/tmp}/tagweiser-qt-test.XXXXXX")
trap 'rm -f "$report"' EXIT
wine "$test" -platform "${QT_TEST_PLATFORM:-offscreen}" -o "$(winepath -w "$report" 2>/dev/null)",txt "$@" >/dev/null 2>&1
status=$?
tr -d '\r' <"$report"
exit $status
