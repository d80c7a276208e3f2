/*
 * Generates random GUID texts and repacks a GUID text into its packed digit order. One table of
 * group lengths drives both the format check and the repacking, which slices at fixed positions
 * and so depends on the check having passed.
 */
#include "setup/base/Guid.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>
#include <sys/random.h>

namespace {

constexpr std::array<std::size_t, 5> GroupLengths = {8, 4, 4, 4, 12};

std::array<std::uint8_t, 16> randomBytes()
{
    std::array<std::uint8_t, 16> bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // `getrandom` may deliver fewer bytes than asked for, so each turn requests just the rest.
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0)
            throw std::runtime_error("the system's random source failed");
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

bool isGuidText(std::string_view text)
{
    // 38 is 32 digits, 4 hyphens and 2 braces; with the size settled, the indexing below stays in
    // range.
    if (text.size() != 38 || text.front() != '{' || text.back() != '}')
        return false;
    std::size_t at = 1;
    for (std::size_t group = 0; group < GroupLengths.size(); ++group) {
        for (std::size_t k = 0; k < GroupLengths[group]; ++k, ++at) {
            if (!std::isxdigit(static_cast<unsigned char>(text[at])))
                return false;
        }
        // `at++` steps over the hyphen; the last group has none after it.
        if (group + 1 < GroupLengths.size() && text[at++] != '-')
            return false;
    }
    return true;
}

}

std::string NewGuidString()
{
    std::array<std::uint8_t, 16> bytes = randomBytes();
    // The high digit of byte 6 becomes the version, 4, so 0xF7 turns into 0x47; the top two bits
    // of byte 8 become binary 10, so its first digit is 8, 9, A or B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0F];
    }
    return text + "}";
}

std::string NewGuidText()
{
    return NewGuidString();
}

std::string CompressGuid(std::string_view guid)
{
    if (!isGuidText(guid))
        return {};
    std::string packed;
    std::size_t at = 1;
    for (std::size_t group = 0; group < GroupLengths.size(); ++group) {
        const std::string_view digits = guid.substr(at, GroupLengths[group]);
        // A first group 12345678 becomes 87654321, while a fourth group ABCD becomes BADC.
        if (group < 3) {
            packed.append(digits.rbegin(), digits.rend());
        } else {
            for (std::size_t k = 0; k < digits.size(); k += 2) {
                packed += digits[k + 1];
                packed += digits[k];
            }
        }
        at += GroupLengths[group] + 1;
    }
    for (char& c : packed)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return packed;
}
