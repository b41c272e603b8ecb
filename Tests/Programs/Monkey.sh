#!/usr/bin/env bash
# Random play from a new game, and from saves on the second and third seas, finds no error and no soft-lock.
source "$(dirname "$0")/Common.sh"

"$bin/corvane-drive" --seed 3 <<<'monkey 300' >answers 2>errors || fail "from a new game: $(cat errors)"
"$bin/corvane-drive" --skip-tutorial --data-dir second <<<'cross-gate' >/dev/null
cp -r second third
"$bin/corvane-drive" --data-dir third <<<'cross-gate' >/dev/null
for sea in second third; do
    "$bin/corvane-drive" --seed 5 --data-dir $sea <<<'monkey 120' >answers 2>errors || fail "on the $sea sea: $(cat errors)"
done
