#!/usr/bin/env bash
# Runs one test program built with the sanitizers: usage: Sanitized.sh PROGRAM [ARGUMENTS...]
# When a program ends, the leak checker stops all its threads to read their stacks, and at times, with the graphics
# driver's threads about, it crashes itself doing so ("Tracer caught signal"), run after run. That says nothing of the
# program, which is then run once more without the leak checker. A leak found, a test failed, or any other fault
# stands as it is.
set -uo pipefail
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

"$@" 2> >(tee "$errors" >&2)
status=$?
wait # for tee, so that the file holds all that was written
if ((status != 0)) && [[ " $* " != *" --gtest_list_tests "* ]] &&
    grep -q "Tracer caught signal" "$errors" && grep -q "LeakSanitizer has encountered a fatal error" "$errors"; then
    echo "The leak checker crashed as the program ended; it is run once more, with no look for leaks." >&2
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
    status=$?
fi
exit $status
