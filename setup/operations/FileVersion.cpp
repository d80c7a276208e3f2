#include "setup/operations/FileVersion.h"

#include "setup/machine/FileApi.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t ResourceTypeVersion = 16;
constexpr std::uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t SubdirectoryBit = 0x80000000;

class PeFile {
public:
    explicit PeFile(std::string_view bytes) : bytes_(bytes) { }

    std::optional<std::uint32_t> read(std::uint64_t offset, int size) const
    {
        if (offset > bytes_.size() || static_cast<std::uint64_t>(size) > bytes_.size() - offset)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes_[offset + static_cast<std::uint64_t>(i)]);
        return value;
    }

    // The file offset of the resource section's start and the mapping of its RVAs.
    bool findResources()
    {
        if (bytes_.size() < 64 || bytes_.substr(0, 2) != "MZ")
            return false;
        const auto peOffset = read(0x3C, 4);
        if (!peOffset || read(*peOffset, 4) != 0x00004550u)
            return false;
        const std::uint64_t coff = *peOffset + 4;
        const auto sections = read(coff + 2, 2);
        const auto optionalSize = read(coff + 16, 2);
        const std::uint64_t optional = coff + 20;
        const auto magic = read(optional, 2);
        if (!sections || !optionalSize || !magic || (*magic != 0x10B && *magic != 0x20B))
            return false;
        const std::uint64_t directories = optional + (*magic == 0x10B ? 96 : 112);
        const auto count = read(optional + (*magic == 0x10B ? 92 : 108), 4);
        if (!count || *count < 3)
            return false;
        const auto resourceRva = read(directories + 2 * 8, 4);
        if (!resourceRva || *resourceRva == 0)
            return false;
        sectionTable_ = optional + *optionalSize;
        sectionCount_ = *sections;
        const std::optional<std::uint64_t> start = fileOffsetOf(*resourceRva);
        if (!start)
            return false;
        resources_ = *start;
        return true;
    }

    std::optional<std::uint64_t> fileOffsetOf(std::uint32_t rva) const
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
                if (delta >= *rawSize)
                    return std::nullopt;
                return *rawOffset + delta;
            }
        }
        return std::nullopt;
    }

    // The entry of a resource directory with the given id, or its first entry (`id` empty).
    std::optional<std::uint32_t> entry(std::uint64_t directory, std::optional<std::uint32_t> id) const
    {
        const auto named = read(resources_ + directory + 12, 2);
        const auto numbered = read(resources_ + directory + 14, 2);
        if (!named || !numbered)
            return std::nullopt;
        for (std::uint32_t i = 0; i < *named + *numbered; ++i) {
            const std::uint64_t at = resources_ + directory + 16 + i * 8ULL;
            const auto name = read(at, 4);
            const auto target = read(at + 4, 4);
            if (!name || !target)
                return std::nullopt;
            if (!id || (i >= *named && *name == *id))
                return *target;
        }
        return std::nullopt;
    }

    // The file offset and size of the version resource's data.
    std::optional<std::pair<std::uint64_t, std::uint32_t>> versionData() const
    {
        const auto type = entry(0, ResourceTypeVersion);
        if (!type || !(*type & SubdirectoryBit))
            return std::nullopt;
        const auto name = entry(*type & ~SubdirectoryBit, std::nullopt);
        if (!name || !(*name & SubdirectoryBit))
            return std::nullopt;
        const auto language = entry(*name & ~SubdirectoryBit, std::nullopt);
        if (!language || (*language & SubdirectoryBit))
            return std::nullopt;
        const auto rva = read(resources_ + *language, 4);
        const auto size = read(resources_ + *language + 4, 4);
        if (!rva || !size)
            return std::nullopt;
        const std::optional<std::uint64_t> offset = fileOffsetOf(*rva);
        if (!offset)
            return std::nullopt;
        return std::make_pair(*offset, *size);
    }

private:
    std::string_view bytes_;
    std::uint64_t sectionTable_ = 0;
    std::uint32_t sectionCount_ = 0;
    std::uint64_t resources_ = 0;
};

}

bool ReadFileVersionNumbers(std::string_view fileBytes, FileVersionNumbers& numbers)
{
    numbers = {};
    PeFile file(fileBytes);
    if (!file.findResources())
        return false;
    const auto data = file.versionData();
    if (!data)
        return false;
    const auto [offset, size] = *data;
    // VS_VERSIONINFO: three WORDs, "VS_VERSION_INFO" and its NUL in UTF-16, then the fixed
    // information aligned to 4 bytes.
    constexpr std::uint64_t FixedInfo = 40;
    const auto valueLength = file.read(offset + 2, 2);
    if (size < FixedInfo + 52 || !valueLength || *valueLength < 52 || file.read(offset + FixedInfo, 4) != FixedInfoSignature)
        return true;
    const auto most = file.read(offset + FixedInfo + 8, 4);
    const auto least = file.read(offset + FixedInfo + 12, 4);
    if (!most || !least)
        return true;
    numbers = {static_cast<std::uint16_t>(*most >> 16), static_cast<std::uint16_t>(*most & 0xFFFF),
        static_cast<std::uint16_t>(*least >> 16), static_cast<std::uint16_t>(*least & 0xFFFF), *most, *least};
    return true;
}

bool GetFileVersionNumbers(std::string_view path, FileVersionNumbers& numbers)
{
    numbers = {};
    const std::optional<std::string> bytes = ReadFileContents(path);
    return bytes && ReadFileVersionNumbers(*bytes, numbers);
}
