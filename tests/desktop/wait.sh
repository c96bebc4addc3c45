# SPDX-License-Identifier: GPL-3.0-or-later
# Waiting in the desktop tests: source it.
#   xsession_wait SECONDS COMMAND...   until COMMAND succeeds, at most SECONDS
xsession_wait() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
