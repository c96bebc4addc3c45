#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per arrow key (callgrind) of Tagweiser and of a minimal Qt window with
# one moving cell, under Xvfb with openbox.  Counting starts after the window is up
# and covers KEYS presses of Right.   key_cost.sh BUILD_DIR   (KEYS=200)
set -u
build=$1
keys=${KEYS:-200}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/desktop/xsession.sh"
export LC_ALL=de_DE.UTF-8 XDG_CONFIG_HOME=$XSESSION_DIR/config TAGWEISER_TODAY=2024-03-15 2>/dev/null
# The programs run in German; the figures are read and printed with a decimal point.
awk() { LC_ALL=C command awk "$@"; }
sort() { LC_ALL=C command sort "$@"; }
xsession_start || exit 1

measure() {  # measure NAME WINDOW-TEXT COMMAND...
    local name=$1 match=$2 out=$XSESSION_DIR/$1.callgrind
    shift 2
    valgrind --tool=callgrind --trace-children=yes --instr-atstart=no \
        --callgrind-out-file="$out.%p" "$@" >/dev/null 2>&1 &
    local pid=$!
    xsession_track $pid
    xsession_wait 120 xdotool search --onlyvisible --name "$match" || { echo "$name: no window"; return 1; }
    local win
    win=$(xdotool search --onlyvisible --name "$match" | head -n 1)
    xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
    sleep 2
    # A year and more of days first, so every month's and weekday's glyphs are cached.
    xdotool key --delay 5 $(printf 'Right %.0s' $(seq 400))
    sleep 2
    callgrind_control -i on "$pid" >/dev/null
    xdotool key --delay 30 $(printf 'Right %.0s' $(seq "$keys"))
    sleep 3
    callgrind_control -i off "$pid" >/dev/null
    callgrind_control -d "$pid" >/dev/null
    xsession_wait 30 sh -c "grep -qs '^totals:' '$out'.*"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    [[ -n ${KEEP:-} ]] && cp "$out".* "$KEEP"/ 2>/dev/null
    local total
    total=$(cat "$out".* 2>/dev/null | awk '/^(summary|totals):/ { s += $2 } END { print s + 0 }')
    echo "$name $((total / keys))"
}

tw=$(measure tagweiser "Tagweiser von" "$build/app/tagweiser")
mq=$(measure minimal-qt-cell "minimal-qt-cell" "$build/bench/minimal_qt_cell")
echo
echo "Instructions per arrow key (callgrind, $keys keys)"
echo
echo "| program | instructions per key | × minimal Qt with a moving cell |"
echo "|---|---|---|"
t=${tw#* } m=${mq#* }
echo "| tagweiser | $t | $(awk -v a="$t" -v b="$m" 'BEGIN { printf "%.2f", a / b }') |"
echo "| minimal-qt-cell | $m | 1.00 |"
