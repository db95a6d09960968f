# Helpers for the tests of the installer and the zip under Wine. Source it
# from a bash test script; inst_shortcut needs SHORTCUT_TARGET set (the test
# program that reads a shortcut). Each test gets a Wine prefix of its own, as a fresh
# Windows user would; Xvfb, Wine and the scratch files go when the script ends.
#
#   inst_new_prefix                        # sets WINEPREFIX; a fresh prefix
#   inst_unix_path 'C:\...'                # the Unix path of a Windows path
#   inst_folder APPDATA                    # a known folder's Windows path
#   inst_shell_folder Programs             # a shell folder's, as the shell has it
#   inst_silent_install SETUP.exe          # /S, fails unless it ends with 0
#   inst_silent_uninstall                  # the QuietUninstallString, waited for
#   inst_key_value NAME                    # a value of the uninstall key
#   inst_shortcut LINK.lnk                 # "target|arguments|directory"
#   inst_start_game 'C:\...\tarv.exe' DIR  # started in DIR, window awaited
#   list=$(inst_wait_list)                 # the game's highscore list, once written

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../shell/e2e_lib.sh"

UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarv'
# The game's main window.
GAME_WINDOW='^Tarv V1\.0$'

# Processes of the test's own that the clean-up ends.
INST_HELPERS=()

# A German Windows: Wine takes the user's language from the locale's name,
# whether this machine has that locale or not.
german=(env LC_ALL=de_DE.UTF-8)
wine() { "${german[@]}" wine "$@"; }

inst_cleanup()
{
    local status=$?
    # Every step of the clean-up runs, whatever failed.
    set +e
    e2e_stop
    ((${#INST_HELPERS[@]} == 0)) || kill "${INST_HELPERS[@]}" 2>/dev/null
    [[ -z ${WINEPREFIX:-} ]] || wineserver -k >/dev/null 2>&1
    (exit "$status")
    e2e_cleanup
}
trap inst_cleanup EXIT

inst_new_prefix()
{
    # Wine links the user's Desktop and Documents to $HOME, and its menu
    # builder turns shortcuts into the Linux desktop's entries: a home of the
    # test's own, and no menu builder, keep the account's own untouched.
    export HOME="$E2E_SCRATCH/home" XDG_CONFIG_HOME="$E2E_SCRATCH/home/.config" \
        XDG_DATA_HOME="$E2E_SCRATCH/home/.local/share"
    mkdir -p "$HOME"
    export WINEPREFIX="$E2E_SCRATCH/prefix" WINEDEBUG=-all \
        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # The installed game finds every DLL in its own folder, or it is broken:
    # no search path from the test run may help it.
    unset WINEPATH
    wine wineboot --init >/dev/null 2>&1 || e2e_fail "wineboot failed"
    wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1 ||
        e2e_fail "cannot make the prefix Windows 10"
    wineserver -w
}

inst_unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }

# The path a Windows program is given for a folder such as APPDATA or LOCALAPPDATA.
inst_folder() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }

# Where the shell keeps the Start menu's programs, the desktop and the like.
inst_shell_folder()
{
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders' /v "$1" \
        2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print }'
}

inst_silent_install()
{
    local setup=$1 status=0
    wine "$setup" /S >/dev/null 2>&1 || status=$?
    ((status == 0)) || e2e_fail "$(basename "$setup") /S ended with $status"
}

# Runs the key's QuietUninstallString. The uninstaller hands over to a copy of
# itself and returns at once: wait until the key is gone and Wine is idle.
inst_silent_uninstall()
{
    local command waited=0
    command=$(inst_key_value QuietUninstallString)
    [[ $command =~ ^\"(.*)\"\ /S$ ]] || e2e_fail "QuietUninstallString is '$command'"
    wine "${BASH_REMATCH[1]}" /S >/dev/null 2>&1 || e2e_fail "the uninstaller failed to start"
    while wine reg query "$UNINSTALL_KEY" >/dev/null 2>&1; do
        ((waited++ < 300)) || e2e_fail "the uninstall key is still there after 30 s"
        sleep 0.1
    done
    timeout 30 wineserver -w || e2e_fail "Wine still busy 30 s after the uninstall"
}

inst_key_value()
{
    wine reg query "$UNINSTALL_KEY" /v "$1" 2>/dev/null | tr -d '\r' |
        awk -v name="$1" '$1 == name { sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]+/, ""); print; found = 1 }
                          END { exit !found }' || e2e_fail "the uninstall key has no value $1"
}

inst_shortcut()
{
    local link=$1 lines
    [[ -f $(inst_unix_path "$link") ]] || e2e_fail "no shortcut $link"
    lines=$(wine "${SHORTCUT_TARGET:?}" "$link" 2>&1 | tr -d '\r') || e2e_fail "cannot read $link: $lines"
    paste -sd '|' <<<"$lines"
}

# Starts a Windows program the way the shell would and waits for the game's
# window (seconds, default 60: the first start of Qt in a prefix is slow).
inst_start_game()
{
    local program=$1 directory=$2
    E2E_WORKDIR=$(inst_unix_path "$directory")
    e2e_start "${german[@]}" wine "$program"
    e2e_wait_window "$GAME_WINDOW" "${3:-60}" >/dev/null
}

# Waits until the game has written its highscore list (five records) into
# %APPDATA%\Tarv and prints the list's Unix path.
inst_wait_list()
{
    local list waited=0
    list=$(inst_unix_path "$(inst_folder APPDATA)\\Tarv\\Highscore.arv")
    until [[ -f $list && $(stat -c %s "$list") == 1300 ]]; do
        ((waited++ < 100)) || e2e_fail "no highscore list of five records in %APPDATA%\\Tarv"
        sleep 0.1
    done
    echo "$list"
}
