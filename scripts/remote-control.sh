#!/usr/bin/env bash
# Functions for scripts that work the real program with xdotool. Source this on a virtual screen.

# install_program PRODUCT FOLDER: a copy of the built program without settings, and a new store.
install_program() {
    program=$2/program/Chimeforge
    export CHIMEFORGE_STORE=$2/store CHIMEFORGE_CARD=${CHIMEFORGE_CARD:-$2/card}
    mkdir -p "$2/program/skins" "$2/card" "$CHIMEFORGE_STORE/Windows"
    cp "$1"/Chimeforge "$1"/*.lng "$2/program"
    cp -r "$1"/skins/{default,settings} "$2/program/skins"
    # The diagnostic log tells when a form has opened.
    printf '%s\n' '[HKEY_CURRENT_USER\Software\LUMO]' '"Log"=dword:00000001' \
        >"$CHIMEFORGE_STORE/Windows/registry.reg"
}

# await COMMAND...: waits up to a minute for the command to succeed.
await() {
    local deadline=$((SECONDS + 60))
    until "$@" >/dev/null; do
        ((SECONDS < deadline)) || { echo "Waited in vain for: $*" >&2 && return 1; }
        sleep 0.05
    done
}

# Sets $pid and $window.
start_program() {
    xdotool mousemove 0 0
    "$program" &
    pid=$!
    await xdotool search --all --onlyvisible --pid "$pid" --name '^Chimeforge$' || return
    window=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Chimeforge$')
    xdotool windowfocus --sync "$window"
}

# For the script's exit.
stop_programs() {
    jobs -p | xargs -r kill -KILL 2>/dev/null || true
}

# has_opened_forms COUNT
has_opened_forms() {
    (($(tr -d '\0' <"$program.txt" | grep -ac 'Form::do_modal: 3') >= $1))
}

# click X Y, in hundredths of the window's width and height.
click() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) $((HEIGHT * $2 / 100)) click 1
}
