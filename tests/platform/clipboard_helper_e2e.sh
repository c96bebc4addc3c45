#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard helper on a real X server: it serves the text it read in every target
# that clients ask for (large texts in INCR steps), ends when another program copies,
# and ends when the display goes away.
set -u
helper=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/xsession.sh"
failed=0 passed=0
check() { if eval "$2"; then passed=$((passed + 1)); else echo "FAIL $1"; failed=$((failed + 1)); fi; }
serve() {  # serve FILE: starts the helper on FILE's text and waits until it owns the clipboard
    rm -f "$XSESSION_DIR/ready"
    "$helper" <"$1" >"$XSESSION_DIR/ready" &
    helper_pid=$!
    xsession_track $helper_pid
    xsession_wait 5 test -s "$XSESSION_DIR/ready"
}
alive() { kill -0 "$helper_pid" 2>/dev/null; }

xsession_start || exit 1
printf 'Montag, 6. Februar 1995 – Grüße' >"$XSESSION_DIR/short"
serve "$XSESSION_DIR/short"
check "ready byte" '[[ $(cat "$XSESSION_DIR/ready") == 1 ]]'
check "UTF8_STRING" '[[ $(xclip -o -selection clipboard) == "Montag, 6. Februar 1995 – Grüße" ]]'
check "TARGETS" '[[ $(xclip -o -selection clipboard -t TARGETS | sort | tr "\n" " ") == "STRING TARGETS TEXT TIMESTAMP UTF8_STRING text/plain;charset=utf-8 " ]]'
check "STRING in Latin-1" '[[ $(xclip -o -selection clipboard -t STRING | iconv -f latin1 -t utf-8) == "Montag, 6. Februar 1995 ? Grüße" ]]'
first=$helper_pid
head -c 3000000 /dev/urandom | base64 -w 0 >"$XSESSION_DIR/big"
serve "$XSESSION_DIR/big"
xclip -o -selection clipboard >"$XSESSION_DIR/big.out" 2>"$XSESSION_DIR/xclip.err"
check "a large text arrives whole (INCR): $(wc -c <"$XSESSION_DIR/big.out") bytes, $(cat "$XSESSION_DIR/xclip.err")" 'cmp -s "$XSESSION_DIR/big" "$XSESSION_DIR/big.out"'
# Twenty pastes given up after their first step leave no copies behind in the helper.
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$helper_pid/status"; }
before=$(rss)
for _ in $(seq 20); do timeout 0.2 xclip -o -selection clipboard >/dev/null 2>&1; done
after=$(rss)
check "aborted pastes: RSS $before kB → $after kB" '(( after - before < 4 * 4096 ))'
xsession_wait 5 sh -c "! kill -0 $first 2>/dev/null"
check "the first helper ended when the second took the clipboard" '! kill -0 $first 2>/dev/null'
echo -n "anderswo" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
xsession_track $!
xsession_wait 5 sh -c "! kill -0 $helper_pid 2>/dev/null"
check "ends when another program copies" '! alive'
serve "$XSESSION_DIR/short"
kill "${XSESSION_PIDS[0]}"  # the X server
xsession_wait 5 sh -c "! kill -0 $helper_pid 2>/dev/null"
check "ends when the display goes away" '! alive'
: | "$helper"
check "nothing to serve: status 1" '[[ $? == 1 ]]'

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
