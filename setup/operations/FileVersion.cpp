#include "setup/operations/FileVersion.h"

#include "setup/machine/FileApi.h"
#include "setup/operations/PeImage.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::uint32_t ResourceTypeVersion = 16;
constexpr std::uint32_t FixedInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t SubdirectoryBit = 0x80000000;

constexpr std::uint32_t ResourceDirectory = 2;

// The version resource of an image: RT_VERSION, its first name, its first language.
class ResourceWalk {
public:
    explicit ResourceWalk(const PeImage& image) : image_(image) { }

    bool findResources()
    {
        const auto rva = image_.directoryRva(ResourceDirectory);
        const std::optional<std::uint64_t> start = rva ? image_.fileOffsetOf(*rva) : std::nullopt;
        if (!start)
            return false;
        resources_ = *start;
        return true;
    }

    // The entry of a resource directory with the given id, or its first entry (`id` empty).
    std::optional<std::uint32_t> entry(std::uint64_t directory, std::optional<std::uint32_t> id) const
    {
        const auto named = image_.read(resources_ + directory + 12, 2);
        const auto numbered = image_.read(resources_ + directory + 14, 2);
        if (!named || !numbered)
            return std::nullopt;
        for (std::uint32_t i = 0; i < *named + *numbered; ++i) {
            const std::uint64_t at = resources_ + directory + 16 + i * 8ULL;
            const auto name = image_.read(at, 4);
            const auto target = image_.read(at + 4, 4);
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
        const auto rva = image_.read(resources_ + *language, 4);
        const auto size = image_.read(resources_ + *language + 4, 4);
        if (!rva || !size)
            return std::nullopt;
        const std::optional<std::uint64_t> offset = image_.fileOffsetOf(*rva);
        if (!offset)
            return std::nullopt;
        return std::make_pair(*offset, *size);
    }

private:
    const PeImage& image_;
    std::uint64_t resources_ = 0;
};

}

bool ReadFileVersionNumbers(std::string_view fileBytes, FileVersionNumbers& numbers)
{
    numbers = {};
    const PeImage file(fileBytes);
    ResourceWalk resources(file);
    if (!file.valid() || !resources.findResources())
        return false;
    const auto data = resources.versionData();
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
