#!/usr/bin/env bash
# A game that cannot start says why, and exits with an error.
source "$(dirname "$0")/Common.sh"

refused 'no display' "$bin/corvane" --data-dir data
[[ $(wc -l <errors) == 1 ]] || fail "more than one line: $(cat errors)"
DISPLAY=:4095 refused 'no display' "$bin/corvane" --data-dir data
SDL_VIDEODRIVER=dummy refused 'OpenGL ES 3' "$bin/corvane" --data-dir data
refused --sails "$bin/corvane" --sails
for size in 540 540x 0x960 540x960x2; do
    refused '--size: expected WIDTHxHEIGHT' "$bin/corvane" --size $size
done
[[ $("$bin/corvane" --version) == "corvane "[0-9]* ]] || fail '--version needs no display'
