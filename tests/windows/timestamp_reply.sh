#!/usr/bin/env bash
# Answers one HTTP request on standard input, an RFC 3161 time-stamp query,
# with the reply of the test's own time-stamp authority (openssl ts), as a
# public time-stamp server would. socat runs it once per connection.
#   timestamp_reply.sh TSA_DIR    (holds tsa.cnf, the key and certificate)
set -euo pipefail
dir=$1
length=0
while IFS= read -r line; do
  line=${line%$'\r'}
  [[ -n $line ]] || break
  if [[ ${line,,} =~ ^content-length:\ *([0-9]+)$ ]]; then length=${BASH_REMATCH[1]}; fi
done
query=$(mktemp "$dir/query.XXXXXX")
reply=$(mktemp "$dir/reply.XXXXXX")
head -c "$length" >"$query"
openssl ts -reply -config "$dir/tsa.cnf" -queryfile "$query" -out "$reply" 2>>"$dir/tsa.log"
printf 'HTTP/1.0 200 OK\r\nContent-Type: application/timestamp-reply\r\nContent-Length: %s\r\n\r\n' \
  "$(stat -c %s "$reply")"
cat "$reply"
