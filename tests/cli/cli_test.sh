#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program's command line and compares output and exit status.
set -u
bin=$(realpath "$1")
export TAGWEISER_TODAY=2024-05-17
# The program's instance socket goes to a runtime folder of the test's own.
XDG_RUNTIME_DIR=$(mktemp -d /tmp/tagweiser-cli-run.XXXXXX)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
failed=0 passed=0

check() {  # check NAME WANT_STATUS WANT_STDOUT WANT_STDERR_PATTERN -- ARGS...
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 5
    local out err status
    out=$(env LC_ALL=de_DE.UTF-8 "$bin" "$@" 2>/tmp/tagweiser-cli-err.$$)
    status=$?
    err=$(cat /tmp/tagweiser-cli-err.$$)
    if [[ $status != "$want_status" || $out != "$want_out" || ! $err =~ $want_err ]]; then
        echo "FAIL $name: status $status (want $want_status)"
        echo "  stdout: $out"
        echo "  stderr: $err"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}

T=$'\t'
feasts2024="2024-01-01${T}50${T}Neujahr${T}Feiertag
2024-01-06${T}17${T}Hl. 3 Könige${T}teilweise Feiertag (BW, BY, ST)
2024-01-07${T}1${T}Sonntag${T}kein Feiertag"
check easter 0 "2024-03-31" '^$' -- --easter 2024
check easter-1582 0 "1582-04-18" '^$' -- --easter 1582
check easter-year-as-written 1 "" 'Ostern wird nur für die Jahre 1582 bis 2199 berechnet' -- --easter 25
check easter-out-of-range 1 "" 'Ostern wird nur für die Jahre 1582 bis 2199 berechnet' -- --easter 2200
check week 0 "53" '^$' -- --week 2021-01-03
check week-no-such-day 1 "" '^tagweiser: den 29.02.2025 gibt es nicht \(der Februar 2025 hat 28 Tage\)$' -- --week 2025-02-29
check week-month-13 1 "" '^tagweiser: den 01.13.2025 gibt es nicht \(ein Jahr hat 12 Monate\)$' -- --week 2025-13-01
check week-53 1 "" '^tagweiser: 2027 hat keine KW 53$' -- --week "KW 53/2027"
check step-out-of-the-calendar 1 "" 'außerhalb des Kalenders' -- --week +9999999
check step-back-out-of-the-calendar 1 "" 'außerhalb des Kalenders' -- --week -999999
check dead-sunday 0 "24.11.2030" '^$' -- --format dd.mm.yyyy --date "Totensonntag 2030"
check christmas-eve-2200 0 "24.12.2200" '^$' -- --format dd.mm.yyyy --date "Heiligabend 2200"
# Years without every feast are refused by the tasks that list feasts or holidays.
range='^tagweiser: Fest- und Feiertage werden nur für die Jahre 1582 bis 2199 berechnet$'
check feasts-2200 1 "" "$range" -- --feasts 2200
check feasts-95 1 "" "$range" -- --feasts 95
check ics-2200 1 "" "$range" -- --ics --from 2199 --to 2200
check bridge-days-2200 1 "" "$range" -- --bridge-days 2200 --state BY
check year-2200 1 "" "$range" -- --year 2200
check month-2200 1 "" "$range" -- --month 2200-05
check pdf-2200 1 "" "$range" -- --year 2200 --pdf "$XDG_RUNTIME_DIR/2200.pdf"
TAGWEISER_TODAY=2200-12-25 check today-2200 1 "" "$range" -- --today
check format 0 "Montag, 06.02.1995" '^$' -- --format "dddd, dd.mm.yyyy" --date 1995-02-06
check format-long 0 "Montag, 6. Februar 1995" '^$' -- --date 1995-02-06 --format dddddd
check format-today 0 "2024-05-17" '^$' -- --format yyyy-mm-dd
check today 0 "2024-05-17${T}KW 20${T}kein Feiertag" '^$' -- --today
TAGWEISER_TODAY=2017-10-31 check today-reformation 0 "2017-10-31${T}KW 44${T}Reformationstag${T}Feiertag" '^$' -- --today
TAGWEISER_TODAY=2008-05-01 check today-two-feasts 0 "2008-05-01${T}KW 18${T}1.Mai, Himmelfahrt${T}Feiertag" '^$' -- --today
# --version: the version, the licence and the source of the school holidays' data.
about="tagweiser 1.0.0
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später
<https://www.gnu.org/licenses/gpl.html>. Freie Software ohne Gewährleistung.
Die Schulferien der deutschen Länder stammen aus dem Datenbestand OpenHolidays
(openpotato/openholidaysapi.data) und stehen unter der Open Database License 1.0."
check version 0 "$about" '^$' -- --version
# A malformed call: exit 2 and the German message on standard error, one of each kind
# (every refusal is in request_test's table).
check bad-year 2 "" '^tagweiser: ungültiges Jahr „abc“ \(erwartet: 1 bis 9999\)$' -- --feasts abc
check bad-date 2 "" '^tagweiser: unbekanntes Datum „2024/01/01“$' -- --week 2024/01/01
# --date and --week read what the window's go-to field reads; steps count from today.
check date-text 0 "21.04.2030" '^$' -- --format dd.mm.yyyy --date "Ostern 2030"
check week-text 0 "48" '^$' -- --week "1. Advent 2031"
check date-step 0 "18.05.2024" '^$' -- --format dd.mm.yyyy --date morgen
check week-of-kw 0 "13" '^$' -- --week "KW 13/2030"
check missing-value 2 "" 'braucht einen Wert' -- --feasts
check unknown 2 "" 'unbekannte Option' -- --frobnicate
check two-tasks 2 "" 'nur eine Aufgabe' -- --easter 2024 --week 2024-01-01
check date-without-format 2 "" 'gehört zu --format' -- --date 2024-01-01

TAGWEISER_TODAY=garbage check bad-today-env 2 "" 'ungültiges Datum' -- --today 2>/dev/null || true
# --help and --version work whatever else the call holds.
TAGWEISER_TODAY=junk check help-with-bad-today 0 "$("$bin" --help)" '^$' -- --help
check help-after-bogus 0 "$("$bin" --help)" '^$' -- --bogus --help
check help-before-bogus 0 "$("$bin" --help)" '^$' -- --help --bogus
check version-with-bad-year 0 "$about" '^$' -- --feasts 0 --version
# Bayern 2027 worked out by hand: Epiphany on a Wednesday, Easter, Ascension and Corpus
# Christi on Thursdays, All Saints' on a Monday; Christmas falls on the weekend.  The last
# field says which lie in Bavaria's school holidays.
check bridge-days 0 "2027-01-04${T}2027-01-05${T}2${T}2027-01-01${T}2027-01-06${T}6${T}Neujahr, Hl. 3 Könige${T}Schulferien
2027-01-07${T}2027-01-08${T}2${T}2027-01-06${T}2027-01-10${T}5${T}Hl. 3 Könige${T}Schulferien
2027-03-22${T}2027-03-25${T}4${T}2027-03-20${T}2027-03-29${T}10${T}Karfreitag, Ostermontag${T}Schulferien
2027-03-30${T}2027-04-02${T}4${T}2027-03-26${T}2027-04-04${T}10${T}Karfreitag, Ostermontag${T}Schulferien
2027-05-03${T}2027-05-05${T}3${T}2027-05-01${T}2027-05-06${T}6${T}1.Mai, Himmelfahrt${T}
2027-05-07${T}2027-05-07${T}1${T}2027-05-06${T}2027-05-09${T}4${T}Himmelfahrt${T}
2027-05-18${T}2027-05-21${T}4${T}2027-05-15${T}2027-05-23${T}9${T}Pfingstmontag${T}Schulferien
2027-05-24${T}2027-05-26${T}3${T}2027-05-22${T}2027-05-27${T}6${T}Fronleichnam${T}Schulferien
2027-05-28${T}2027-05-28${T}1${T}2027-05-27${T}2027-05-30${T}4${T}Fronleichnam${T}Schulferien
2027-11-02${T}2027-11-05${T}4${T}2027-10-30${T}2027-11-07${T}9${T}Allerheiligen${T}Schulferien" '^$' \
    -- --bridge-days 2027 --state BY
check bridge-days-before-1991 1 "" '^tagweiser: Brückentage werden in Deutschland ab 1991 berechnet' -- --bridge-days 1990
# Each country's holidays from its own first year: Austria's from 1967, Switzerland's
# from 1994; before that the tasks that need them say from when.
bridges1985=$(env LC_ALL=de_DE.UTF-8 "$bin" --bridge-days 1985 --state AT-9 2>&1)
if [[ $? == 0 && $bridges1985 == *"1985-05-17${T}1985-05-17${T}1${T}"* ]]; then passed=$((passed + 1)); else
    echo "FAIL bridge days of Vienna 1985: «$bridges1985»"; failed=$((failed + 1)); fi
year1980=$(env LC_ALL=de_DE.UTF-8 "$bin" --year 1980 --state AT-9 2>&1)
if [[ $? == 0 && $year1980 == *"1980 — Wien"* && $year1980 == *"Feiertage"*"So 26.10. Nationalfeiertag"* ]]; then
    passed=$((passed + 1)); else echo "FAIL year 1980 in Vienna: «$year1980»"; failed=$((failed + 1)); fi
check bridge-days-swiss-1992 1 "" '^tagweiser: Brückentage werden in der Schweiz ab 1994 berechnet \(der 1\. August ist seit 1994 ein Bundesfeiertag\)$' \
    -- --bridge-days 1992 --state CH-ZH
check ics-austria-1960 1 "" '^tagweiser: die Feiertage in Österreich sind erst ab 1967 bekannt' -- --ics 1960 --state AT
check ics-swiss-1993 1 "" '^tagweiser: die Feiertage in der Schweiz sind erst ab 1994 bekannt' \
    -- --ics --from 1993 --to 1995 --state CH-ZH
check year-vienna-1960 1 "" '^tagweiser: die Feiertage in Österreich sind erst ab 1967 bekannt' -- --year 1960 --state AT-9
check bad-month 2 "" '^tagweiser: ungültiger Monat „2027-13“ \(erwartet: JJJJ-MM\)$' -- --month 2027-13
check month-before-1991 0 "     Februar 1990
KW Mo Di Mi Do Fr Sa So
 5           1  2  3  4
 6  5  6  7  8  9 10 11
 7 12 13 14 15 16 17 18
 8 19 20 21 22 23 24 25
 9 26 27 28" '^$' -- --month 1990-02
check repeated-option 2 "" '--format steht nur einmal' -- --format a --format b

# A full disk is a failure with a German reason, not a cut file behind a success.
for call in "--ics 2025" "--feasts 2024" "--help" "--version" "--easter 2024" "--week 2024-01-01" \
    "--format dddd --date 2024-01-01" "--today" "--year 2027 --state BY" "--month 2027-05" \
    "--bridge-days 2027"; do
    # shellcheck disable=SC2086
    err=$(env LC_ALL=de_DE.UTF-8 "$bin" $call 2>&1 >/dev/full)
    status=$?
    if [[ $status == 1 && $err == *"konnte nicht auf die Standardausgabe schreiben: kein Platz mehr auf dem Gerät"* ]]; then
        passed=$((passed + 1))
    else
        echo "FAIL $call > /dev/full: status $status, «$err»"; failed=$((failed + 1))
    fi
done

# Without a display the window says so instead of aborting (X11 and Wayland; Windows
# always has one).
if [[ ${CLI_TEST_WINDOWS:-0} != 1 ]]; then
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" 2>&1)
status=$?
if [[ $status == 1 && $err == *"keine Anzeige"* ]]; then passed=$((passed + 1)); else
    echo "FAIL no display: status $status, «$err»"; failed=$((failed + 1)); fi
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4711 "$bin" 2>&1)
status=$?
# One line of its own that says which display, not Qt's notes before it.
if [[ $status == 1 && $err == "tagweiser: die Anzeige ist nicht zu erreichen (DISPLAY=:4711)" ]]; then
    passed=$((passed + 1)); else
    echo "FAIL unreachable display: status $status, «$err»"; failed=$((failed + 1)); fi
fi

# The whole year: sorted, every Sunday present, 2024 has 52 Sundays plus the feasts.
out=$("$bin" --feasts 2024)
if [[ $(echo "$out" | cut -f1) != $(echo "$out" | cut -f1 | sort) ]]; then
    echo "FAIL feasts not in date order"; failed=$((failed + 1))
else passed=$((passed + 1)); fi
if [[ $(head -n 3 <<<"$out") != "$feasts2024" ]]; then
    echo "FAIL feasts 2024 head: $(head -n 3 <<<"$out")"; failed=$((failed + 1))
else passed=$((passed + 1)); fi
# 52 Sundays, six of them feasts, 18 feasts on weekdays, and five days only some states
# keep (Frauentag, Augsburger Friedensfest, Weltkindertag, Reformationstag, Buß- und
# Bettag)
if [[ $(echo "$out" | grep -c "${T}1${T}Sonntag${T}kein Feiertag$") != 46 || $(echo "$out" | wc -l) != 75 ]]; then
    echo "FAIL feasts 2024 counts: $(echo "$out" | wc -l) lines"; failed=$((failed + 1))
else passed=$((passed + 1)); fi
if ! grep -q "^2024-12-22${T}13${T}4.Advent${T}kein Feiertag$" <<<"$out" ||
    ! grep -q "^2024-02-12${T}51${T}Rosenmontag${T}kein Feiertag$" <<<"$out" ||
    ! grep -q "^2024-10-31${T}60${T}Reformationstag${T}teilweise Feiertag (BB, HB, HH, MV, NI, SN, ST, SH, TH)$" <<<"$out"; then
    echo "FAIL feasts 2024 lines"; failed=$((failed + 1))
else passed=$((passed + 1)); fi
"$bin" --help | grep -q -- '--feasts' && passed=$((passed + 1)) || { echo "FAIL help"; failed=$((failed + 1)); }
# The help fits a terminal of 80 columns (counted in characters, not bytes).
wide=$("$bin" --help | python3 -c 'import sys
print("".join(l for l in sys.stdin.buffer.read().decode().splitlines(True) if len(l.rstrip()) > 80))')
if [[ -z $wide ]]; then passed=$((passed + 1)); else echo "FAIL help wider than 80: $wide"; failed=$((failed + 1)); fi

# Two feasts on one day: one line each, the date twice.
if [[ $("$bin" --feasts 2008 | grep "^2008-05-01") == "2008-05-01${T}54${T}1.Mai${T}Feiertag
2008-05-01${T}5${T}Himmelfahrt${T}Feiertag" ]]; then passed=$((passed + 1)); else
    echo "FAIL feasts 2008: two feasts on 1 May"; failed=$((failed + 1)); fi

if [[ ${CLI_TEST_WINDOWS:-0} == 1 ]]; then
    # On Windows autostart is the Run key's value Tagweiser: the quoted program, --tray.
    run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
    out=$("$bin" --autostart on)
    value=$(wine reg query "$run" /v Tagweiser 2>/dev/null | tr -d '\r')
    if [[ $out == *'Autostart an: HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run\Tagweiser' &&
        $value == *'REG_SZ    "'*'\tagweiser.exe" --tray'* ]]; then passed=$((passed + 1)); else
        echo "FAIL autostart on: «$out» «$value»"; failed=$((failed + 1)); fi
    out=$("$bin" --autostart off)
    if [[ $out == *'Autostart aus: '* ]] && ! wine reg query "$run" /v Tagweiser >/dev/null 2>&1 &&
        "$bin" --autostart off >/dev/null; then passed=$((passed + 1)); else
        echo "FAIL autostart off: «$out»"; failed=$((failed + 1)); fi
else
# Autostart writes and removes its entry in the configuration folder.
cfg=$(mktemp -d)
if XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null &&
    grep -q '^Exec=.*tagweiser --tray$' "$cfg/autostart/tagweiser.desktop" &&
    grep -q '^Type=Application$' "$cfg/autostart/tagweiser.desktop" &&
    XDG_CONFIG_HOME=$cfg "$bin" --autostart off >/dev/null && [[ ! -e $cfg/autostart/tagweiser.desktop ]] &&
    XDG_CONFIG_HOME=$cfg "$bin" --autostart off >/dev/null; then
    passed=$((passed + 1))
else
    echo "FAIL autostart on/off"; failed=$((failed + 1))
fi
rm -rf "$cfg/autostart"
# Starts that meet each other: writing the entry that another start has just made or
# removed is no failure.
raced=0
for _ in $(seq 100); do
    XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null 2>&1 & a=$!
    XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null 2>&1 & b=$!
    XDG_CONFIG_HOME=$cfg "$bin" --autostart off >/dev/null 2>&1 & c=$!
    for pid in $a $b $c; do wait "$pid" || raced=$((raced + 1)); done
done
if [[ $raced == 0 ]]; then passed=$((passed + 1)); else
    echo "FAIL concurrent --autostart: $raced of 300 runs failed"; failed=$((failed + 1)); fi
rm -rf "$cfg/autostart"
touch "$cfg/autostart"  # a file where the folder should be
if XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null 2>&1; then
    echo "FAIL autostart reported success without writing"; failed=$((failed + 1))
else passed=$((passed + 1)); fi
err=$(XDG_CONFIG_HOME=$cfg "$bin" --autostart off 2>&1)
if [[ $err == *"konnte „$cfg/autostart/tagweiser.desktop“ nicht löschen: ein Teil des Pfades ist kein Ordner"* ]]; then
    passed=$((passed + 1)); else echo "FAIL German error: $err"; failed=$((failed + 1)); fi
rm -rf "$cfg/autostart"

# The entry of a program whose path holds each special character is valid.
if command -v desktop-file-validate >/dev/null; then
    for name in 'plain' 'with space' 'per%cent' 'back\slash' 'dollar$sign' 'quote"mark' \
        "apos'trophe" 'back`tick' 'Grüße'; do
        dir="$cfg/bin/$name"
        mkdir -p "$dir" && cp "$bin" "$dir/tagweiser"
        if XDG_CONFIG_HOME=$cfg "$dir/tagweiser" --autostart on >/dev/null &&
            desktop-file-validate "$cfg/autostart/tagweiser.desktop" >/dev/null 2>&1; then
            passed=$((passed + 1))
        else
            echo "FAIL desktop entry for «$name»:"; desktop-file-validate "$cfg/autostart/tagweiser.desktop"
            grep '^Exec=' "$cfg/autostart/tagweiser.desktop"; failed=$((failed + 1))
        fi
    done
    dir="$cfg/bin/new"$'\n'"line"
    mkdir -p "$dir" && cp "$bin" "$dir/tagweiser"
    rm -f "$cfg/autostart/tagweiser.desktop"
    if ! XDG_CONFIG_HOME=$cfg "$dir/tagweiser" --autostart on >/dev/null 2>&1 &&
        [[ ! -e $cfg/autostart/tagweiser.desktop ]]; then passed=$((passed + 1)); else
        echo "FAIL a newline in the path was written"; failed=$((failed + 1)); fi
fi

# The entry as a link: to the user's own file it is edited there; to nothing, refused.
mkdir -p "$cfg/dotfiles" "$cfg/autostart"
echo old >"$cfg/dotfiles/tagweiser.desktop"
ln -sf "$cfg/dotfiles/tagweiser.desktop" "$cfg/autostart/tagweiser.desktop"
if XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null && [[ -L $cfg/autostart/tagweiser.desktop ]] &&
    grep -q -- '--tray$' "$cfg/dotfiles/tagweiser.desktop"; then passed=$((passed + 1)); else
    echo "FAIL autostart through a link"; failed=$((failed + 1)); fi
ln -sfn "$cfg/nowhere/tagweiser.desktop" "$cfg/autostart/tagweiser.desktop"
if ! XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null 2>&1 && [[ ! -e $cfg/nowhere ]]; then
    passed=$((passed + 1)); else echo "FAIL autostart through a link to nothing"; failed=$((failed + 1)); fi
rm -f "$cfg/autostart/tagweiser.desktop"
mkfifo "$cfg/autostart/tagweiser.desktop"
if ! timeout 5 env XDG_CONFIG_HOME=$cfg "$bin" --autostart on >/dev/null 2>&1 && [[ -p $cfg/autostart/tagweiser.desktop ]]; then
    passed=$((passed + 1)); else echo "FAIL autostart on a FIFO"; failed=$((failed + 1)); fi
# A relative XDG_CONFIG_HOME counts as unset: the entry goes to ~/.config.
if (cd "$cfg" && HOME=$cfg/home XDG_CONFIG_HOME=rel "$bin" --autostart on >/dev/null) &&
    [[ -f $cfg/home/.config/autostart/tagweiser.desktop && ! -e $cfg/rel ]]; then passed=$((passed + 1)); else
    echo "FAIL relative XDG_CONFIG_HOME"; failed=$((failed + 1)); fi
rm -rf "$cfg"
fi

rm -f /tmp/tagweiser-cli-err.$$
# --leave-plan: the best plan's stretches and its total; bad requests name what is wrong.
check leave-plan 0 "2027-01-04${T}2027-01-04${T}1${T}2027-01-01${T}2027-01-04${T}4
2027-03-25${T}2027-03-25${T}1${T}2027-03-25${T}2027-03-29${T}5
2027-05-07${T}2027-05-07${T}1${T}2027-05-06${T}2027-05-09${T}4
gesamt${T}3${T}13" '^$' -- --leave-plan 2027 --days 3 --state BY
check leave-plan-half-days 0 "2027-12-24${T}2027-12-24${T}0.5${T}2027-12-24${T}2027-12-26${T}3
2027-12-31${T}2027-12-31${T}0.5${T}2027-12-31${T}2028-01-02${T}3
gesamt${T}1${T}6" '^$' -- --leave-plan 2027 --days 1 --state BY --from 20.12. --to 31.12. --half-days
check leave-plan-fixed-sunday 2 "" '^tagweiser: der 02.05.2027 \(--fixed\) ist kein Arbeitstag$' \
    -- --leave-plan 2027 --days 3 --fixed 2.5.2027
check leave-plan-days 2 "" '^tagweiser: --days nimmt 1 bis 60, nicht „61“$' -- --leave-plan 2027 --days 61
# Without --days the kept plan (none here); the planner's options need --days.
check leave-plan-kept 0 "gesamt${T}0${T}0" '^$' -- --leave-plan 2027
check leave-plan-options-without-days 2 "" 'gehören zu --leave-plan mit --days N' \
    -- --leave-plan 2027 --fixed 2027-05-03
check leave-plan-from-after-to 2 "" '^tagweiser: --from liegt nach --to$' \
    -- --leave-plan 2027 --days 2 --from 2027-06-01 --to 2027-05-01
check leave-plan-fixed-and-blocked 2 "" 'zugleich --fixed und --blocked' \
    -- --leave-plan 2027 --days 2 --fixed 2027-05-03 --blocked 2027-05-03
check leave-plan-no-room 1 "" '^tagweiser: zwischen 08.05.2027 und 09.05.2027 kann kein Tag Urlaub sein$' \
    -- --leave-plan 2027 --days 2 --from 2027-05-08 --to 2027-05-09
check leave-option-alone 2 "" 'gehören zu --leave-plan' -- --days 3

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
