#!/bin/sh
# Runs a command with what a screen reader needs around it, all private to
# this run: an X server of its own, a session bus and the accessibility bus.
# Everything started here is stopped when the command ends, fails or is
# interrupted; nothing listens on the network.
#   with-atspi.sh COMMAND [ARG...]
# Needs xvfb, dbus-daemon, at-spi2-core (scripts/install-dependencies.sh).
set -eu

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvale-atspi.XXXXXX")
xvfb_pid=""
bus_pid=""
launcher_pid=""

# shellcheck disable=SC2317 # run by the trap
stop() {
    # The accessibility bus first: it goes with its own bus daemon.
    for pid in $launcher_pid $bus_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $launcher_pid $bus_pid $xvfb_pid; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to ten seconds for a command to succeed.
await() {
    what=$1
    shift
    tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "with-atspi.sh: $what did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# Without these the run cannot be made: ctest counts it as skipped.
for tool in setsid Xvfb dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-atspi.sh: $tool is missing (scripts/install-dependencies.sh installs it)" >&2
        exit 77
    fi
done

# The servers run in sessions of their own, so that a Ctrl+C meant for the
# command reaches the command and the servers stay up for it to end cleanly.
# The X server takes the first free display and says which. It must not
# reset when its last client leaves (the accessibility bus's launcher is one):
# a program connecting during a reset is turned away.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
await "Xvfb" test -s "$work/display"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime"
export XDG_RUNTIME_DIR

setsid dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
    --print-address=3 3>"$work/bus-address" >"$work/dbus.log" 2>&1 &
bus_pid=$!
await "the session bus" test -s "$work/bus-address"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus-address")
export DBUS_SESSION_BUS_ADDRESS
# The caller's own accessibility bus must not be used instead.
unset AT_SPI_BUS_ADDRESS

setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
launcher_pid=$!
await "the accessibility bus" sh -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'"

# Qt talks to the accessibility bus even with no screen reader running; the
# web engine runs as root only without its sandbox, and needs no GPU here.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
QT_ACCESSIBILITY=1
QTWEBENGINE_CHROMIUM_FLAGS="${QTWEBENGINE_CHROMIUM_FLAGS:---no-sandbox --disable-gpu}"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY QTWEBENGINE_CHROMIUM_FLAGS
unset QT_QPA_PLATFORM

status=0
"$@" || status=$?
exit "$status"
