#!/usr/bin/env bash
# Opens the game in a real window: a click must reach its button, and a signal must end it in good order.
source "$(dirname "$0")/Common.sh"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>display 2>/dev/null &
started+=($!)
until [[ -s display ]]; do sleep 0.1; done
export DISPLAY=:$(cat display)

open_game() {
    "$bin/corvane" --data-dir data "$@" 2>log &
    game=$!
    started+=($game)

    # A search fails when it meets one of the short-lived windows with which SDL probes the display.
    for _ in {1..300}; do
        window=$(xdotool search --onlyvisible --name '^Corvane$' 2>/dev/null) && return
        sleep 0.2
    done
    fail "no window: $(cat log)"
}

expect_clean_exit() {
    wait $game || fail "exit status $?: $(cat log)"
    ! grep '^Error' log || fail 'errors were logged'
}

# The update popup's button is clicked, and a stand-in for the desktop's link opener tells that it was.
mkdir cloud opener
echo '{"min_version": "99.0.0"}' >cloud/remote_config.json
printf '#!/bin/sh\necho "$1" >"%s/link"\n' "$PWD" >opener/xdg-open
chmod +x opener/xdg-open
PATH=$PWD/opener:$PATH

# Resized to have side bars, so that the click lands only if the window's change and the bars are accounted for.
open_game --cloud-dir cloud
for _ in {1..120}; do
    [[ ! -s link ]] || break
    # Asked for each time, since SDL undoes a change that comes while it is still showing the window.
    xdotool windowmove "$window" 0 0 windowsize "$window" 1000 600
    xdotool mousemove --window "$window" 500 430 click 1
    sleep 0.25
done
grep -q '^https://' link || fail 'the update button did not open the store'
kill -TERM $game
expect_clean_exit

open_game --size 360x640
xdotool getwindowgeometry "$window" | grep -q 360x640 || fail '--size was ignored'
kill -TERM $game
expect_clean_exit
