#!/usr/bin/env bash
# A full disk, a read-only data folder and a cut store: the game says so, the saves it had are kept, and it plays on
# wherever it can.
# usage: Storage.sh BIN [CUTS]

# The disks are real file systems, of a size and a mode that hold for root as well, in a mount namespace of our own.
# Root needs no user namespace for that, and may not make one inside a chroot; nor can it make a chroot's root,
# which is no mount point, private (its own mounts are taken down again at the end).
if [[ ${STORAGE_INSIDE:-} != 1 ]]; then
    [[ $(id -u) == 0 ]] && namespace=(--mount) || namespace=(--map-root-user --mount)
    unshare "${namespace[@]}" true 2>/dev/null || namespace+=(--propagation unchanged)
    STORAGE_INSIDE=1 exec unshare "${namespace[@]}" -- "$0" "$@"
fi
source "$(dirname "$0")/Common.sh"
trap 'umount data 2>/dev/null; kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cuts=${2:-12}

drive() {
    "$bin/corvane-drive" --skip-tutorial --data-dir data "$@"
}

# The part of `state` that the saves decide.
progress() {
    grep -oE '"(wallet|shipyard)":\{[^}]*\}|"quests":\[[^]]*\]' answers | tr -d '\n' || true
}

start='wait 1
until hidden LoadingCurtain 60'
playing="$start
wait 20
state"

mkdir data
mount -t tmpfs -o size=16m tmpfs data
drive --journal journal --seed 1 <<<$'cross-gate\nmonkey 60' >answers 2>errors || fail "the voyage: $(cat errors)"
drive <<<"$start"$'\nstate' >answers 2>errors || fail "the start: $(cat errors)"
before=$(progress)
[[ $before == *second_sea* ]] || fail "no progress to keep: $(cat answers)"

# A full disk: each save that fails says so, with the file and the reason, and the game sails on.
head -c 32m /dev/zero >data/filler 2>/dev/null || true
! drive --seed 2 <<<"$playing" >answers 2>errors || fail 'nothing was said of the full disk'
grep -q 'Could not save .*, its last save is kept: .*data/saves.db: database or disk is full' errors ||
    fail "the full disk was not named: $(cat errors)"
grep -qE '"scene":"(Port|Map_1)","time":2[0-9]\.' answers || fail "the game stopped at the full disk: $(cat answers)"
rm data/filler
[[ -z $(find data -name '*.new') ]] || fail "drafts were left behind: $(find data -name '*.new')"
drive <<<"$start"$'\ncheck-journal journal\nstate' >answers 2>errors || fail "after the full disk: $(cat errors)"
[[ $(progress) == "$before" ]] || fail "the full disk changed the saves: $before became $(progress)"

# A limit on the size of files fails the write that passes it, which must not end the game.
! prlimit --fsize=40000 "$bin/corvane-drive" --skip-tutorial --data-dir data --seed 3 <<<"$playing" >answers \
    2>errors || fail 'nothing was said of the size limit'
grep -q 'Could not save .*, its last save is kept: .*data/saves.db' errors || fail "the limit was not told: $(cat errors)"
grep -qE '"scene":"(Port|Map_1)","time":2[0-9]\.' answers || fail "the game stopped at the limit: $(cat answers)"
drive <<<"$start"$'\ncheck-journal journal\nstate' >answers 2>errors || fail "after the size limit: $(cat errors)"
[[ $(progress) == "$before" ]] || fail "the size limit changed the saves: $before became $(progress)"

# A read-only data folder: the game, which could keep nothing of what the player does, says why it will not start.
cp -a data kept
mount --bind data data
mount -o remount,bind,ro data
refused 'Corvane cannot keep its saves in' drive <<<"$start"
grep -q 'Read-only file system' errors || fail "the read-only folder was not named: $(cat errors)"
umount data
diff -r kept data >/dev/null || fail 'the read-only folder was changed'
rm -rf kept

# A cut store is set aside whole; the game starts without it, and takes back from the cloud what it holds there.
drive <<<"$start"$'\nwait 5' >/dev/null 2>&1 # Every record in the cloud at its latest revision.
cp data/saves.db whole.db
size=$(stat -c %s whole.db)
highest=$(drive <<<stored 2>/dev/null | awk '$2 + 0 > highest { highest = $2 + 0 } END { print highest }')
RANDOM=${3:-$$}
echo "seed $RANDOM"
for ((cut = 1; cut <= cuts; cut++)); do
    length=$((RANDOM * 32768 + RANDOM))
    length=$((100 + length % (size - 100)))
    head -c $length whole.db >data/saves.db
    rm -f data/saves.db-wal data/saves.damaged-*
    drive <<<"$start"$'\nstate' >answers 2>errors || fail "cut at $length of $size bytes: $(cat errors)"
    grep -q "The saves are damaged (.*data/saves.db.*) and were set aside as .*data/saves.damaged-1.db" errors ||
        fail "cut at $length of $size bytes: nothing was said: $(cat errors)"
    cmp -s data/saves.damaged-1.db <(head -c $length whole.db) || fail "cut at $length: the cut store was not kept"
    [[ $(progress) == "$before" ]] || fail "cut at $length: the cloud did not bring back $before, but $(progress)"
done
echo "$cuts cuts of a store of $size bytes"

# A cut store met offline begins a new game, which must not outrank the cloud's copy when the cloud comes back, however
# many more saves it made than the old game.
head -c $((size / 2)) whole.db >data/saves.db
rm -f data/saves.db-wal data/saves.damaged-*
offline=$'service Cloud offline\n'"$start"
for ((pause = 0; pause <= highest; pause++)); do
    offline+=$'\nbackground\nwait 0.5\nforeground\nwait 0.5'
done
drive <<<"$offline"$'\nstate' >answers 2>errors || true
grep -q '"scene":"Port"' answers || fail "the new game offline did not start: $(cat errors)"
[[ $(progress) != "$before" ]] || fail "the cut store was played offline as if whole"
[[ -z $(grep -v -e UNAVAILABLE -e 'set aside' -e RemoteConfig -e 'logged 1 error' errors) ]] || fail "offline: $(cat errors)"
drive <<<"$start"$'\nwait 3\nstate' >answers 2>errors || fail "back online: $(cat errors)"
[[ $(progress) == "$before" ]] || fail "the new game outranked the cloud's: $before became $(progress)"
