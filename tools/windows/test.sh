#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Windows build's tests under wine: tools/windows/test.sh BUILD
# A wine prefix of the build's own; the tests that need no tray on one Xvfb, then the
# desktop test on its own X desktop.  Every process started here is stopped at the end.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?build folder}" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$root/tests/desktop/wait.sh"
source "$root/tests/desktop/xsession.sh"
trap 'wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; xsession_cleanup' EXIT
xsession_start || exit 1
start=$(date +%s)
wineboot -i >/dev/null 2>&1
wineserver -w
echo "wine prefix ready in $(( $(date +%s) - start )) s"
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" -LE desktop --timeout 300) || status=1
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
(cd "$build" && ctest --output-on-failure -L desktop --timeout 300) || status=1
exit $status
