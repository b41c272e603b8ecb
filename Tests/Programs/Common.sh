# Sourced by the checks of the two programs, whose first argument is the folder that holds them.
set -euo pipefail
bin=$(readlink -f "$1")
scratch=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch" # The assets must be found from anywhere.

export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# The graphics driver is unloaded before the sanitizer looks for leaks, which makes all it holds look lost.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refused TEXT COMMAND...: the command must fail, and say so with this text.
refused() {
    local text=$1
    shift
    ! "$@" >output 2>errors || fail "'$*' succeeded"
    grep -qF -- "$text" errors || fail "'$*' did not say '$text', but: $(cat errors)"
}
