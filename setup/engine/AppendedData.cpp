/*
 * Finds the bytes that follow an ELF image by working out where the image ends. The header gives
 * the places and sizes of the section and program tables, and the end is the largest end among
 * those tables and the file ranges their entries name. A range that does not fit in the file gives
 * up the whole search with an empty result. AppendedBytes works on bytes in memory and returns a
 * view into them, while ReadAppendedData loads the file first and returns a copy.
 */
#include "setup/engine/AppendedData.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>

namespace {

constexpr std::uint32_t SectionTypeNoBits = 8;

// Reads unsigned fields of an ELF file in its byte order, each checked against its end.
class ElfReader {
public:
    ElfReader(std::string_view file, bool bigEndian) : file_(file), bigEndian_(bigEndian) { }

    std::optional<std::uint64_t> read(std::uint64_t offset, int size) const
    {
        // The first test keeps the subtraction from wrapping below zero, and comparing with the
        // room left avoids a sum that could overflow.
        if (offset > file_.size() || static_cast<std::uint64_t>(size) > file_.size() - offset)
            return std::nullopt;
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            // The most significant byte comes first: the little-endian bytes 34 12 are read from
            // the back, so value goes from 0x12 to 0x1234.
            const auto byte = static_cast<unsigned char>(file_[offset + static_cast<std::uint64_t>(bigEndian_ ? i : size - 1 - i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    std::string_view file_;
    bool bigEndian_;
};

// Field offsets and widths of the two ELF classes.
struct ElfLayout {
    int address;
    std::uint64_t phoff, shoff, phentsize, phnum, shentsize, shnum;
    std::uint64_t shType, shOffset, shSize, shInfo;
    std::uint64_t pOffset, pFilesz;
};
constexpr ElfLayout Elf32 = {4, 0x1C, 0x20, 0x2A, 0x2C, 0x2E, 0x30, 0x04, 0x10, 0x14, 0x1C, 0x04, 0x10};
constexpr ElfLayout Elf64 = {8, 0x20, 0x28, 0x36, 0x38, 0x3A, 0x3C, 0x04, 0x18, 0x20, 0x2C, 0x08, 0x20};

// The end of a table of `count` entries of `size` bytes at `offset`, when it lies in the file.
std::optional<std::uint64_t> tableEnd(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize)
{
    // An absent table ends at 0, whatever its offset says, so it cannot raise the maximum taken
    // later.
    if (count == 0)
        return 0;
    // Dividing the room left avoids an overflow of count * size: with 100 bytes left and entries
    // of 40, a count of 3 is over 100 / 40 = 2 and fails.
    if (size == 0 || offset > fileSize || count > (fileSize - offset) / size)
        return std::nullopt;
    return offset + count * size;
}

std::optional<std::uint64_t> imageEnd(std::string_view file)
{
    if (file.size() < 16 || file.substr(0, 4) != "\x7F" "ELF")
        return std::nullopt;
    const char elfClass = file[4];
    const char byteOrder = file[5];
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        return std::nullopt;
    const ElfLayout& layout = elfClass == 1 ? Elf32 : Elf64;
    const ElfReader elf(file, byteOrder == 2);
    const int word = layout.address;
    const auto phoff = elf.read(layout.phoff, word);
    const auto shoff = elf.read(layout.shoff, word);
    const auto phentsize = elf.read(layout.phentsize, 2);
    auto phnum = elf.read(layout.phnum, 2);
    const auto shentsize = elf.read(layout.shentsize, 2);
    auto shnum = elf.read(layout.shnum, 2);
    if (!phoff || !shoff || !phentsize || !phnum || !shentsize || !shnum)
        return std::nullopt;
    // Extended counts live in section 0.
    if (*shoff != 0 && (*shnum == 0 || *phnum == 0xFFFF)) {
        if (*shentsize == 0)
            return std::nullopt;
        // The size field of section 0 holds the count here; it must replace the 0 before the
        // table's end is worked out.
        if (*shnum == 0)
            shnum = elf.read(*shoff + layout.shSize, word);
        if (*phnum == 0xFFFF)
            phnum = elf.read(*shoff + layout.shInfo, 4);
        if (!shnum || !phnum)
            return std::nullopt;
    }
    const std::uint64_t fileSize = file.size();
    const auto sectionTable = tableEnd(*shoff, *shnum, *shentsize, fileSize);
    const auto programTable = tableEnd(*phoff, *phnum, *phentsize, fileSize);
    if (!sectionTable || !programTable)
        return std::nullopt;
    std::uint64_t end = std::max<std::uint64_t>(*sectionTable, *programTable);
    for (std::uint64_t i = 0; i < *shnum; ++i) {
        const std::uint64_t entry = *shoff + i * *shentsize;
        const auto type = elf.read(entry + layout.shType, 4);
        const auto offset = elf.read(entry + layout.shOffset, word);
        const auto size = elf.read(entry + layout.shSize, word);
        if (!type || !offset || !size)
            return std::nullopt;
        // A section without bits has a size but no bytes in the file, and the fields of entry 0
        // may hold the extended counts, so neither may move the end.
        if (*type == SectionTypeNoBits || i == 0)
            continue;
        if (*offset > fileSize || *size > fileSize - *offset)
            return std::nullopt;
        end = std::max(end, *offset + *size);
    }
    for (std::uint64_t i = 0; i < *phnum; ++i) {
        const std::uint64_t entry = *phoff + i * *phentsize;
        const auto offset = elf.read(entry + layout.pOffset, word);
        const auto size = elf.read(entry + layout.pFilesz, word);
        if (!offset || !size || *offset > fileSize || *size > fileSize - *offset)
            return std::nullopt;
        end = std::max(end, *offset + *size);
    }
    return end;
}

}

std::string_view AppendedBytes(std::string_view file)
{
    const std::optional<std::uint64_t> end = imageEnd(file);
    if (!end)
        return {};
    // The end is at most the file size, so substr does not throw; when the two are equal the view
    // is empty.
    return file.substr(static_cast<std::size_t>(*end));
}

std::string ReadAppendedData(const std::filesystem::path& hostFile)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(hostFile, error);
    std::ifstream in(hostFile, std::ios::binary);
    if (error || !in)
        return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // Drops the zero padding when fewer bytes arrived than the size announced.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // The view points into the local buffer, so the bytes are copied out before that buffer goes.
    return std::string(AppendedBytes(bytes));
}
