# The end-to-end tests' Windows side, sourced: a virtual X screen, a private
# PulseAudio server behind Wine's sound driver and a Wine prefix of the test's
# own, all stopped on every exit. Wine's lines on standard error are only the
# loader's and what the program sends to a debugger.
#   wine_e2e_start TOOL...    the tools the test needs besides Wine
source "$(dirname "${BASH_SOURCE[0]}")/../shell/e2e_lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../shell/board_shots.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../ui/private_sound_server.sh"

# On a failure, what the game and Wine said besides the loader's lines.
wine_program_said() { grep -avE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" 2>/dev/null | tail -n 20 >&2 || true; }

wine_e2e_start()
{
    local tool
    for tool in wine wineserver xdotool "$@"; do
        command -v "$tool" >/dev/null || e2e_fail "$tool is missing (scripts/setup --tests --windows installs it)"
    done
    private_server_start pulseaudio "$E2E_SCRATCH/sound" || e2e_fail "no private PulseAudio server"
    # Only the program's folder and Wine itself: nothing found through the test run's path.
    unset WINEPATH
    export WINEPREFIX=$E2E_SCRATCH/wine WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEDEBUG=-all,+loaddll,+debugstr
    # Without errexit: (exit $status) would end the trap before the clean-up.
    trap 'status=$?; set +e; ((status == 0)) || wine_program_said; e2e_stop; wineserver -k 2>/dev/null
          wineserver -w 2>/dev/null; private_server_stop; (exit $status); e2e_cleanup' EXIT
    # The prefix is made with the screen up: made before it, the first program
    # waited 10 s for Wine's RPC service, or for ever when it came right after
    # the server.
    e2e_start_xvfb 1024x768
    mkdir -p "$WINEPREFIX"
    wineserver -p
    WINEDEBUG=-all wine wineboot --init </dev/null >/dev/null 2>&1
}

# Starts PROGRAM.exe not from its own folder: the game finds its files there itself.
wine_e2e_run()
{
    e2e_new_workdir
    (cd "$E2E_WORKDIR" && exec wine "$1") >"$E2E_SCRATCH/program.out" 2>"$E2E_SCRATCH/program.err" &
    E2E_PID=$!
}

# Keys to the window with the focus, as a player types them.
keys() { xdotool key --delay 150 "$@"; sleep 0.7; }

# The player's highscore list, as a path on this machine.
wine_highscore_list()
{
    local appdata
    appdata=$(WINEDEBUG=-all wine cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
    WINEDEBUG=-all winepath -u "$appdata\\Tarv\\Highscore.arv" 2>/dev/null
}

# Spiel, Beenden, Ja: the program ends with status 0, and standard error holds
# nothing but Wine's loader lines.
wine_quit()
{
    keys alt+s b
    local box
    box=$(e2e_wait_window '^Bestätigen$' 20)
    e2e_screenshot "$1"
    e2e_key "$box" j
    e2e_wait_exit 30
    [[ $E2E_STATUS == 0 ]] || { cat "$E2E_SCRATCH/program.err" >&2; e2e_fail "exit status $E2E_STATUS"; }
    if grep -avE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" | grep -q .; then
        grep -avE '^[0-9a-f]+:trace:loaddll:' "$E2E_SCRATCH/program.err" >&2
        e2e_fail "the game wrote on standard error"
    fi
}
