# Sourced by the scripts that play real sound on either kind of sound server:
# a private PulseAudio or a private PipeWire (private_pulse.sh,
# private_pipewire.sh), each with one null sink, "nullsink", as the default.
#   private_server_start SERVER DIR  SERVER is pulseaudio or pipewire
#   private_server_stop              stops it; harmless when it never started
#   private_server_rate              the rate the null sink mixes at (Hz)
#   private_server_record OUT.raw COMMAND...
#                                    runs the command while the sink's monitor
#                                    is recorded into OUT.raw: 16-bit mono at
#                                    the sink's rate, so that only the server
#                                    resamples

source "$(dirname "${BASH_SOURCE[0]}")/private_pulse.sh"
source "$(dirname "${BASH_SOURCE[0]}")/private_pipewire.sh"

private_server_start() {
  case $1 in
    # A sink that rewinds mixes a new sound into what it had mixed ahead, and
    # its monitor leaves that part out: the start of a sound. This one never
    # does. PipeWire's never rewinds.
    pulseaudio) private_pulse_start "$2" norewinds=1 && pactl set-default-sink nullsink ;;
    pipewire) private_pipewire_start "$2" ;;
    *)
      echo "no such sound server: $1" >&2
      return 2
      ;;
  esac
}

private_server_stop() {
  if [ -n "${private_server_recorder:-}" ]; then
    kill "$private_server_recorder" 2>/dev/null || true
    private_server_recorder=
  fi
  private_pulse_stop
  private_pipewire_stop
}

private_server_rate() {
  pactl list short sinks | awk '$2 == "nullsink" { for (i = 3; i <= NF; ++i) if ($i ~ /^[0-9]+Hz$/) print $i + 0 }'
}

private_server_record() {
  local out=$1 status=0
  shift
  rm -f "$out"
  parec -d nullsink.monitor --format=s16le --rate="$(private_server_rate)" --channels=1 --latency-msec=20 \
    --raw "$out" &
  private_server_recorder=$!
  # parec needs a moment before it delivers anything.
  for _ in $(seq 100); do
    [ -s "$out" ] && break
    sleep 0.05
  done
  "$@" || status=$?
  # The server plays out what it still holds.
  sleep 0.3
  kill "$private_server_recorder"
  wait "$private_server_recorder" 2>/dev/null || true
  private_server_recorder=
  return "$status"
}
