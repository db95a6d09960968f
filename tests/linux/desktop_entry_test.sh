#!/usr/bin/env bash
# A desktop entry is valid and starts the command it is meant to start.
#   desktop_entry_test.sh ENTRY EXEC
set -euo pipefail
entry=$1
expected=$2
desktop-file-validate "$entry"
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=$expected" ] || { echo "$entry: $exec_line, expected Exec=$expected"; exit 1; }
