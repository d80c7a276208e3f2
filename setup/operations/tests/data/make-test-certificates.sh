#!/usr/bin/env bash
# Makes the certificates of the signature and TLS tests with the openssl command, in OUT:
#   root.pem            a test root (the tests add it to the machine's trust)
#   acme.pem/.key       "Acme Software", code signing, issued by the root
#   other.pem/.key      "Other Vendor", code signing, issued by the root
#   expired.pem/.key    "Acme Software", code signing, valid only in January 2020
#   stranger.pem/.key   "Acme Software", code signing, issued by a root nobody trusts
#   server.pem/.key     127.0.0.1 and localhost, server authentication, issued by the root
#   make-test-certificates.sh OUT
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"

newkey=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
root_ext=(-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign)

openssl req -x509 "${newkey[@]}" -keyout root.key -out root.pem -subj "/CN=Zentrova Test Root" -days 3650 "${root_ext[@]}" 2>/dev/null
openssl req -x509 "${newkey[@]}" -keyout stranger-root.key -out stranger-root.pem -subj "/CN=Unknown Root" -days 3650 "${root_ext[@]}" 2>/dev/null

printf 'basicConstraints=CA:FALSE\nextendedKeyUsage=codeSigning\n' >codesign.ext
printf 'basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n' >server.ext

# issue NAME SUBJECT CA EXTENSIONS
issue() {
  openssl req -new "${newkey[@]}" -keyout "$1.key" -out "$1.csr" -subj "$2" 2>/dev/null
  openssl x509 -req -in "$1.csr" -CA "$3.pem" -CAkey "$3.key" -CAcreateserial -days 365 -extfile "$4" -out "$1.pem" 2>/dev/null
}
issue acme "/CN=Acme Software" root codesign.ext
issue other "/CN=Other Vendor" root codesign.ext
issue stranger "/CN=Acme Software" stranger-root codesign.ext
issue server "/CN=127.0.0.1" root server.ext

# A certificate of the past needs the ca command, which takes its dates as given.
mkdir -p ca
: >ca/index.txt
echo 01 >ca/serial
cat >ca.cnf <<CNF
[ca]
default_ca = test
[test]
dir = ca
database = ca/index.txt
new_certs_dir = ca
serial = ca/serial
default_md = sha256
policy = anything
unique_subject = no
x509_extensions = codesign
[anything]
commonName = supplied
[codesign]
basicConstraints = CA:FALSE
extendedKeyUsage = codeSigning
CNF
openssl req -new "${newkey[@]}" -keyout expired.key -out expired.csr -subj "/CN=Acme Software" 2>/dev/null
openssl ca -batch -config ca.cnf -cert root.pem -keyfile root.key -in expired.csr -out expired.pem \
  -startdate 20200101000000Z -enddate 20200201000000Z -notext 2>/dev/null
