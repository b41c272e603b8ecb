#!/usr/bin/env bash
# An installed game is a tree of its own: moved anywhere, it opens its window with nothing of the build around it.
source "$(dirname "$0")/Common.sh"

cmake --install "$bin/.." --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
links=$(find "$scratch/moved" -type l)
[[ -z $links ]] || fail "the installed tree links outside itself: $links"
[[ $("$scratch/moved/bin/corvane" --version) == "corvane "[0-9]* ]] || fail 'the installed program does not run'

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>display 2>/dev/null &
started+=($!)
until [[ -s display ]]; do sleep 0.1; done
export DISPLAY=:$(cat display)

"$scratch/moved/bin/corvane" --data-dir data 2>log &
game=$!
started+=($game)
for _ in {1..300}; do
    xdotool search --onlyvisible --name '^Corvane$' >/dev/null 2>&1 && break
    kill -0 $game 2>/dev/null || fail "the installed game stopped: $(cat log)"
    sleep 0.2
done
xdotool search --onlyvisible --name '^Corvane$' >/dev/null 2>&1 || fail "no window: $(cat log)"
sleep 2 # Past the loading of the first scene, which reads most of the assets.
kill -TERM $game
wait $game || fail "exit status $?: $(cat log)"
! grep '^Error' log || fail 'errors were logged'
