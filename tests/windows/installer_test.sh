#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The per-user installer under wine: a silent install into the user's programs folder
# with a Start-menu entry, the installed program runs, a silent uninstall removes the
# program and keeps the settings.
#   installer_test.sh SETUP.exe
set -u
setup=$1
source "$(dirname "$0")/../desktop/tagged.sh"
source "$(dirname "$0")/../desktop/wait.sh"
source "$(dirname "$0")/wine_listening.sh"
tag_processes "installer-test-$$"
export WINEDEBUG=-all
failed=0 passed=0
ok() { passed=$((passed + 1)); }
bad() { echo "FAIL $*"; failed=$((failed + 1)); }
unix() { winepath -u "$1" 2>/dev/null; }

appdata=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
programs=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')'\Microsoft\Windows\Start Menu\Programs'
dir=$(unix "$appdata\\Programs\\Tagweiser")
menu=$(unix "$programs\\Tagweiser.lnk")
wine reg add 'HKCU\Software\Brennholt\Tagweiser' /v DateFormat /t REG_SZ /d 'yyyy' /f >/dev/null 2>&1

wine "$setup" /S
status=$?
[[ $status == 0 && -f $dir/tagweiser.exe && -f $dir/platforms/qwindows.dll && -f $dir/uninstall.exe ]] \
    && ok || bad "install: status $status, $(ls -R "$dir" 2>&1 | head -5)"
# What «Drucken…» needs: the print module and Qt's print support beside the program.
[[ -f $dir/tagweiser-print.dll && -f $dir/Qt6PrintSupport.dll ]] && ok || bad "no print module installed"
[[ -f $menu ]] && ok || bad "no Start-menu entry at $menu"
out=$(wine "$dir/tagweiser.exe" --version 2>/dev/null | tr -d '\r')
[[ ${out%%$'\n'*} == "tagweiser 1.0.0" && $out == *"Open Database License 1.0"* ]] && ok ||
    bad "installed program: «$out»"
# The school holidays' table and its licence beside the program, named on the licence page.
[[ -f $dir/schulferien-de.csv && -f $dir/ODbL-1.0.txt ]] && ok || bad "no school holidays' table"
grep -q "Open Database License" "$dir/LICENSE.txt" && ok || bad "the licence page lacks the ODbL"
out=$(wine "$dir/tagweiser.exe" --school-holidays 2027 --state BY 2>&1 | tr -d '\r')
[[ $out == *$'2027-08-02\t2027-09-13\tSommerferien\tKMK'* ]] && ok ||
    bad "the installed program's school holidays: «$out»"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tagweiser'
entry=$(wine reg query "$key" /v UninstallString 2>&1)
status=$?
[[ $status == 0 ]] && ok || bad "no uninstall entry: reg ended with $status: $(tr -d '\r' <<<"$entry" | head -n 5)"

# An update over an installed (older) version with the program running: the program
# is asked to end and does, the settings stay, one Start-menu entry and one uninstall
# entry are left, the version is the new one.
start_listening() { wine_start_listening wine "$dir/tagweiser.exe" --tray >/dev/null 2>&1; }
wine reg add "$key" /v DisplayVersion /t REG_SZ /d 0.9.0 /f >/dev/null 2>&1
start_listening && ok || bad "the installed program did not start: $(wine_programs) programs"
wine "$setup" /S
status=$?
[[ $status == 0 && $(wine_programs) == 0 ]] && ok || bad "update: status $status, $(wine_programs) programs left"
version=$(wine reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r')
[[ $version == *"REG_SZ    1.0.0"* ]] && ok || bad "update: the version is «$version»"
entries=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' | grep -c 'DisplayName    REG_SZ    Tagweiser$')
links=$(ls "$(dirname "$menu")" | grep -ci tagweiser)
[[ $entries == 1 && $links == 1 ]] && ok || bad "update: $entries uninstall entries, $links Start-menu entries"
value=$(wine reg query 'HKCU\Software\Brennholt\Tagweiser' /v DateFormat 2>/dev/null | tr -d '\r')
[[ $value == *"REG_SZ    yyyy"* ]] && ok || bad "the update changed the setting: «$value»"
# A program that does not end (stopped): the silent update gives up, the files stay.
start_listening || bad "the installed program did not start again: $(wine_programs) programs"
pid=$(tagged_pids '^[^ ]*tagweiser\.exe( |$)' | head -n 1)
kill -STOP "$pid"
before=$(stat -c %Y "$dir/tagweiser.exe")
wine "$setup" /S
status=$?
[[ $status != 0 && $(stat -c %Y "$dir/tagweiser.exe") == "$before" ]] && ok \
    || bad "update beside a stopped program: status $status"
kill -CONT "$pid"
wine "$dir/tagweiser.exe" --quit && [[ $(wine_programs) == 0 ]] && ok || bad "--quit after the update: $(wine_programs)"

# The uninstaller copies itself away and runs from there: wait for it.
wine "$dir/uninstall.exe" /S
for _ in $(seq 100); do [[ -e $dir ]] || break; sleep 0.2; done
[[ ! -e $dir && ! -e $menu ]] && ok || bad "uninstall left $(ls -R "$dir" "$menu" 2>&1 | head -5)"
! wine reg query "$key" >/dev/null 2>&1 && ok || bad "the uninstall entry stayed"
value=$(wine reg query 'HKCU\Software\Brennholt\Tagweiser' /v DateFormat 2>/dev/null | tr -d '\r')
[[ $value == *"REG_SZ    yyyy"* ]] && ok || bad "a silent uninstall removed the setting: «$value»"

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
