# SPDX-License-Identifier: GPL-3.0-or-later
# For the tests of Wayland desktops, whose compositors refuse root or need a user's
# session of their own.  Source it.
#   unprivileged_rerun SCRIPT PROGRAM SHOTS [FILE...]
#       run as root: runs SCRIPT again as "nobody" in a throw-away home with copies of
#       the program's parts, of the tests and of FILE... (in home/bin; a copy drops a
#       file capability), copies its screenshots to SHOTS and exits with its status.
#       As any other user it returns at once.
#   session_bus DIR
#       starts a session bus at DIR/bus that starts no services (nothing is activated
#       behind the test's back and left running), exports its address; its PID is in
#       SESSION_BUS_PID.
#   system_bus DIR
#       the same as a system bus of the test's own at DIR/system_bus (GNOME Shell wants
#       one); its PID is in SYSTEM_BUS_PID.
unprivileged_rerun() {
    [[ $(id -u) == 0 ]] || return 0
    local script=$1 bin=$2 shots=$3 tests home status fallback
    shift 3
    tests=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    home=$(mktemp -d /tmp/tagweiser-user.XXXXXX)
    # The program's fallback folder for that user, when the run makes it.
    fallback=/tmp/tagweiser-65534
    if [[ -e $fallback ]]; then trap 'rm -rf "$home"' EXIT; else trap 'rm -rf "$home" "$fallback"' EXIT; fi
    mkdir -p "$home/bin" "$home/shots"
    cp "$(dirname "$bin")"/tagweiser "$(dirname "$bin")"/tagweiser-window "$@" "$home/bin/"
    cp -r "$tests" "$home/tests"
    chmod 700 "$home"
    chown -R 65534:65534 "$home"
    HOME=$home setpriv --reuid=65534 --regid=65534 --clear-groups -- \
        bash "$home/tests/${script#"$tests"/}" "$home/bin/tagweiser" "$home/shots"
    status=$?
    mkdir -p "$shots" && cp "$home"/shots/*.png "$shots/" 2>/dev/null
    exit $status
}

# private_bus DIR TYPE SOCKET: a bus of the given type that starts no services.
private_bus() {
    local dir=$1 type=$2 socket=$3
    mkdir -p "$dir/no-services"
    cat >"$dir/$type-bus.conf" <<EOF
<busconfig>
  <type>$type</type>
  <listen>unix:path=$socket</listen>
  <servicedir>$dir/no-services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$dir/$type-bus.conf" --nofork --nopidfile >"$dir/$type-bus.log" 2>&1 &
}

session_bus() {
    private_bus "$1" session "$1/bus"
    SESSION_BUS_PID=$!
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$1/bus
}

system_bus() {
    private_bus "$1" system "$1/system_bus"
    SYSTEM_BUS_PID=$!
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$1/system_bus
}
