#!/usr/bin/env bash
# Signs a Windows program in place with the maintainer's code-signing key,
# when one is configured in the environment:
#   TARV_SIGN_KEY            the private key file (PEM or DER)
#   TARV_SIGN_CERT           the certificate file (PEM or DER), the chain after it
#   TARV_SIGN_PASSWORD       the key's password, if it has one
#   TARV_SIGN_TIMESTAMP_URL  an RFC 3161 timestamp server, if wanted
# The password goes to osslsigncode through a pipe, never on a command line.
#   sign.sh --check   prints "on" when a key is configured, else one line saying
#                     the build is unsigned; fails on half a configuration
#   sign.sh FILE [NAME]  signs FILE, which the report calls NAME
set -euo pipefail

key=${TARV_SIGN_KEY:-}
cert=${TARV_SIGN_CERT:-}
if [ -z "$key" ] && [ -z "$cert" ]; then
  if [ "${1:-}" = --check ]; then
    echo "Unsigned: no code-signing key is configured (TARV_SIGN_KEY, TARV_SIGN_CERT)."
    exit 0
  fi
  echo "sign.sh: no code-signing key is configured" >&2
  exit 1
fi
for setting in TARV_SIGN_KEY TARV_SIGN_CERT; do
  if [ ! -r "${!setting}" ] || [ ! -f "${!setting}" ]; then
    echo "sign.sh: $setting names no readable file: '${!setting}'" >&2
    exit 1
  fi
done
if [ "${1:-}" = --check ]; then
  echo on
  exit 0
fi

file=$1
options=(sign -h sha256 -n Tarv -certs "$cert" -key "$key")
[ -z "${TARV_SIGN_TIMESTAMP_URL:-}" ] || options+=(-ts "$TARV_SIGN_TIMESTAMP_URL")
if [ -n "${TARV_SIGN_PASSWORD:-}" ]; then
  options+=(-readpass -)
fi
rm -f "$file.signed"
# osslsigncode reports success on standard output; its errors are kept.
printf '%s' "${TARV_SIGN_PASSWORD:-}" |
  osslsigncode "${options[@]}" -in "$file" -out "$file.signed" >/dev/null
mv "$file.signed" "$file"
echo "Signed: ${2:-$(basename "$file")}"
