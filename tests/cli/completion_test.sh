#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion as the build writes it: every option of --help, the area codes
# after --state.
#     completion_test.sh TAGWEISER COMPLETION
set -u
bin=$1
# shellcheck source=/dev/null
source "$2"
failed=0 passed=0
complete_words() {  # the words the completion offers for the command line "$@"
    COMP_WORDS=(tagweiser "$@")
    COMP_CWORD=$(($# ))
    COMPREPLY=()
    _tagweiser
    ((${#COMPREPLY[@]})) && printf "%s\n" "${COMPREPLY[@]}" | sort
}
expect() {  # expect NAME WANT -- WORDS...
    local name=$1 want=$2
    shift 3
    local got
    got=$(complete_words "$@" | tr '\n' ' ')
    if [[ $got == "$want" ]]; then passed=$((passed + 1)); else
        echo "FAIL $name: «$got», want «$want»"; failed=$((failed + 1)); fi
}
# Every option --help names, and no other.
options=$("$bin" --help | grep -o -- '--[a-z-]*' | sort -u | tr '\n' ' ')
expect "all options" "$options" -- ""
expect "prefix" "--bridge-days " -- "--br"
expect "states" "BB BE BW BY " -- --year 2027 --state B
# Every code the program names when it refuses an unknown one, and no other.
codes=$("$bin" --feasts 2027 --state XX 2>&1 | sed 's/.*(erwartet: //; s/)$//' | tr -s ',; ' '\n' | sort | tr '\n' ' ')
expect "all codes" "$codes" -- --state ""
expect "cantons" "CH-ZG CH-ZH " -- --state CH-Z
expect "autostart" "off on " -- --autostart ""
# A PDF's name is completed as a file name: readline is asked to quote it and to mark
# folders, and a name with a blank stays one word.
folder=$(mktemp -d)
trap 'rm -rf "$folder" "$folder.asked"' EXIT
touch "$folder/my file.pdf"
mkdir "$folder/sub"
compopt() { echo "$*" >>"$folder.asked"; }  # the completion runs in a subshell
expect "a file with a blank" "$folder/my file.pdf " -- --year 2027 --pdf "$folder/m"
expect "a folder" "$folder/sub " -- --year 2027 --pdf "$folder/s"
if grep -qx -- "-o filenames" "$folder.asked" 2>/dev/null; then passed=$((passed + 1)); else
    echo "FAIL --pdf: readline not asked for file names"; failed=$((failed + 1)); fi
unset -f compopt
expect "a year is the user's" "" -- --year ""
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
