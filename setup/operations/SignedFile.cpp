/*
 * Takes a signed file apart from its end: the footer gives the entry count and length, which mark
 * where the content stops, and the entries are then walked from the front. Only the layout is
 * checked here, not the signatures.
 */
#include "setup/operations/SignedFile.h"

#include <cstdint>

namespace {

constexpr std::string_view SignatureMagic = "ZUBSIGN1";
constexpr std::size_t FooterSize = 8 + SignatureMagic.size();

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}

std::optional<SignedFileParts> SplitSignedFile(std::string_view bytes)
{
    if (bytes.size() < FooterSize || bytes.substr(bytes.size() - SignatureMagic.size()) != SignatureMagic)
        return std::nullopt;
    const std::size_t footer = bytes.size() - FooterSize;
    const std::uint32_t count = littleEndian32(bytes, footer);
    const std::uint32_t length = littleEndian32(bytes, footer + 4);
    if (count == 0 || length > footer)
        return std::nullopt;
    SignedFileParts parts{bytes.substr(0, footer - length), {}};
    std::string_view entries = bytes.substr(footer - length, length);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (entries.size() < 4)
            return std::nullopt;
        const std::uint32_t size = littleEndian32(entries, 0);
        // Compared by subtraction after the check for 4 bytes, so a huge size cannot wrap around.
        if (size > entries.size() - 4)
            return std::nullopt;
        parts.entries.push_back(entries.substr(4, size));
        entries.remove_prefix(4 + size);
    }
    // Count and length must agree: one entry of 10 bytes needs a length of 14, and leftover bytes
    // reject the file.
    if (!entries.empty())
        return std::nullopt;
    return parts;
}
