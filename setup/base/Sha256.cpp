/*
 * Hashes bytes with OpenSSL and returns the digest as lower-case hex, 64 digits for SHA-256 and 32
 * for MD5. Both functions share one helper, which raises if the library cannot compute the digest.
 */
#include "setup/base/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace {

std::string digestHex(std::string_view bytes, const EVP_MD* algorithm, const char* name)
{
    // Sized for the largest digest OpenSSL supports; `length` receives the number of bytes really
    // written.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, algorithm, nullptr) != 1)
        throw std::runtime_error(std::string(name) + " is not available");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += Digits[digest[i] >> 4];
        hex += Digits[digest[i] & 0xF];
    }
    return hex;
}

}

std::string Sha256Hex(std::string_view bytes)
{
    return digestHex(bytes, EVP_sha256(), "SHA-256");
}

std::string Md5Hex(std::string_view bytes)
{
    return digestHex(bytes, EVP_md5(), "MD5");
}
