#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The time-zone watch survives /etc/localtime being removed and made again: in a mount
# namespace of its own with a copy of /etc bound over it (skipped where the machine
# does not allow one).  Each change of the zone must be reported.
set -u
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/wait.sh"
if [[ ${ZONE_WATCH_INSIDE:-} != 1 ]]; then
    if ! unshare -m true 2>/dev/null; then
        echo "no mount namespace here: skipped"
        exit 0
    fi
    exec unshare -m env ZONE_WATCH_INSIDE=1 bash "$0" "$@"
fi
copy=$(mktemp -d /tmp/tagweiser-etc.XXXXXX)
out=$copy.out
trap 'kill "$pid" 2>/dev/null; wait 2>/dev/null; umount /etc 2>/dev/null; rm -rf "$copy" "$out"' EXIT
cp -a /etc/. "$copy/"
mount --make-rprivate / 2>/dev/null
mount --bind "$copy" /etc || { echo "cannot bind /etc: skipped"; exit 0; }
failed=0
"$probe" >"$out" 2>/dev/null &
pid=$!
changes() { grep -c '^changed' "$out"; }
xsession_wait 10 grep -q '^ready' "$out" || { echo "FAIL probe did not start"; exit 1; }
step() {  # step NAME COMMAND...: the command changes the zone; a report must follow
    local name=$1 before
    shift
    before=$(changes)
    "$@"
    if ! xsession_wait 5 eval '[[ $(changes) -gt $before ]]'; then
        echo "FAIL $name: not reported"
        failed=$((failed + 1))
    fi
}
step "a new zone" ln -sfn /usr/share/zoneinfo/Europe/Berlin /etc/localtime
step "localtime removed" rm /etc/localtime
step "localtime made again" ln -s /usr/share/zoneinfo/Asia/Tokyo /etc/localtime
step "changed after that" ln -sfn /usr/share/zoneinfo/America/New_York /etc/localtime
echo "$failed failed"
[[ $failed == 0 ]]
