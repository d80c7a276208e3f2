/*
 * Verifies the signatures attached to a file with OpenSSL and offers the answers as functions and
 * as a script command. A file is read whole and split into its content and its signature entries,
 * and each entry is checked against the same content and one shared store of root certificates.
 * The first entry that fails ends the check; otherwise the result is a list with one signer name
 * per entry. VerifyFileTrust needs only that such a list exists, while the functions that deal
 * with a signer's name also demand that it has exactly one element.
 */
#include "setup/operations/CodeSignature.h"

#include "setup/engine/CommandRegistry.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/SignedFile.h"
#include "setup/operations/TrustedRoots.h"

#include <openssl/evp.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The free function is a template argument, so the deleter holds no state and must match void(T*).
// BIO_free_all fits that form; BIO_free returns an int and would not.
template <typename T, void (*Free)(T*)>
struct OpenSslDeleter {
    void operator()(T* object) const { Free(object); }
};
using BioPointer = std::unique_ptr<BIO, OpenSslDeleter<BIO, BIO_free_all>>;
using Pkcs7Pointer = std::unique_ptr<PKCS7, OpenSslDeleter<PKCS7, PKCS7_free>>;
using StorePointer = std::unique_ptr<X509_STORE, OpenSslDeleter<X509_STORE, X509_STORE_free>>;
using StoreContextPointer = std::unique_ptr<X509_STORE_CTX, OpenSslDeleter<X509_STORE_CTX, X509_STORE_CTX_free>>;

// Frees the stack but not the certificates in it: PKCS7_get0_signers lends them out and the
// message still owns them. Freeing them here as well would release them twice.
void freeCertificateStack(STACK_OF(X509) * stack)
{
    sk_X509_free(stack);
}
using SignerStackPointer = std::unique_ptr<STACK_OF(X509), OpenSslDeleter<STACK_OF(X509), freeCertificateStack>>;

StorePointer trustedRoots()
{
    StorePointer store(X509_STORE_new());
    AddMachineRoots(store.get());
    return store;
}

bool maySignCode(X509* certificate)
{
    // Both tests are needed: for a certificate without the extended key usage extension OpenSSL
    // reports all usage bits as set, so the second test alone would accept it.
    return (X509_get_extension_flags(certificate) & EXFLAG_XKUSAGE) != 0 && (X509_get_extended_key_usage(certificate) & XKU_CODE_SIGN) != 0;
}

std::string subjectName(X509* certificate)
{
    const X509_NAME* subject = X509_get_subject_name(certificate);
    // The first of these names that is present and converts to UTF-8 wins, so a subject with only
    // an organization name still yields a name. With none of the three the result is "".
    for (const int nid : {NID_commonName, NID_organizationalUnitName, NID_organizationName}) {
        const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
        if (index < 0)
            continue;
        unsigned char* utf8 = nullptr;
        const int length = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
        if (length < 0)
            continue;
        // The length comes from OpenSSL, so the text is copied by length and not up to a
        // terminator. The buffer belongs to OpenSSL's allocator and has to go back through
        // OPENSSL_free once copied.
        std::string name(reinterpret_cast<const char*>(utf8), static_cast<std::size_t>(length));
        OPENSSL_free(utf8);
        return name;
    }
    return {};
}

bool namesDigest(const X509_ALGOR* algorithm)
{
    return algorithm && EVP_get_digestbyobj(algorithm->algorithm) != nullptr;
}

// Every digest algorithm of the signed data and of its signers is a digest: PKCS7_verify
// leaks memory on one that is not (an HMAC).
bool digestsAreDigests(PKCS7* message)
{
    const STACK_OF(X509_ALGOR)* digests = message->d.sign->md_algs;
    // The count of a null stack is -1, so a missing algorithm list just skips the loop.
    for (int i = 0; i < sk_X509_ALGOR_num(digests); ++i) {
        if (!namesDigest(sk_X509_ALGOR_value(digests, i)))
            return false;
    }
    STACK_OF(PKCS7_SIGNER_INFO)* signers = PKCS7_get_signer_info(message);
    if (!signers)
        return false;
    for (int i = 0; i < sk_PKCS7_SIGNER_INFO_num(signers); ++i) {
        if (!namesDigest(sk_PKCS7_SIGNER_INFO_value(signers, i)->digest_alg))
            return false;
    }
    return true;
}

// The signer's name when the entry is a valid signature of the content by one trusted signer.
std::optional<std::string> trustedSigner(std::string_view content, std::string_view entry, X509_STORE* roots)
{
    // The memory BIO below takes its length as an int, so larger content cannot be passed on.
    if (content.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    // d2i_PKCS7 moves the pointer it is given past what it parsed, hence a separate variable.
    const auto* der = reinterpret_cast<const unsigned char*>(entry.data());
    Pkcs7Pointer message(d2i_PKCS7(nullptr, &der, static_cast<long>(entry.size())));
    // The order matters: digestsAreDigests reads the signed-data member of a union, which is valid
    // only once the type is known to be signed. The signature must be detached, as the content to
    // check is supplied from outside the message.
    if (!message || PKCS7_type_is_signed(message.get()) == 0 || PKCS7_get_detached(message.get()) == 0 || !digestsAreDigests(message.get()))
        return std::nullopt;
    BioPointer data(BIO_new_mem_buf(content.data(), static_cast<int>(content.size())));
    // PKCS7_NOVERIFY leaves out the certificate chain, so success here proves only that the
    // signature fits the content. The library's own chain check would apply the S/MIME signing
    // purpose, so the chain is built separately below.
    if (PKCS7_verify(message.get(), nullptr, roots, data.get(), nullptr, PKCS7_BINARY | PKCS7_NOVERIFY) != 1)
        return std::nullopt;
    SignerStackPointer signers(PKCS7_get0_signers(message.get(), nullptr, 0));
    if (!signers || sk_X509_num(signers.get()) != 1)
        return std::nullopt;
    X509* signer = sk_X509_value(signers.get(), 0);
    StoreContextPointer chain(X509_STORE_CTX_new());
    // The certificates carried in the message serve only as untrusted links between the signer and
    // a root; the roots themselves come from the store.
    if (X509_STORE_CTX_init(chain.get(), roots, signer, message->d.sign->cert) != 1)
        return std::nullopt;
    // The chain check is told to accept any purpose; maySignCode then tests the purpose on the
    // signer's own certificate.
    X509_STORE_CTX_set_purpose(chain.get(), X509_PURPOSE_ANY);
    if (X509_verify_cert(chain.get()) != 1 || !maySignCode(signer))
        return std::nullopt;
    return subjectName(signer);
}

// The names of the trusted signers of every entry; nullopt when the bytes are not signed or
// any entry fails.
std::optional<std::vector<std::string>> trustedSigners(const SignedFileParts& parts)
{
    const StorePointer roots = trustedRoots();
    std::vector<std::string> names;
    for (const std::string_view entry : parts.entries) {
        std::optional<std::string> name = trustedSigner(parts.content, entry, roots.get());
        if (!name)
            return std::nullopt;
        // Names are not merged: two valid entries by the same signer give two elements, and the
        // functions that want a sole signer then refuse the file.
        names.push_back(std::move(*name));
    }
    return names;
}

std::optional<std::vector<std::string>> trustedSigners(std::string_view path)
{
    const std::optional<std::string> bytes = ReadFileContents(path);
    if (!bytes)
        return std::nullopt;
    const std::optional<SignedFileParts> parts = SplitSignedFile(*bytes);
    return parts ? trustedSigners(*parts) : std::nullopt;
}

std::optional<std::string> soleTrustedSigner(std::string_view path)
{
    const std::optional<std::vector<std::string>> names = trustedSigners(path);
    if (!names || names->size() != 1)
        return std::nullopt;
    return names->front();
}

void verifyCodeSignature(const StatementCall& call)
{
    const std::string path = ExpandPathVariables(call.param(1));
    const std::string expected = ExpandVariables(call.param(2));
    std::string result;
    // With "?" the result stays "" when the file is not trusted or has more than one entry,
    // because GetSignerName writes to its argument only on success.
    if (expected == "?") {
        if (VerifyFileTrust(path))
            GetSignerName(path, result);
    } else if (expected.empty()) {
        result = VerifyFileTrust(path) ? "TRUE" : "FALSE";
    } else {
        result = VerifyFileTrust(path) && IsSignedBy(path, expected) ? "TRUE" : "FALSE";
    }
    SetVariable(WithoutEnclosingDollars(call.param(3)), result, call.command());
}

}

bool VerifyFileTrust(std::string_view path)
{
    return trustedSigners(path).has_value();
}

bool IsSignedBy(std::string_view path, std::string_view signer)
{
    const std::optional<std::string> name = soleTrustedSigner(path);
    return name && *name == signer;
}

bool GetSignerName(std::string_view path, std::string& signer)
{
    const std::optional<std::string> name = soleTrustedSigner(path);
    if (!name)
        return false;
    signer = *name;
    return true;
}

std::optional<std::string> ContentSignedBy(std::string_view path, std::string_view signer)
{
    const std::optional<std::string> bytes = ReadFileContents(path);
    if (!bytes)
        return std::nullopt;
    const std::optional<SignedFileParts> parts = SplitSignedFile(*bytes);
    if (!parts)
        return std::nullopt;
    // The parts already in memory are checked, instead of calling IsSignedBy, which would read the
    // file a second time and could see other bytes.
    const std::optional<std::vector<std::string>> names = trustedSigners(*parts);
    if (!names || names->size() != 1 || names->front() != signer)
        return std::nullopt;
    // A copy is returned, so the caller does not depend on the file's bytes held in this function.
    return std::string(parts->content);
}

void RegisterCodeSignatureCommand(CommandRegistry& commands)
{
    commands.add("Verify Code Signature", verifyCodeSignature);
}
