# Sourced by the scripts that play real sound without a sound card: a private
# PipeWire, the players' sound server, with its own session bus; PulseAudio
# clients reach it through pipewire-pulse. Its only sink, "nullsink", is the
# default and swallows what it is sent.
#   private_pipewire_start DIR  HOME and XDG_RUNTIME_DIR under DIR, server
#                               started and answering, the null sink the default
#   private_pipewire_stop       stops every process it started; harmless when
#                               it never started

private_pipewire_start() {
  export XDG_RUNTIME_DIR=$1/runtime HOME=$1/home
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  # pipewire-pulse looks for this folder and makes it if missing; a pactl
  # that asks meanwhile makes it too, and pipewire-pulse then fails to start
  # ("File exists"). Made first, there is nothing to race for.
  mkdir -m 0700 "$XDG_RUNTIME_DIR/pulse"
  mkdir -p "$HOME"
  unset PULSE_SERVER PIPEWIRE_REMOTE
  private_pipewire_pids=()
  local log=$1/pipewire.log address bus pid
  # wireplumber finds its devices and stores its state over a session bus.
  address=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>>"$log" |
    tr '\n' ' ') || {
    echo "the private session bus does not start" >&2
    return 1
  }
  read -r bus pid <<<"$address"
  private_pipewire_pids+=("$pid")
  # The bus, and a configuration and state of their own (never the machine's
  # or a user's), for the server's processes only: the programs under test
  # see the environment they had.
  local server_env=(env DBUS_SESSION_BUS_ADDRESS="$bus" XDG_CONFIG_HOME="$HOME/.config"
    XDG_STATE_HOME="$HOME/.local/state")
  "${server_env[@]}" pipewire >>"$log" 2>&1 &
  private_pipewire_pids+=($!)
  # A loaded machine (a whole suite at once) has taken over 5 s to start it.
  for _ in $(seq 200); do
    [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break
    sleep 0.1
  done
  "${server_env[@]}" wireplumber >>"$log" 2>&1 &
  private_pipewire_pids+=($!)
  "${server_env[@]}" pipewire-pulse >>"$log" 2>&1 &
  private_pipewire_pids+=($!)
  # Right after start, pipewire-pulse now and then refuses the module ("Not
  # supported") and wireplumber applies the default a moment later.
  for _ in $(seq 200); do
    if pactl info >/dev/null 2>&1; then
      pactl list short modules | grep -q module-null-sink ||
        pactl load-module module-null-sink sink_name=nullsink >/dev/null 2>&1 || true
      pactl set-default-sink nullsink 2>/dev/null || true
      [ "$(pactl get-default-sink 2>/dev/null)" = nullsink ] && return 0
    fi
    sleep 0.1
  done
  echo "the private PipeWire does not answer with its null sink as the default; its log ends:" >&2
  tail -n 20 "$log" >&2
  return 1
}

# A process that has ended but is not yet reaped counts as ended.
private_pipewire_running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  [[ ${stat##*) } != Z* ]]
}

# Each one gets 3 s to end, then is killed.
private_pipewire_stop() {
  local pid
  for pid in "${private_pipewire_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${private_pipewire_pids[@]}"; do
    for _ in $(seq 30); do
      private_pipewire_running "$pid" || break
      sleep 0.1
    done
    ! private_pipewire_running "$pid" || kill -9 "$pid" 2>/dev/null || true
  done
  private_pipewire_pids=()
}
