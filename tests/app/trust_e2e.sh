#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves that cannot half-happen and files that are not the program's to touch, with the
# real programs: a save or a PDF ended mid-write (signals and a kill, a shim of the test's
# own stalling the write), a file-size limit, closed standard streams, links into other
# users' files, read-only targets, and the owner, group and mode a replaced file keeps.
#     trust_e2e.sh TAGWEISER STALLED_WRITE_SHIM
set -u
bin=$1 shim=$2
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
work=$(mktemp -d /tmp/tagweiser-trust.XXXXXX)
chmod 755 "$work"
XDG_RUNTIME_DIR=$work/run && mkdir -m 700 "$XDG_RUNTIME_DIR" && export XDG_RUNTIME_DIR
started=()
cleanup() {
    for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
failed=0 passed=0
ok() { passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() { local name=$1; shift; if "$@"; then ok; else fail "$name"; fi; }
# What a folder holds besides what it should.
extra() { local folder=$1; shift; ls -A "$folder" | grep -v -x -F "$(printf '%s\n' "$@")"; }
wait_for() { for _ in $(seq 1 600); do [[ -e $1 ]] && return 0; sleep 0.05; done; return 1; }

# Starts "$@" with the write into FOLDER stalled, waits until it is stalled, sends SIGNAL.
stall_and_signal() {
    local folder=$1 signal=$2
    shift 2
    rm -f "$work/stalled"
    # A background job of a script ignores SIGINT unless it is given back.
    TAGWEISER_STALL_IN=$folder TAGWEISER_STALL_MARK=$work/stalled LD_PRELOAD=$shim \
        env --default-signal=INT "$@" >/dev/null 2>&1 &
    local pid=$!
    started+=("$pid")
    if ! wait_for "$work/stalled"; then fail "never stalled: $*"; kill -KILL "$pid"; wait "$pid" 2>/dev/null; return; fi
    kill -"$signal" "$pid"
    wait "$pid" 2>/dev/null
}

# 1. The setting writer (here through the autostart entry): killed or signalled while it
#    writes, the file is the old one and nothing else is left.
cfg=$work/config
mkdir -p "$cfg/autostart"
old="# kept by hand"$'\n'"[Desktop Entry]"$'\n'"Exec=old"
for signal in KILL TERM INT HUP; do
    printf '%s\n' "$old" >"$cfg/autostart/tagweiser.desktop"
    XDG_CONFIG_HOME=$cfg stall_and_signal "$cfg/autostart" "$signal" "$bin" --autostart on
    check "autostart entry after SIG$signal mid-save" \
        test "$(cat "$cfg/autostart/tagweiser.desktop")" == "$old"
    check "nothing left beside the entry after SIG$signal: $(extra "$cfg/autostart" tagweiser.desktop)" \
        test -z "$(extra "$cfg/autostart" tagweiser.desktop)"
done

# 2. The PDF: the same, with and without an unnamed new file (TAGWEISER_NO_TMPFILE: as a
#    file system without O_TMPFILE, where the new file has a name the signals remove).
pdfs=$work/pdfs
mkdir "$pdfs"
for named in "" 1; do
    for signal in INT TERM HUP KILL; do
        [[ -n $named && $signal == KILL ]] && continue  # a kill cannot be caught
        printf 'old' >"$pdfs/x.pdf"
        command=("$bin" --year 2027 --pdf "$pdfs/x.pdf")
        [[ -n $named ]] && command=(env TAGWEISER_NO_TMPFILE=1 "${command[@]}")
        stall_and_signal "$pdfs" "$signal" "${command[@]}"
        what="--pdf ended by SIG$signal${named:+ (named new file)}"
        check "$what: the old PDF" test "$(cat "$pdfs/x.pdf")" == old
        check "$what: nothing left: $(extra "$pdfs" x.pdf)" test -z "$(extra "$pdfs" x.pdf)"
    done
done

# 3. A file-size limit is a failed write, reported, not a signal that leaves the file.
printf 'old' >"$pdfs/x.pdf"
err=$( (ulimit -f 2; "$bin" --year 2027 --pdf "$pdfs/x.pdf") 2>&1)
status=$?
check "file-size limit: status $status, «$err»" test "$status" == 1 -a -n "$(grep -F 'Datei zu groß' <<<"$err")"
check "file-size limit: the old PDF, nothing left" test "$(cat "$pdfs/x.pdf")" == old -a -z "$(extra "$pdfs" x.pdf)"

# 4. Closed standard streams: what would go nowhere is said so; a window started so keeps
#    0..2 on /dev/null (Qt's descriptors, the run lock and the socket get others).
err=$("$bin" --year 2027 --pdf - 2>&1 >&-)
status=$?
check "--pdf - with a closed output: status $status, «$err»" \
    test "$status" == 1 -a "$err" == "tagweiser: konnte nicht auf die Standardausgabe schreiben: sie ist geschlossen"
err=$("$bin" --feasts 2027 2>&1 >&-)
check "--feasts with a closed output: «$err»" test "$err" == "tagweiser: konnte nicht auf die Standardausgabe schreiben: sie ist geschlossen"

# 5. Links into another user's file and read-only targets, refused as the setting writer
#    refuses them; a replaced file keeps its owner, group and mode.
if [[ $(id -u) != 0 ]]; then
    echo "not root: the files of another user cannot be made, their cases are left out"
else
    theirs=$work/theirs
    mkdir -m 777 "$theirs"
    printf 'secret' >"$theirs/their.txt"
    chown 65534:65534 "$theirs/their.txt"
    ln -s "$theirs/their.txt" "$pdfs/link.pdf"
    err=$("$bin" --year 2027 --pdf "$pdfs/link.pdf" 2>&1)
    status=$?
    check "a link to another user's file: status $status, «$err»" \
        test "$status" == 1 -a -n "$(grep -F 'führt zu einer Datei, die einem anderen Benutzer gehört' <<<"$err")"
    check "their file untouched" test "$(cat "$theirs/their.txt")" == secret -a "$(stat -c %U "$theirs/their.txt")" == nobody
    rm "$pdfs/link.pdf"
    # Root may write a read-only file, as the shell's > does; its owner, group and mode
    # stay.
    printf 'old' >"$pdfs/ro.pdf"
    chown 0:65534 "$pdfs/ro.pdf" && chmod 444 "$pdfs/ro.pdf"
    check "root replaces a file of mode 444" "$bin" --year 2027 --pdf "$pdfs/ro.pdf"
    check "owner, group and mode kept: $(stat -c '%U %G %a' "$pdfs/ro.pdf")" \
        test "$(stat -c '%U %G %a' "$pdfs/ro.pdf")" == "root nogroup 444"
    printf 'old' >"$theirs/given.pdf"
    chown 65534:65534 "$theirs/given.pdf" && chmod 640 "$theirs/given.pdf"
    check "root replaces another user's file" "$bin" --year 2027 --pdf "$theirs/given.pdf"
    check "it stays theirs: $(stat -c '%U %G %a' "$theirs/given.pdf")" \
        test "$(stat -c '%U %G %a' "$theirs/given.pdf")" == "nobody nogroup 640"
    # Another user may not write their own read-only file.
    printf 'old' >"$theirs/ro.pdf"
    chown 65534:65534 "$theirs/ro.pdf" && chmod 444 "$theirs/ro.pdf"
    err=$(setpriv --reuid=65534 --regid=65534 --clear-groups "$bin" --year 2027 --pdf "$theirs/ro.pdf" 2>&1)
    status=$?
    check "a read-only file of one's own: status $status, «$err»" \
        test "$status" == 1 -a -n "$(grep -F 'ist schreibgeschützt' <<<"$err")"
    check "the read-only file untouched" test "$(cat "$theirs/ro.pdf")" == old
fi

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]
