#!/bin/sh
# ctest starts the Windows programs through this: under Wine, with their
# output in files that are copied to ctest once the program has ended.
#
# The first window of a Wine session starts the session's desktop process,
# which outlives the program that started it and inherits its output. On
# ctest's own pipes that kept ctest waiting for the desktop process to end,
# a minute and more, before it took the test as done.
out=$(mktemp) && err=$(mktemp) || exit 125
trap 'rm -f "$out" "$err"' EXIT
"$@" >"$out" 2>"$err"
rc=$?
cat "$out"
cat "$err" >&2
exit "$rc"
