# Sourced by the scripts that play real sound without a sound card: a private
# PulseAudio server whose only sink, "nullsink", swallows what it is sent.
#   private_pulse_start DIR [SINK_ARGUMENT...]
#                             HOME and XDG_RUNTIME_DIR under DIR, server started and answering;
#                             any further arguments go to module-null-sink (e.g. norewinds=1)
#   private_pulse_stop        stops that server; harmless when it never started

private_pulse_start() {
  local sink="module-null-sink sink_name=nullsink"
  if (($# > 1)); then sink+=" ${*:2}"; fi
  export XDG_RUNTIME_DIR=$1/runtime HOME=$1/home
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
  mkdir -p "$HOME"
  unset PULSE_SERVER
  private_pulse_pid=$XDG_RUNTIME_DIR/pulse/pid
  pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --log-target=file:"$1/pulse.log" \
    -L "$sink" \
    -L 'module-native-protocol-unix auth-anonymous=1' 2>/dev/null
  for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the private PulseAudio server does not answer" >&2
  return 1
}

# Waits until it has ended, so that a new server can start in its place.
private_pulse_stop() {
  local pid
  [ -f "${private_pulse_pid:-}" ] || return 0
  pid=$(cat "$private_pulse_pid")
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 30); do
    [ -e "/proc/$pid" ] && [[ $(cat "/proc/$pid/stat" 2>/dev/null) != *") Z"* ]] || return 0
    sleep 0.1
  done
}
