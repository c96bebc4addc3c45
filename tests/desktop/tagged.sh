# SPDX-License-Identifier: GPL-3.0-or-later
# The processes a test started, found by a tag in their environment: everything the
# test starts after tag_processes inherits TAGWEISER_TEST_TAG, also what those start in
# turn (wine's programs, wl-copy, D-Bus activated services), and nothing else on the
# machine has it.  Source it.
#   tag_processes TAG          export the tag for what is started from now on
#   tagged_pids [PATTERN]      the PIDs with the tag (whose command line matches the
#                              extended regular expression PATTERN), this shell left out
#   stop_tagged [PATTERN]      stops them: TERM, then KILL after a second
tag_processes() { export TAGWEISER_TEST_TAG=$1; }

tagged_pids() {
    local tag=${TAGWEISER_TEST_TAG:-} f pid
    [[ -n $tag ]] || return 0
    # /proc/PID/environ is the environment a process was started with, NUL-separated.
    for f in $(timeout 10 grep -lsxzF -- "TAGWEISER_TEST_TAG=$tag" /proc/[0-9]*/environ); do
        pid=${f#/proc/}
        pid=${pid%/environ}
        # Not this shell, and not the grep above, which has the tag too and has ended.
        [[ $pid == "$$" || $pid == "$BASHPID" || ! -e /proc/$pid ]] && continue
        if [[ -n ${1:-} ]]; then
            { tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | grep -qE -- "$1" || continue
        fi
        echo "$pid"
    done
}

stop_tagged() {
    local pids p
    pids=$(tagged_pids "${1:-}")
    [[ -n $pids ]] || return 0
    # shellcheck disable=SC2086
    kill $pids 2>/dev/null
    for _ in $(seq 20); do
        for p in $pids; do kill -0 "$p" 2>/dev/null && break; p=""; done
        [[ -z $p ]] && return 0
        sleep 0.05
    done
    # shellcheck disable=SC2086
    kill -9 $pids 2>/dev/null
    return 0
}
