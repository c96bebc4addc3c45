#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable mode under wine: with Tagweiser.ini beside tagweiser.exe the settings
# live in that file (read, the default written into it with every other byte kept) and
# nothing goes into the registry; a read-only file gives the error box and the program
# goes on; --autostart on names the portable program.
#   SHOTS=DIR wine_portable_e2e.sh APP_FOLDER INI
set -u
# Root writes any file: the read-only file is a read-only mount of it, in a mount
# namespace of the test's own.
if [[ ${PORTABLE_INSIDE:-} != 1 ]]; then
    unshare -m true 2>/dev/null || { echo "no mount namespace here: skipped"; exit 0; }
    exec unshare -m --propagation private env PORTABLE_INSIDE=1 bash "$0" "$@"
fi
app=$1
shipped=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/wait.sh"
source "$here/../desktop/xsession.sh"
folder=$(mktemp -d)
trap 'wineserver -k 2>/dev/null; xsession_cleanup; umount "$folder/Tagweiser.ini" 2>/dev/null; rm -rf "$folder"' EXIT
wineserver -k 2>/dev/null
export WINEDEBUG=-all TAGWEISER_TODAY=2024-05-17
failed=0 passed=0
ok() { passed=$((passed + 1)); }
bad() { echo "FAIL $*"; failed=$((failed + 1)); }
title="Tagweiser von K.Brennholt"
# The portable folder: the program and its DLLs, and the shipped Tagweiser.ini.
cp -r "$app/." "$folder/"
rm -f "$folder"/*test*.exe
exe=$folder/tagweiser.exe
ini=$folder/Tagweiser.ini
key='HKCU\Software\Brennholt\Tagweiser'
no_key() { ! wine reg query "$key" >/dev/null 2>&1; }
start() {
    env LC_ALL=de_DE.UTF-8 wine "$exe" >>"$XSESSION_DIR/app.log" 2>&1 &
    app_pid=$!
    xsession_track $app_pid
    xsession_wait 20 xdotool search --onlyvisible --name "$title" >/dev/null
}
focus() {
    local win
    win=$(xdotool search --onlyvisible --name "$title" | tail -n 1)
    xdotool windowactivate "$win" 2>/dev/null
    xsession_wait 5 xsession_has_focus "$win"
}
ended() { xsession_wait 10 sh -c "! kill -0 $app_pid 2>/dev/null"; }

xsession_start || exit 1
wine reg delete "$key" /f >/dev/null 2>&1
cp "$shipped" "$ini"
before=$(od -An -c "$ini")

# The default goes into the file, above the shipped comment, which keeps every byte.
start || bad "no window"
expected=$(printf 'DateFormat=dddd, dd.mm.yyyy\r\n'; cat "$shipped")
[[ $(cat "$ini") == "$expected" ]] && ok || bad "the ini after the start: $(od -c "$ini" | head -8), was $before"
no_key && ok || bad "the registry got $(wine reg query "$key" 2>&1 | tr -d '\r')"
focus && xdotool key Escape
ended || bad "Escape did not end the program"

# The pattern is read from the file: Enter copies in it.
printf 'DateFormat=yyyy-mm-dd\r\n' > "$ini"
start || bad "no window (pattern)"
focus && xdotool key Return
ended || bad "Enter did not end the program"
xsession_wait 5 sh -c '[ "$(xclip -o -selection clipboard -t UTF8_STRING)" = "2024-05-17" ]' \
    && ok || bad "Enter copied «$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)»"
no_key && ok || bad "the registry got a key (pattern)"

# A read-only file: the default cannot be written, the box says so before the window,
# and the program goes on.
: > "$ini"
mount --bind "$ini" "$ini" && mount -o remount,ro,bind "$ini" || bad "no read-only mount"
env LC_ALL=de_DE.UTF-8 wine "$exe" >>"$XSESSION_DIR/app.log" 2>&1 &
app_pid=$!
xsession_track $app_pid
box=$(xsession_wait 20 xdotool search --onlyvisible --name '^Tagweiser$' && xdotool search --onlyvisible --name '^Tagweiser$' | head -n 1)
if [[ -n $box ]]; then
    ok
    [[ -n ${SHOTS:-} ]] && import -window root "$SHOTS/wine-portable-read-only.png"
    xdotool windowactivate "$box" 2>/dev/null
    xsession_wait 5 xsession_has_focus "$box" && xdotool key Return
    xsession_wait 5 sh -c "! xdotool search --onlyvisible --name '^Tagweiser\$'" && ok || bad "the box stayed"
    kill -0 $app_pid 2>/dev/null && xsession_wait 20 xdotool search --onlyvisible --name "$title" >/dev/null \
        && ok || bad "the program did not go on after the box"
else
    bad "no error box for a read-only Tagweiser.ini"
fi
[[ ! -s $ini ]] && ok || bad "the read-only file was written"
no_key && ok || bad "the registry got a key (read-only)"
focus && xdotool key Escape
ended || bad "Escape did not end the program (read-only)"
umount "$ini"

# The autostart names the portable program.
wine "$exe" --autostart on >/dev/null 2>&1
run=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Tagweiser 2>/dev/null | tr -d '\r')
[[ $run == *"$(winepath -w "$exe" 2>/dev/null | tr -d '\r')"* ]] && ok || bad "the Run key: «$run»"
wine "$exe" --autostart off >/dev/null 2>&1

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
