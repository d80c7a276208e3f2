/*
 * Parses the headers of a PE image held in memory and answers questions about its directories,
 * sections and exported names. The constructor checks the headers once and stores where the tables
 * lie; the queries then go back to the bytes through a bounds-checked read. Export lookup chains
 * them: directory index to RVA, RVA to file offset, then a walk along the name table.
 */
#include "setup/operations/PeImage.h"

#include <algorithm>

namespace {

// The bytes 'P', 'E', 0, 0 as read() assembles them, lowest byte first.
constexpr std::uint32_t PeSignature = 0x00004550;
constexpr std::uint32_t ExportDirectory = 0;
// Export names longer than this are no names a registration looks for.
constexpr std::uint64_t LongestExportName = 512;

}

// Keeps a view, not a copy, so the bytes must outlive the object. Members are stored only after
// the last check; an image refused earlier keeps zero counts, and the queries then find no
// directory and no section.
PeImage::PeImage(std::string_view bytes) : bytes_(bytes)
{
    // 64 bytes is the whole MZ header, which includes the four-byte PE offset at 0x3C.
    if (bytes_.size() < 64 || bytes_.substr(0, 2) != "MZ")
        return;
    const auto peOffset = read(0x3C, 4);
    if (!peOffset || *peOffset == 0 || read(*peOffset, 4) != PeSignature)
        return;
    const std::uint64_t coff = *peOffset + 4ULL;
    const auto machine = read(coff, 2);
    const auto sections = read(coff + 2, 2);
    const auto optionalSize = read(coff + 16, 2);
    const auto characteristics = read(coff + 18, 2);
    const std::uint64_t optional = coff + 20;
    const auto magic = read(optional, 2);
    if (!machine || !sections || !optionalSize || !characteristics || !magic || (*magic != 0x10B && *magic != 0x20B))
        return;
    // PE32+ (magic 0x20B) widens some optional header fields to eight bytes, which moves the
    // directory count from 92 to 108 and the directories from 96 to 112.
    const bool plus = *magic == 0x20B;
    const auto count = read(optional + (plus ? 108 : 92), 4);
    if (!count)
        return;
    machine_ = static_cast<std::uint16_t>(*machine);
    characteristics_ = static_cast<std::uint16_t>(*characteristics);
    directories_ = optional + (plus ? 112 : 96);
    directoryCount_ = *count;
    // The section table follows the optional header at its declared size, not at the end of the
    // directories.
    sectionTable_ = optional + *optionalSize;
    sectionCount_ = *sections;
    valid_ = true;
}

std::optional<std::uint32_t> PeImage::read(std::uint64_t offset, int size) const
{
    // Compares by subtraction because `offset + size` could wrap for a huge offset.
    if (offset > bytes_.size() || static_cast<std::uint64_t>(size) > bytes_.size() - offset)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes_[offset + static_cast<std::uint64_t>(i)]);
    return value;
}

std::optional<std::uint32_t> PeImage::directoryRva(std::uint32_t index) const
{
    if (!valid_ || index >= directoryCount_)
        return std::nullopt;
    const auto rva = read(directories_ + index * 8ULL, 4);
    if (!rva || *rva == 0)
        return std::nullopt;
    return rva;
}

// Example: a section at RVA 0x1000 with virtual size 0x500, raw size 0x400 and raw offset 0x600
// maps 0x1234 to 0x834. RVA 0x1450 is inside the section but past its raw bytes, so it has no file
// offset.
std::optional<std::uint64_t> PeImage::fileOffsetOf(std::uint32_t rva) const
{
    for (std::uint32_t i = 0; i < sectionCount_; ++i) {
        const std::uint64_t header = sectionTable_ + i * 40ULL;
        const auto virtualSize = read(header + 8, 4);
        const auto address = read(header + 12, 4);
        const auto rawSize = read(header + 16, 4);
        const auto rawOffset = read(header + 20, 4);
        if (!virtualSize || !address || !rawSize || !rawOffset)
            return std::nullopt;
        const std::uint64_t span = std::max(*virtualSize, *rawSize);
        if (rva >= *address && rva - *address < span) {
            const std::uint64_t delta = rva - *address;
            // A section may claim bytes past the end of a file cut short.
            if (delta >= *rawSize || *rawOffset + delta >= bytes_.size())
                return std::nullopt;
            return *rawOffset + delta;
        }
    }
    return std::nullopt;
}

bool PeImage::exportsFunction(std::string_view function) const
{
    const auto rva = directoryRva(ExportDirectory);
    const auto directory = rva ? fileOffsetOf(*rva) : std::nullopt;
    if (!directory)
        return false;
    const auto names = read(*directory + 24, 4);
    const auto nameTable = read(*directory + 32, 4);
    const auto table = nameTable ? fileOffsetOf(*nameTable) : std::nullopt;
    if (!names || !table)
        return false;
    for (std::uint32_t i = 0; i < *names; ++i) {
        const auto nameRva = read(*table + i * 4ULL, 4);
        // Running off the end of the file ends the walk, so an absurd name count cannot keep it
        // going.
        if (!nameRva)
            return false;
        const auto name = fileOffsetOf(*nameRva);
        if (!name)
            continue;
        // The comparison is exact, case included, and the view is capped so that a name without a
        // terminator is not scanned to the end of the file.
        const std::string_view rest = bytes_.substr(*name, std::min<std::uint64_t>(LongestExportName, bytes_.size() - *name));
        if (rest.substr(0, rest.find('\0')) == function)
            return true;
    }
    return false;
}
