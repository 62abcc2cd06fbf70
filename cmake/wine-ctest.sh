#!/bin/sh
# ctest starts the Windows programs through this: under Wine, with their
# output in files that are copied to ctest once the program has ended.
#
# The first window of a Wine session starts the session's desktop process,
# which outlives the program that started it and inherits its output. On
# ctest's own pipes that kept ctest waiting for the desktop process to end,
# a minute and more, before it took the test as done.
#
# Now and then, on a loaded machine, Wine fails to start a program at all:
# it ends with a failure status within a few milliseconds and no output,
# before any of the program's code has run. Exactly that is started once
# more, and said so; any other failure is the test's result.
out=$(mktemp) && err=$(mktemp) || exit 125
trap 'rm -f "$out" "$err"' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }

run() {
    started=$(now_ms)
    "$@" >"$out" 2>"$err"
    rc=$?
    took=$(($(now_ms) - started))
}

run "$@"
if [ "$rc" -ne 0 ] && [ "$took" -lt 40 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
    echo "wine-ctest: Wine did not start $1 (status $rc after $took ms, no output); starting it once more" >&2
    run "$@"
fi
cat "$out"
cat "$err" >&2
exit "$rc"
