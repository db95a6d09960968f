#!/usr/bin/env bash
# Signing with a throwaway code-signing certificate made here (a CA and a
# leaf, the key under a password) and a time-stamp server of the test's own
# on this machine: tarv.exe and the sound module in the zip and in the
# installed folder, the installer and the uninstaller it writes all carry a
# signature that osslsigncode verifies against the CA, time-stamped by that
# server; the signed installer still installs. The password shows nowhere in
# the output, and a half configuration stops the build instead of leaving it
# unsigned.
#   signing_test.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/installer_lib.sh"
package=$(cd "$here/../../assets/windows" && pwd)/package.sh

[[ -f $build/Tarv/tarv.exe ]] || e2e_fail "no program folder $build/Tarv: run scripts/windows first"
keys="$E2E_SCRATCH/keys"
mkdir -p "$keys"
password="throwaway-$RANDOM-$RANDOM"
(
    cd "$keys"
    openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 \
        -subj "/CN=Tarv test CA" -addext basicConstraints=critical,CA:TRUE \
        -addext keyUsage=critical,keyCertSign
    openssl req -newkey rsa:2048 -passout "pass:$password" -keyout leaf.key -out leaf.csr \
        -subj "/CN=Tarv-Team test"
    printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
        extendedKeyUsage=codeSigning >leaf.ext
    openssl x509 -req -in leaf.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
        -extfile leaf.ext -out leaf.pem
    cat leaf.pem ca.pem >chain.pem
    openssl req -x509 -newkey rsa:2048 -nodes -keyout tsa.key -out tsa.pem -days 2 \
        -subj "/CN=Tarv test TSA" -addext basicConstraints=critical,CA:FALSE \
        -addext keyUsage=critical,digitalSignature -addext extendedKeyUsage=critical,timeStamping
    echo 01 >serial
    printf '%s\n' '[ tsa ]' 'default_tsa = test' '[ test ]' "serial = $keys/serial" \
        "signer_cert = $keys/tsa.pem" "signer_key = $keys/tsa.key" 'signer_digest = sha256' \
        'default_policy = 1.2.3.4.1' 'digests = sha256' 'ess_cert_id_alg = sha256' >tsa.cnf
) >"$E2E_SCRATCH/openssl.log" 2>&1 || { cat "$E2E_SCRATCH/openssl.log" >&2; e2e_fail "no test certificate"; }

# The time-stamp server, on a port nobody else listens on.
tsa_pid=
for port in $(shuf -i 20000-60000 -n 20); do
    socat "TCP-LISTEN:$port,bind=127.0.0.1,reuseaddr,fork" \
        EXEC:"bash $here/timestamp_reply.sh $keys" 2>"$E2E_SCRATCH/socat.log" &
    tsa_pid=$!
    sleep 0.3
    kill -0 "$tsa_pid" 2>/dev/null && break
    tsa_pid=
done
[[ -n $tsa_pid ]] || e2e_fail "no port for the time-stamp server"
INST_HELPERS+=("$tsa_pid")

verify()
{
    local file=$1 report
    report=$(osslsigncode verify -CAfile "$keys/ca.pem" -TSA-CAfile "$keys/tsa.pem" -in "$file" 2>&1) ||
        { echo "$report" >&2; e2e_fail "the signature of $(basename "$file") does not verify"; }
    grep -q "Subject: /CN=Tarv-Team test" <<<"$report" || e2e_fail "$(basename "$file") is not signed with the test key"
    grep -q "Timestamp Server Signature verification: ok" <<<"$report" ||
        e2e_fail "$(basename "$file") carries no time stamp of the test's server"
}

out="$E2E_SCRATCH/signed"
TARV_SIGN_KEY="$keys/leaf.key" TARV_SIGN_CERT="$keys/chain.pem" TARV_SIGN_PASSWORD="$password" \
    TARV_SIGN_TIMESTAMP_URL="http://127.0.0.1:$port/" bash "$package" --out "$out" "$build" >"$E2E_SCRATCH/package.log" 2>&1 ||
    { cat "$E2E_SCRATCH/package.log" >&2; e2e_fail "the signed build failed"; }
! grep -qF "$password" "$E2E_SCRATCH/package.log" || e2e_fail "the password was printed"
! grep -rqF "$password" "$out" || e2e_fail "the password was written into the packages"
! grep -q '^Unsigned' "$E2E_SCRATCH/package.log" || e2e_fail "the signed build says it is unsigned"

setup=$(compgen -G "$out/Tarv-*-Setup.exe")
zip=$(compgen -G "$out/Tarv-*-windows-x64.zip")
verify "$setup"
unzip -q "$zip" -d "$E2E_SCRATCH/unzipped"
verify "$E2E_SCRATCH/unzipped/Tarv/tarv.exe"
verify "$E2E_SCRATCH/unzipped/Tarv/tarv_audio.dll"

e2e_start_xvfb 1024x768
inst_new_prefix
inst_silent_install "$setup"
instdir=$(inst_unix_path "$(inst_folder LOCALAPPDATA)\\Programs\\Tarv")
for file in uninstall.exe tarv.exe tarv_audio.dll; do
    verify "$instdir/$file"
done

# Without a key: unsigned, in one line; with half a key: no build at all.
unsigned=$(env -u TARV_SIGN_KEY -u TARV_SIGN_CERT bash "$package" --out "$E2E_SCRATCH/unsigned" "$build" 2>&1)
[[ $(grep -c '^Unsigned' <<<"$unsigned") == 1 ]] || e2e_fail "an unsigned build does not say so: $unsigned"
! osslsigncode verify -in "$E2E_SCRATCH/unsigned/$(basename "$setup")" >/dev/null 2>&1 ||
    e2e_fail "the unsigned installer has a signature"
if TARV_SIGN_KEY="$keys/leaf.key" bash "$package" --out "$E2E_SCRATCH/half" "$build" >/dev/null 2>&1; then
    e2e_fail "a key without a certificate gave a build"
fi
e2e_log "every signature verifies; unsigned builds say so"
