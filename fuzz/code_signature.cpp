// A signed file of the machine checked as "Verify Code Signature" checks it, against one
// trusted root (the seed is signed by a code-signing certificate it issued): a file with a
// trusted signer is trusted, and the content handed out for that signer is the file's own.

#include "fuzz/FuzzMachine.h"
#include "fuzz/FuzzSupport.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/TrustStore.h"
#include "setup/operations/CodeSignature.h"
#include "setup/operations/SignedFile.h"

#include <fstream>

namespace {

constexpr const char* SignatureTestRoot =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBnzCCAUWgAwIBAgIUEwCbz0+bNK1c51iJfDw5cAnD+AEwCgYIKoZIzj0EAwIw\n"
    "HTEbMBkGA1UEAwwSWmVudHJvdmEgVGVzdCBSb290MB4XDTI2MTIyODA3MzgwMVoX\n"
    "DTM2MTIyNTA3MzgwMVowHTEbMBkGA1UEAwwSWmVudHJvdmEgVGVzdCBSb290MFkw\n"
    "EwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAE4P31ec5rRD0K15NZWYQmpGWtX5R4lxkd\n"
    "MxgYIE0tHxDgOUDSupS7YW7TZ2RxRO0d1U/k9dZCk6FkkgubfQumy6NjMGEwHQYD\n"
    "VR0OBBYEFKWUfXKrQeCtlaBJqhJ1zO1lgcJRMB8GA1UdIwQYMBaAFKWUfXKrQeCt\n"
    "laBJqhJ1zO1lgcJRMA8GA1UdEwEB/wQFMAMBAf8wDgYDVR0PAQH/BAQDAgEGMAoG\n"
    "CCqGSM49BAMCA0gAMEUCIQDw7tgryXu9WnU3swxkpvgNO+VzLJGON//37BnLg3Ts\n"
    "HQIgMmQNGXZESXzWiwqtqLoDL4Rrr7ARkqr2d0/E216pKlc=\n"
    "-----END CERTIFICATE-----\n";

void trustSignatureTestRoot()
{
    static const bool trusted = [] {
        const std::filesystem::path pem = OpenFuzzMachine() / "root.pem";
        std::ofstream(pem) << SignatureTestRoot;
        return AddTrustedRoot(pem);
    }();
    FUZZ_CHECK(trusted);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    trustSignatureTestRoot();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = "C:\\signed.7zip";
    FUZZ_CHECK(WriteFileContents(path, bytes));
    const bool trusted = VerifyFileTrust(path);
    FUZZ_CHECK(!trusted || SplitSignedFile(bytes));
    std::string signer;
    if (!GetSignerName(path, signer))
        return 0;
    FUZZ_CHECK(trusted && IsSignedBy(path, signer));
    const std::optional<std::string> content = ContentSignedBy(path, signer);
    FUZZ_CHECK(content && *content == SplitSignedFile(bytes)->content);
    return 0;
}
