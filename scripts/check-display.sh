#!/usr/bin/env bash
# Whether a desktop the game window can open on is reachable: a Wayland socket, or an X server's socket
# (local) or port (forwarded). Answers in a moment, before anything is built; prints the remedy otherwise.
set -u

remedy="run it in a desktop session, or under a virtual display: xvfb-run make play"

wayland_ok() {
    [[ -n "${WAYLAND_DISPLAY:-}" ]] || return 1
    local socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    [[ -S $socket ]]
}

x11_ok() {
    [[ -n "${DISPLAY:-}" ]] || return 1
    local host=${DISPLAY%%:*}
    local number=${DISPLAY#*:}
    number=${number%%.*}
    [[ $number =~ ^[0-9]+$ ]] || return 1
    if [[ -z $host || $host == unix ]]; then
        [[ -S /tmp/.X11-unix/X$number ]] && return 0
        # A server that listens only on the abstract socket of that name.
        grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null && return 0
        host=localhost
    fi
    timeout 2 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
}

if wayland_ok || x11_ok; then
    exit 0
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "make play: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); $remedy" >&2
else
    echo "make play: the display ${WAYLAND_DISPLAY:-$DISPLAY} does not answer; $remedy" >&2
fi
exit 1
