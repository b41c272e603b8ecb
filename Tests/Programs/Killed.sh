#!/usr/bin/env bash
# A game killed at any moment of play starts again, and finds every save that the store had taken.
# usage: Killed.sh BIN [KILLS [SEED]]
source "$(dirname "$0")/Common.sh"
kills=${2:-20}
seed=${3:-$$}
RANDOM=$seed
echo "seed $seed" # Of the moments; the same seed gives the same ones, though the machine's speed does not.

touch journal # A game killed before it could open the journal has taken no save.
softLocks=0
for ((kill = 1; kill <= kills; kill++)); do
    # Up to three seconds of play: the start-up, port, the sea and the crossings between them.
    moment=$(printf '%d.%03d' $((RANDOM % 3)) $((RANDOM % 1000)))
    "$bin/corvane-drive" --skip-tutorial --data-dir data --journal journal --seed "$kill" \
        <<<'monkey 100000' >played 2>&1 &
    started+=($!)
    sleep "$moment"
    if ! kill -KILL $! 2>/dev/null; then
        # A soft-lock is the monkey's to report; its quitting is as good a moment as any for this test.
        grep -q 'nothing has answered for a minute' played || fail "kill $kill: the game ended: $(cat played)"
        echo "round $kill: no kill, since $(grep -o 'nothing has answered.*' played)"
        ((++softLocks))
        ((softLocks <= kills / 4)) || fail "the game soft-locked in $softLocks rounds"
    fi
    wait $! 2>/dev/null || true

    "$bin/corvane-drive" --skip-tutorial --data-dir data \
        <<<$'wait 1\nuntil hidden LoadingCurtain 60\ncheck-journal journal\nstate' >answers 2>errors ||
        fail "kill $kill, after $moment s of play: $(cat errors)"
    grep -qE '"scene":"(Port|Map_[0-9]+)"' answers || fail "kill $kill: the game did not start again: $(cat answers)"
done
echo "$((kills - softLocks)) kills, $(wc -l <journal) saves, $(sort -u journal | cut -d' ' -f1 | sort -u | wc -l) records"
