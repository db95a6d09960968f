#!/usr/bin/env bash
# A desktop entry is valid and starts the command it is meant to start; its
# action starts it with the colour symbols on.
#   desktop_entry_test.sh ENTRY EXEC
set -euo pipefail
entry=$1
expected=$2
desktop-file-validate "$entry"

# The value of KEY in the group [GROUP].
value()
{
    awk -v group="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$entry"
}

check()
{
    local group=$1 key=$2 want=$3 got
    got=$(value "$group" "$key")
    [ "$got" = "$want" ] || { echo "$entry: [$group] $key=$got, expected $want"; exit 1; }
}

check "Desktop Entry" Exec "$expected"
check "Desktop Entry" Actions "farbsymbole;"
check "Desktop Action farbsymbole" Exec "$expected --farbsymbole"
check "Desktop Action farbsymbole" "Name[de]" "Mit Farbsymbolen spielen"
