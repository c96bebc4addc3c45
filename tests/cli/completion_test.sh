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
expect "a year is the user's" "" -- --year ""
echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
