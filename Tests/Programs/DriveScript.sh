#!/usr/bin/env bash
# The driver answers without a display, draws at the size asked for, and names a line that fails.
source "$(dirname "$0")/Common.sh"

printf 'wait 1\nshot pictures/first.png\nstate\nrestart\nwait 1\nshot pictures/second.png\n' >script
"$bin/corvane-drive" --size 900x400 script >answers
grep -q '"time":1.0,"errors":0' answers || fail "answered: $(cat answers)"
read -r width height < <(od -An -tu4 --endian=big -j16 -N8 pictures/first.png)
[[ $width == 300 && $height == 400 ]] || fail "the picture is $width x $height"

refused 'line 2: tap Kraken' "$bin/corvane-drive" <<<$'wait 1\ntap Kraken\nstate'
[[ $(cat output) == ok ]] || fail "went on after the failure: $(cat output)"
