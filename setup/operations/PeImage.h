#pragma once
// The headers of a PE image (MZ stub, PE signature, COFF and optional header, data
// directories, section table) read from its bytes. Every offset and size the file gives is
// checked against the file first; a file that is not a PE image is simply not valid.

#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr std::uint16_t ImageMachineI386 = 0x14C;
inline constexpr std::uint16_t ImageMachineAmd64 = 0x8664;

class PeImage {
public:
    explicit PeImage(std::string_view bytes);

    bool valid() const { return valid_; }
    std::uint16_t machine() const { return machine_; }
    // The COFF characteristics mark a library (IMAGE_FILE_DLL).
    bool isLibrary() const { return (characteristics_ & 0x2000) != 0; }
    // Whether the export directory names `function`.
    bool exportsFunction(std::string_view function) const;

    // The data directory `index` (0 exports, 2 resources): its RVA, nothing when absent.
    std::optional<std::uint32_t> directoryRva(std::uint32_t index) const;
    // The file offset of an RVA that lies in a section's file bytes, within the file.
    std::optional<std::uint64_t> fileOffsetOf(std::uint32_t rva) const;
    // `size` (1 to 4) bytes little-endian at `offset`, nothing past the end of the file.
    std::optional<std::uint32_t> read(std::uint64_t offset, int size) const;

private:
    std::string_view bytes_;
    bool valid_ = false;
    std::uint16_t machine_ = 0;
    std::uint16_t characteristics_ = 0;
    std::uint64_t directories_ = 0;
    std::uint32_t directoryCount_ = 0;
    std::uint64_t sectionTable_ = 0;
    std::uint32_t sectionCount_ = 0;
};
