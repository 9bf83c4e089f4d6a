#!/bin/bash
# A bad --scale ends the program before any window: one line on stderr, exit status 2.
vyk=$1
for bad in 50 301 abc ""; do
    err=$("$vyk" --scale "$bad" 2>&1 >/dev/null)
    status=$?
    [ $status -eq 2 ] || { echo "--scale '$bad': exit status $status"; exit 1; }
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [[ $err == *--scale* ]] ||
        { echo "--scale '$bad': stderr was: $err"; exit 1; }
done
