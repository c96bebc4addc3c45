#!/usr/bin/env bash
# Start time, memory and idle cost of Tagweiser beside a minimal Qt window, a raw Xlib
# window and GTK calendars, in one run under Xvfb with openbox (and trayer for the tray).
#   desktop_bench.sh BUILD_DIR      (RUNS=9 IDLE_SECONDS=60 to change the defaults)
set -u
build=$1
runs=${RUNS:-9}
idle=${IDLE_SECONDS:-60}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/desktop/xsession.sh"
wait_window=$build/bench/wait_window
export LC_ALL=de_DE.UTF-8 XDG_CONFIG_HOME=$XSESSION_DIR/config 2>/dev/null

# name | text in the window's name or class | command
programs=(
    "tagweiser|Tagweiser von|$build/app/tagweiser"
    "minimal-qt|minimal-qt|$build/bench/minimal_qt"
    "minimal-xlib|minimal-xlib|$build/bench/minimal_xlib"
    "zenity|zenity-cal|zenity --calendar --title=zenity-cal"
    "yad|yad-cal|yad --calendar --title=yad-cal"
    "gsimplecal|gsimplecal|gsimplecal"
)

kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else printf "%.1f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
minmax() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s–%s", lo, hi }'; }
stop() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

xsession_start tray || exit 1
declare -A start_med mapped_med start_spread rss pss
for entry in "${programs[@]}"; do
    name=${entry%%|*}
    for f in times mapped rss pss; do : >"$XSESSION_DIR/$name.$f"; done
done
# Runs are interleaved, so a slow moment of the machine touches every program alike.
for ((i = 0; i < runs; i++)); do
    for entry in "${programs[@]}"; do
        IFS='|' read -r name match cmd <<<"$entry"
        t0=$(date +%s%N)
        $cmd >/dev/null 2>&1 &
        pid=$!
        if ms=$("$wait_window" "$match" "$t0" 30); then
            echo "${ms% *}" >>"$XSESSION_DIR/$name.mapped"
            echo "${ms#* }" >>"$XSESSION_DIR/$name.times"
            sleep 1
            kb $pid Rss >>"$XSESSION_DIR/$name.rss"
            kb $pid Pss >>"$XSESSION_DIR/$name.pss"
        fi
        stop $pid
        sleep 0.2
    done
done
for entry in "${programs[@]}"; do
    name=${entry%%|*}
    start_med[$name]=$(median <"$XSESSION_DIR/$name.times")
    mapped_med[$name]=$(median <"$XSESSION_DIR/$name.mapped")
    start_spread[$name]=$(minmax <"$XSESSION_DIR/$name.times")
    rss[$name]=$(median <"$XSESSION_DIR/$name.rss")
    pss[$name]=$(median <"$XSESSION_DIR/$name.pss")
done

floor_start=${start_med[minimal-qt]}
floor_rss=${rss[minimal-qt]}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "–"; else printf "%.2f", a / b }'; }
mb() { awk -v k="$1" 'BEGIN { if (k == "") print "–"; else printf "%.1f", k / 1024 }'; }

echo
echo "Start to window mapped and painted ($runs runs each), memory 1 s after start"
echo
echo "| program | mapped median ms | painted median ms | painted min–max ms | × minimal Qt | RSS MiB | PSS MiB | RSS × minimal Qt |"
echo "|---|---|---|---|---|---|---|---|"
for entry in "${programs[@]}"; do
    name=${entry%%|*}
    echo "| $name | ${mapped_med[$name]} | ${start_med[$name]} | ${start_spread[$name]} | $(ratio "${start_med[$name]}" "$floor_start") | $(mb "${rss[$name]}") | $(mb "${pss[$name]}") | $(ratio "${rss[$name]}" "$floor_rss") |"
done

# A second start while Tagweiser runs hidden in the tray: from exec of the second
# program until the running window is painted again.
mkdir -m 700 -p "$XSESSION_DIR/rt-second"
XDG_RUNTIME_DIR=$XSESSION_DIR/rt-second "$build/app/tagweiser" --tray >/dev/null 2>&1 &
resident=$!
xsession_track $resident
sleep 2
: >"$XSESSION_DIR/second.times"
for ((i = 0; i < runs; i++)); do
    shown=$(xdotool search --all --onlyvisible --pid "$resident" --name "Tagweiser von" 2>/dev/null | head -n 1)
    [[ -n $shown ]] && xdotool windowminimize "$shown"
    sleep 0.5
    t0=$(date +%s%N)
    XDG_RUNTIME_DIR=$XSESSION_DIR/rt-second "$build/app/tagweiser" >/dev/null 2>&1 &
    if ms=$("$wait_window" "Tagweiser von" "$t0" 30); then echo "${ms#* }" >>"$XSESSION_DIR/second.times"; fi
    wait $! 2>/dev/null
done
stop "$resident"
second_med=$(median <"$XSESSION_DIR/second.times")
echo
echo "Second start with Tagweiser in the tray, until its window is painted ($runs runs)"
echo
echo "| measure | median ms | min–max ms | × Tagweiser cold start | × minimal Qt cold start |"
echo "|---|---|---|---|---|"
echo "| second start | $second_med | $(minmax <"$XSESSION_DIR/second.times") | $(ratio "$second_med" "${start_med[tagweiser]}") | $(ratio "$second_med" "$floor_start") |"

# Idle: every program at once, and a second Tagweiser hidden in the tray.
declare -A pids
for entry in "${programs[@]}"; do
    IFS='|' read -r name match cmd <<<"$entry"
    $cmd >/dev/null 2>&1 &
    pids[$name]=$!
    xsession_track $!
    "$wait_window" "$match" "$(date +%s%N)" 30 >/dev/null
done
mkdir -m 700 -p "$XSESSION_DIR/rt-tray"
XDG_CONFIG_HOME=$XSESSION_DIR/config2 XDG_RUNTIME_DIR=$XSESSION_DIR/rt-tray "$build/app/tagweiser" >/dev/null 2>&1 &
pids[tagweiser-in-tray]=$!
xsession_track $!
sleep 2
hidden=$(xdotool search --all --onlyvisible --pid "${pids[tagweiser-in-tray]}" --name "Tagweiser von" | head -n 1)
xdotool windowminimize "$hidden"
sleep 3
tray_rss=$(kb "${pids[tagweiser-in-tray]}" Rss)
tray_pss=$(kb "${pids[tagweiser-in-tray]}" Pss)
declare -A s0 c0
for name in "${!pids[@]}"; do s0[$name]=$(switches "${pids[$name]}"); c0[$name]=$(ticks "${pids[$name]}"); done
sleep "$idle"
echo
echo "Idle for $idle s: voluntary context switches (all threads) and CPU ticks"
echo
echo "| program | wake-ups | CPU ticks |"
echo "|---|---|---|"
for name in tagweiser tagweiser-in-tray minimal-qt minimal-xlib zenity yad gsimplecal; do
    [[ -n ${pids[$name]:-} ]] || continue
    wakeups=$(($(switches "${pids[$name]}") - s0[$name]))
    ((wakeups >= 0)) || wakeups="– (threads ended)"
    echo "| $name | $wakeups | $(($(ticks "${pids[$name]}") - c0[$name])) |"
done

# Work per key and memory after 1,000 arrow-key presses.
tw=${pids[tagweiser]}
win=$(xdotool search --all --onlyvisible --pid "$tw" --name "Tagweiser von" | head -n 1)
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || xdotool windowfocus --sync "$win"
sleep 0.5
rss_before=$(kb "$tw" Rss)
pss_before=$(kb "$tw" Pss)
t_before=$(ticks "$tw")
keys=$(printf 'Right %.0s' $(seq 1000))
xdotool key --delay 2 $keys
sleep 1
t_after=$(ticks "$tw")
rss_after=$(kb "$tw" Rss)
pss_after=$(kb "$tw" Pss)
xdotool key --delay 2 $keys
sleep 1
rss_after2=$(kb "$tw" Rss)
xdotool key ctrl+c
sleep 0.3
selected=$(xclip -o -selection clipboard 2>/dev/null)
ticks_per_s=$(getconf CLK_TCK)
echo
echo "Tagweiser"
echo
echo "| measure | value |"
echo "|---|---|"
echo "| RSS / PSS before the keys | $(mb "$rss_before") / $(mb "$pss_before") MiB |"
echo "| RSS / PSS after 1,000 arrow keys | $(mb "$rss_after") / $(mb "$pss_after") MiB |"
echo "| RSS after 2,000 arrow keys | $(mb "$rss_after2") MiB |"
echo "| CPU for 1,000 arrow keys | $(((t_after - t_before) * 1000 / ticks_per_s)) ms |"
echo "| selected after 2,000 keys (2,000 days after today) | $selected |"
echo "| RSS / PSS hidden in the tray | $(mb "$tray_rss") / $(mb "$tray_pss") MiB |"
