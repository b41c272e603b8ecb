#!/usr/bin/env bash
# Two devices on one account, playing at once and each going offline and coming back at random, end on the same
# records: each at the highest revision that either of them saved.
# usage: TwoDevices.sh BIN [ROUNDS [SEED]]
source "$(dirname "$0")/Common.sh"
rounds=${2:-6}
seed=${3:-$$}
RANDOM=$seed
echo "seed $seed"

# What the cloud does not keep.
local_only='^(Settings|Hold|RewardCooldowns)[_ ]'

play() { # DEVICE SEED SCRIPT
    "$bin/corvane-drive" --skip-tutorial --data-dir "$1" --cloud-dir cloud --journal "$1.journal" --seed "$2" \
        <<<"$3" >"$1.answers" 2>"$1.errors" || fail "$1, seed $2: $(cat "$1.errors")"
}

# A round of random play, which starts and ends offline or online, and is offline for a while or not.
round() { # DEVICE SEED
    local script=""
    # The first start signs in, which later starts remember.
    ((number > 1 && RANDOM % 2)) && script+=$'service Cloud offline\n'
    script+="monkey $((10 + RANDOM % 50))"$'\n'
    ((RANDOM % 2)) && script+=$'service Cloud offline\n'
    script+="monkey $((10 + RANDOM % 50))"$'\n'
    ((RANDOM % 2)) && script+=$'service Cloud offline\n'
    play "$1" "$2" "$script"
}

for ((number = 1; number <= rounds; number++)); do
    round phone $((2 * number)) &
    phone=$!
    round tablet $((2 * number + 1)) &
    tablet=$!
    wait $phone || exit 1
    wait $tablet || exit 1
done

# Both online: each takes what the other has sent, and sends what it has.
settled='wait 1
until hidden LoadingCurtain 60
wait 3'
for device in phone tablet; do
    play $device 99 "$settled"
done
grep -Ev "$local_only" phone.journal >phone.synced
grep -Ev "$local_only" tablet.journal >tablet.synced

# Then each in turn lists its records as soon as its start has been through the cloud, and leaves before it sends
# more. Each must hold what the one before it held, record by record, or a later revision of its own.
previous=""
for device in phone tablet phone; do
    play $device 99 $'wait 1\nuntil hidden LoadingCurtain 60\ncheck-journal phone.synced\ncheck-journal tablet.synced'\
$'\nstored\nservice Cloud offline'
    grep -E '^[A-Za-z]+ [0-9]+ \{' $device.answers | grep -Ev "$local_only" >$device.stored
    if [[ -n $previous ]]; then
        awk -v before="$previous" -v after=$device '
            NR == FNR { revision[$1] = $2; text[$1] = $3; next }
            !($1 in revision) { next }
            $2 < revision[$1] { print after " holds " $1 " at " $2 ", below the " revision[$1] " of " before; bad = 1 }
            $2 == revision[$1] && $3 != text[$1] { print $1 " differs at revision " $2 ": " $3 " and " text[$1]; bad = 1 }
            { delete revision[$1] }
            END { for (key in revision) { print after " has lost " key; bad = 1 } exit bad }
        ' $previous.stored $device.stored >differences || fail "$(cut -c1-400 differences)"
    fi
    previous=$device
done
echo "$rounds rounds on two devices, $(wc -l <phone.journal) and $(wc -l <tablet.journal) saves," \
    "$(wc -l <phone.stored) records followed"
