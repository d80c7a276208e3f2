/*
 * Parses the PEM texts of the machine's roots and adds the certificates to the caller's store.
 */
#include "setup/operations/TrustedRoots.h"

#include "setup/machine/TrustStore.h"

#include <openssl/pem.h>

void AddMachineRoots(X509_STORE* store)
{
    for (const std::string& pem : TrustedRootTexts()) {
        BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
        // One text may hold several certificates, so reading goes on until none is found. The
        // store takes its own reference, which is why ours is freed.
        while (X509* certificate = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
            X509_STORE_add_cert(store, certificate);
            X509_free(certificate);
        }
        BIO_free(bio);
    }
}
