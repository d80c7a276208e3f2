#pragma once
// The machine's trusted roots (setup/machine/TrustStore.h) as OpenSSL certificates.

#include <openssl/x509.h>

// Adds every trusted root of the machine to `store`.
void AddMachineRoots(X509_STORE* store);
