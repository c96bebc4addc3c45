#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start time, memory and idle cost of Tagweiser beside a minimal Qt window, a raw Xlib
# window and GTK calendars, in one run under Xvfb with openbox (and trayer for the tray);
# the second start, key latency, Enter to exit, the clipboard helper, the command line
# against ncal and the instructions per key.
#   desktop_bench.sh BUILD_DIR      (RUNS=9 IDLE_SECONDS=60 to change the defaults)
set -u
build=$1
runs=${RUNS:-9}
idle=${IDLE_SECONDS:-60}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/desktop/xsession.sh"
wait_window=$build/bench/wait_window
export LC_ALL=de_DE.UTF-8 XDG_CONFIG_HOME=$XSESSION_DIR/config 2>/dev/null
# The programs run in German; the figures are read and printed with a decimal point.
awk() { LC_ALL=C command awk "$@"; }
sort() { LC_ALL=C command sort "$@"; }

# name | text in the window's name or class | command
programs=(
    "tagweiser|Tagweiser von|$build/app/tagweiser"
    "minimal-qt|minimal-qt|$build/bench/minimal_qt"
    "minimal-qt-fonts|minimal-qt-fonts|$build/bench/minimal_qt_fonts"
    "minimal-xlib|minimal-xlib|$build/bench/minimal_xlib"
    "zenity|zenity-cal|zenity --calendar --title=zenity-cal"
    "yad|yad-cal|yad --calendar --title=yad-cal"
    "gsimplecal|gsimplecal|gsimplecal"
)

kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }'; }
median() { sort -n | awk '{ a[NR] = $1 } END { if (NR == 0) exit; if (NR % 2) print a[(NR + 1) / 2]; else printf "%.1f\n", (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
minmax() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s–%s", lo, hi }'; }
stop() { kill "$1" 2>/dev/null; wait "$1" 2>/dev/null; }

xsession_start tray || exit 1
# A session bus, as a desktop has: without one the tray's D-Bus lookup would start a bus
# of its own (dbus-launch) inside the measured start.
xsession_start_dbus || exit 1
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
fonts_start=${start_med[minimal-qt-fonts]}
fonts_rss=${rss[minimal-qt-fonts]}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "" || b == "" || b == 0) print "–"; else printf "%.2f", a / b }'; }
mb() { awk -v k="$1" 'BEGIN { if (k == "") print "–"; else printf "%.1f", k / 1024 }'; }

echo
echo "Machine: $(nproc) cores; $(date -u +%Y-%m-%d)"
echo
echo "Start to window mapped and painted ($runs runs each), memory 1 s after start"
echo
echo "| program | mapped median ms | painted median ms | painted min–max ms | × minimal Qt | × with the fonts | RSS MiB | PSS MiB | RSS × minimal Qt | RSS × with the fonts |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for entry in "${programs[@]}"; do
    name=${entry%%|*}
    echo "| $name | ${mapped_med[$name]} | ${start_med[$name]} | ${start_spread[$name]} | $(ratio "${start_med[$name]}" "$floor_start") | $(ratio "${start_med[$name]}" "$fonts_start") | $(mb "${rss[$name]}") | $(mb "${pss[$name]}") | $(ratio "${rss[$name]}" "$floor_rss") | $(ratio "${rss[$name]}" "$fonts_rss") |"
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
# A click on its tray icon: from the click until the window is painted again, xdotool's
# own start included (about 8 ms; its "click" would add a 100 ms pause of its own).
: >"$XSESSION_DIR/trayclick.times"
for ((i = 0; i < runs; i++)); do
    shown=$(xdotool search --all --onlyvisible --pid "$resident" --name "Tagweiser von" 2>/dev/null | head -n 1)
    [[ -n $shown ]] && xdotool windowminimize "$shown"
    sleep 0.5
    icon=$(xdotool search --onlyvisible --classname tagweiser 2>/dev/null | head -n 1)
    [[ -n $icon ]] || continue
    read -r cx cy < <(xsession_window_centre "$icon")
    xdotool mousemove "$cx" "$cy"
    sleep 0.1
    t0=$(date +%s%N)
    xdotool mousedown 1 mouseup 1
    if ms=$("$wait_window" "Tagweiser von" "$t0" 30); then echo "${ms#* }" >>"$XSESSION_DIR/trayclick.times"; fi
done
stop "$resident"
second_med=$(median <"$XSESSION_DIR/second.times")
click_med=$(median <"$XSESSION_DIR/trayclick.times")
echo
echo "Second start and tray click with Tagweiser in the tray, until its window is painted ($runs runs)"
echo
echo "| measure | median ms | min–max ms | × Tagweiser cold start | × minimal Qt cold start |"
echo "|---|---|---|---|---|"
echo "| second start | $second_med | $(minmax <"$XSESSION_DIR/second.times") | $(ratio "$second_med" "${start_med[tagweiser]}") | $(ratio "$second_med" "$floor_start") |"
echo "| tray click → painted | $click_med | $(minmax <"$XSESSION_DIR/trayclick.times") | $(ratio "$click_med" "${start_med[tagweiser]}") | $(ratio "$click_med" "$floor_start") |"

# Key to first damage, and Enter to exit (with the copied text handed to the helper),
# against the minimal Qt window with a moving cell and the Xlib window.
key_programs=(
    "tagweiser|Tagweiser von|$build/app/tagweiser"
    "minimal-qt-cell|minimal-qt-cell|$build/bench/minimal_qt_cell"
    "minimal-xlib|minimal-xlib|$build/bench/minimal_xlib"
)
declare -A key_med key_spread exit_med exit_spread ready_med
helper_rss="" helper_pss=""
for entry in "${key_programs[@]}"; do
    IFS='|' read -r name match cmd <<<"$entry"
    : >"$XSESSION_DIR/$name.keys"
    : >"$XSESSION_DIR/$name.exit"
    : >"$XSESSION_DIR/$name.ready"
done
for ((i = 0; i < runs; i++)); do
    for entry in "${key_programs[@]}"; do
        IFS='|' read -r name match cmd <<<"$entry"
        $cmd >/dev/null 2>&1 &
        pid=$!
        "$wait_window" "$match" "$(date +%s%N)" 30 >/dev/null || { stop $pid; continue; }
        w=$(xdotool search --onlyvisible --name "$match" | head -n 1)
        xdotool windowactivate --sync "$w" >/dev/null 2>&1 || xdotool windowfocus --sync "$w"
        sleep 0.5
        "$build/bench/key_damage" "$match" Right 20 >>"$XSESSION_DIR/$name.keys"
        [[ $name == tagweiser ]] && xdotool key ctrl+c && sleep 0.2  # something to hand over
        read -r ex rd < <("$build/bench/key_damage" "$match" Return --exit "$pid")
        echo "$ex" >>"$XSESSION_DIR/$name.exit"
        [[ $rd != 0.00 ]] && echo "$rd" >>"$XSESSION_DIR/$name.ready"
        if [[ $name == tagweiser ]]; then
            sleep 0.5
            hp=$(tagged_pids "$build/app/tagweiser-clipboard( |$)" | head -n 1)
            if [[ -n $hp ]]; then
                helper_rss=$(kb "$hp" Rss)
                helper_pss=$(kb "$hp" Pss)
            fi
            echo -n x | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &  # the helper ends
            sleep 0.3
            kill $! 2>/dev/null
        fi
        stop $pid
    done
done
for entry in "${key_programs[@]}"; do
    name=${entry%%|*}
    key_med[$name]=$(median <"$XSESSION_DIR/$name.keys")
    key_spread[$name]=$(minmax <"$XSESSION_DIR/$name.keys")
    exit_med[$name]=$(median <"$XSESSION_DIR/$name.exit")
    exit_spread[$name]=$(minmax <"$XSESSION_DIR/$name.exit")
    ready_med[$name]=$(median <"$XSESSION_DIR/$name.ready")
done
echo
echo "Arrow key to first damage event, Enter to the end of the program ($runs runs; $((runs * 20)) keys)"
echo
echo "| program | key → damage median ms | min–max ms | × minimal Qt | Enter → exit median ms | min–max ms | × minimal Qt | Enter → clipboard with the helper ms |"
echo "|---|---|---|---|---|---|---|---|"
for entry in "${key_programs[@]}"; do
    name=${entry%%|*}
    echo "| $name | ${key_med[$name]} | ${key_spread[$name]} | $(ratio "${key_med[$name]}" "${key_med[minimal-qt-cell]}") | ${exit_med[$name]} | ${exit_spread[$name]} | $(ratio "${exit_med[$name]}" "${exit_med[minimal-qt-cell]}") | ${ready_med[$name]:-–} |"
done
echo
echo "The clipboard helper left after Enter: RSS $(mb "$helper_rss") MiB, PSS $(mb "$helper_pss") MiB"

# The command line against ncal -e, one call and the 618 years 1582..2199 in a loop.
if command -v ncal >/dev/null; then
    loop() {  # loop COMMAND...: ms for one process per year
        local t0 t1
        t0=$(date +%s%N)
        for y in $(seq 1582 2199); do "$@" "$y" >/dev/null; done
        t1=$(date +%s%N)
        echo $(((t1 - t0) / 1000000))
    }
    one() {  # one COMMAND...: ms for 50 calls of 2024, per call
        local t0 t1
        t0=$(date +%s%N)
        for _ in $(seq 50); do "$@" 2024 >/dev/null; done
        t1=$(date +%s%N)
        awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.2f\n", ns / 50 / 1e6 }'
    }
    : >"$XSESSION_DIR/cli.tw" ; : >"$XSESSION_DIR/cli.ncal"; : >"$XSESSION_DIR/one.tw"; : >"$XSESSION_DIR/one.ncal"
    for _ in 1 2 3; do
        loop "$build/app/tagweiser" --feasts >>"$XSESSION_DIR/cli.tw"
        LC_ALL=C.UTF-8 loop ncal -e >>"$XSESSION_DIR/cli.ncal"
        one "$build/app/tagweiser" --feasts >>"$XSESSION_DIR/one.tw"
        LC_ALL=C.UTF-8 one ncal -e >>"$XSESSION_DIR/one.ncal"
    done
    tw_loop=$(median <"$XSESSION_DIR/cli.tw") nc_loop=$(median <"$XSESSION_DIR/cli.ncal")
    tw_one=$(median <"$XSESSION_DIR/one.tw") nc_one=$(median <"$XSESSION_DIR/one.ncal")
    peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
    ics_one=$(peak "$build/app/tagweiser" --ics 2024)
    ics_all=$(peak "$build/app/tagweiser" --ics --from 1 --to 9999)
    echo
    echo "Command line (medians of 3 interleaved runs)"
    echo
    echo "| measure | tagweiser | ncal -e | × ncal |"
    echo "|---|---|---|---|"
    echo "| one --feasts 2024 | $tw_one ms | $nc_one ms | $(ratio "$tw_one" "$nc_one") |"
    echo "| 618 processes, 1582..2199 | $tw_loop ms | $nc_loop ms | $(ratio "$tw_loop" "$nc_loop") |"
    echo "| peak RSS --ics 2024 / --from 1 --to 9999 | $(mb "$ics_one") / $(mb "$ics_all") MiB (× $(ratio "$ics_all" "$ics_one")) | | |"
fi

# The planning tasks: --year against ncal -y, --bridge-days against one --feasts (all into
# a pipe, 50 calls each, medians of 3 interleaved runs).
if command -v ncal >/dev/null; then
    per_call() {  # per_call COMMAND...: ms per call of 50
        local t0 t1
        t0=$(date +%s%N)
        for _ in $(seq 50); do "$@" | cat >/dev/null; done
        t1=$(date +%s%N)
        awk -v ns=$((t1 - t0)) 'BEGIN { printf "%.2f\n", ns / 50 / 1e6 }'
    }
    for f in year ncaly bridges feasts; do : >"$XSESSION_DIR/plan.$f"; done
    for _ in 1 2 3; do
        per_call "$build/app/tagweiser" --year 2027 --state BY >>"$XSESSION_DIR/plan.year"
        LC_ALL=C.UTF-8 per_call ncal -y 2027 >>"$XSESSION_DIR/plan.ncaly"
        per_call "$build/app/tagweiser" --bridge-days 2027 --state BY >>"$XSESSION_DIR/plan.bridges"
        per_call "$build/app/tagweiser" --feasts 2027 --state BY >>"$XSESSION_DIR/plan.feasts"
    done
    year=$(median <"$XSESSION_DIR/plan.year") ncaly=$(median <"$XSESSION_DIR/plan.ncaly")
    bridges=$(median <"$XSESSION_DIR/plan.bridges") feasts=$(median <"$XSESSION_DIR/plan.feasts")
    echo
    echo "Planning on the command line (into a pipe, medians of 3 runs of 50 calls)"
    echo
    echo "| measure | tagweiser | yardstick | × yardstick |"
    echo "|---|---|---|---|"
    echo "| --year 2027 --state BY | $year ms | ncal -y 2027: $ncaly ms | $(ratio "$year" "$ncaly") |"
    echo "| --bridge-days 2027 --state BY | $bridges ms | --feasts 2027 --state BY: $feasts ms | $(ratio "$bridges" "$feasts") |"
fi

# Idle: every program at once, then Tagweiser hidden in the tray.
declare -A pids
for entry in "${programs[@]}"; do
    IFS='|' read -r name match cmd <<<"$entry"
    $cmd >/dev/null 2>&1 &
    pids[$name]=$!
    xsession_track $!
    "$wait_window" "$match" "$(date +%s%N)" 30 >/dev/null
done
declare -A s0 c0
for name in "${!pids[@]}"; do s0[$name]=$(switches "${pids[$name]}"); c0[$name]=$(ticks "${pids[$name]}"); done
sleep "$idle"
declare -A idle_rows
for name in "${!pids[@]}"; do
    wakeups=$(($(switches "${pids[$name]}") - s0[$name]))
    ((wakeups >= 0)) || wakeups="– (threads ended)"
    idle_rows[$name]="| $name | $wakeups | $(($(ticks "${pids[$name]}") - c0[$name])) |"
done
# Then the same Tagweiser hidden in the tray (a second one on this display would only
# hand its start to the first).
hidden=$(xdotool search --all --onlyvisible --pid "${pids[tagweiser]}" --name "Tagweiser von" | head -n 1)
xdotool windowminimize "$hidden"
xsession_wait 10 sh -c "! xdotool search --onlyvisible --pid ${pids[tagweiser]} --name 'Tagweiser von' | grep -q ."
sleep 3
tray_rss=$(kb "${pids[tagweiser]}" Rss)
tray_pss=$(kb "${pids[tagweiser]}" Pss)
s1=$(switches "${pids[tagweiser]}") c1=$(ticks "${pids[tagweiser]}")
sleep "$idle"
idle_rows[tagweiser-in-tray]="| tagweiser-in-tray | $(($(switches "${pids[tagweiser]}") - s1)) | $(($(ticks "${pids[tagweiser]}") - c1)) |"
# A second start brings the window back for the keys below.
"$build/app/tagweiser" >/dev/null 2>&1
xsession_wait 10 sh -c "xdotool search --onlyvisible --pid ${pids[tagweiser]} --name 'Tagweiser von' | grep -q ."
echo
echo "Idle for $idle s: voluntary context switches (all threads) and CPU ticks"
echo
echo "| program | wake-ups | CPU ticks |"
echo "|---|---|---|"
for name in tagweiser tagweiser-in-tray minimal-qt minimal-xlib zenity yad gsimplecal; do
    [[ -n ${idle_rows[$name]:-} ]] && echo "${idle_rows[$name]}"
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

# Instructions per key, counted by callgrind.
echo
KEYS=200 bash "$here/key_cost.sh" "$build" | tail -n +2

# The tray icon's redraw when the week changes (WeekInTrayIcon).
echo
QT_QPA_PLATFORM=offscreen "$build/bench/week_icon_bench"

# The year overview: open to painted, and --year --pdf beside the window's cold start.
QT_QPA_PLATFORM=offscreen "$build/bench/year_overview_bench"
