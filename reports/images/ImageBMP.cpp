/*
 * Turns BMP data into a bottom-up DIB block and writes such a block back behind a file header.
 * Decode reads the optional file header, then either form of information header, and checks depth,
 * sides, palette count and data length before Create allocates anything. Palette and pixels are
 * then read straight into the new block, and top-down pictures are flipped in place. Encode needs
 * no conversion, because the block already has the file's layout.
 */
#include "reports/images/ImageBMP.h"

#include "reports/images/ImageStream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr DWORD kCoreHeaderSize = 12;
constexpr char kUnsupportedBmp[] = "Unsupported BMP format";

} // namespace

int CImageBMP::Decode(FILE* file)
{
    const long start = std::ftell(file);
    if (start < 0)
        return 0;
    // Offsets are measured from where the stream stood on entry, so a BMP need not begin at the
    // file's first byte.
    const ULONGLONG fileEnd = static_cast<ULONGLONG>(start) + BytesLeft(file);
    BYTE fileHeader[kFileHeaderSize];
    if (!ReadBytes(file, fileHeader, sizeof fileHeader))
        return 0;
    const bool hasFileHeader = fileHeader[0] == 'B' && fileHeader[1] == 'M';
    const ULONGLONG pixelsOffset = hasFileHeader ? ReadLittle32(fileHeader + 10) : 0;
    // Without "BM" the 14 bytes just read belong to the DIB itself, so reading starts again from
    // its first byte.
    if (!hasFileHeader && !SeekTo(file, static_cast<ULONGLONG>(start)))
        return 0;

    BYTE sizeField[4];
    if (!ReadBytes(file, sizeField, sizeof sizeField))
        return 0;
    const DWORD headerSize = ReadLittle32(sizeField);
    LONGLONG width = 0;
    LONGLONG height = 0;
    int bitsPerPixel = 0;
    DWORD compression = BI_RGB;
    DWORD colorsUsed = 0;
    if (headerSize == kCoreHeaderSize) {
        BYTE core[8];
        if (!ReadBytes(file, core, sizeof core))
            return 0;
        width = ReadLittle16(core);
        height = ReadLittle16(core + 2);
        bitsPerPixel = ReadLittle16(core + 6);
    } else if (headerSize >= sizeof(BITMAPINFOHEADER)) {
        BYTE info[sizeof(BITMAPINFOHEADER) - 4];
        if (!ReadBytes(file, info, sizeof info))
            return 0;
        width = static_cast<LONG>(ReadLittle32(info));
        // The size field was read separately, so offsets here are 4 less than in the full header.
        // The cast to LONG keeps the sign, which marks a top-down picture.
        height = static_cast<LONG>(ReadLittle32(info + 4));
        bitsPerPixel = ReadLittle16(info + 10);
        compression = ReadLittle32(info + 12);
        colorsUsed = ReadLittle32(info + 28);
        // Later header forms add fields (colour masks, colour spaces) before the palette.
        const ULONGLONG extra = headerSize - sizeof(BITMAPINFOHEADER);
        if (extra > BytesLeft(file) || std::fseek(file, static_cast<long>(extra), SEEK_CUR) != 0)
            return 0;
    } else {
        SetLastError(kUnsupportedBmp);
        return 0;
    }
    const int paletteBits[] = {1, 4, 8, 24};
    if (compression != BI_RGB || std::find(std::begin(paletteBits), std::end(paletteBits), bitsPerPixel) ==
                                     std::end(paletteBits)) {
        SetLastError(kUnsupportedBmp);
        return 0;
    }
    const bool topDown = height < 0;
    // Held in 64 bits, even the lowest 32-bit height, -2147483648, can be negated; the limit below
    // then refuses it.
    height = std::llabs(height);
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        SetLastError("Image too large");
        return 0;
    }
    const DWORD paletteEntries = bitsPerPixel <= 8 ? 1U << bitsPerPixel : 0;
    // A count of 0 means the full palette, 256 entries at 8 bits. At 24 bits the file's count is
    // ignored and taken as 0.
    const DWORD entriesInFile = colorsUsed != 0 && paletteEntries != 0 ? colorsUsed : paletteEntries;
    // Keeps the copying loop below inside the palette that Create makes, which has exactly
    // paletteEntries entries.
    if (entriesInFile > paletteEntries) {
        SetLastError(kUnsupportedBmp);
        return 0;
    }
    const std::size_t entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
    const ULONGLONG imageSize = RowSize(bitsPerPixel, static_cast<ULONGLONG>(width)) * static_cast<ULONGLONG>(height);
    const ULONGLONG paletteStart = static_cast<ULONGLONG>(std::ftell(file));
    const ULONGLONG pixelsStart =
        hasFileHeader ? static_cast<ULONGLONG>(start) + pixelsOffset : paletteStart + entriesInFile * entrySize;
    // A file too short for its palette or pixels is refused before up to 256 MiB is allocated for
    // it.
    if (paletteStart + entriesInFile * entrySize > fileEnd || pixelsStart + imageSize > fileEnd)
        return 0;
    if (Create(static_cast<int>(width), static_cast<int>(height), bitsPerPixel) == nullptr)
        return 0;

    std::vector<BYTE> entries(entriesInFile * entrySize);
    if (!ReadBytes(file, entries.data(), entries.size()))
        return 0;
    // NULL for 24 bits, but entriesInFile is then 0 and the loop never touches it.
    RGBQUAD* palette = GetPalette();
    for (DWORD i = 0; i < entriesInFile; ++i) {
        const BYTE* entry = &entries[i * entrySize];
        palette[i] = RGBQUAD{entry[0], entry[1], entry[2], 0};
    }
    // One read fills the whole block, as file and block pad rows alike and Create keeps depths of
    // 1, 4, 8 and 24 unchanged.
    if (!SeekTo(file, pixelsStart) || !ReadBytes(file, GetBits(), static_cast<std::size_t>(imageSize))) {
        Free();
        return 0;
    }
    if (topDown) {
        const std::size_t rowSize = GetRowSize();
        std::vector<BYTE> swap(rowSize);
        BYTE* bits = GetBits();
        // Swaps rows from both ends towards the middle; with an odd height the middle row stays
        // put.
        for (LONGLONG top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            std::memcpy(swap.data(), bits + top * rowSize, rowSize);
            std::memcpy(bits + top * rowSize, bits + bottom * rowSize, rowSize);
            std::memcpy(bits + bottom * rowSize, swap.data(), rowSize);
        }
    }
    return 1;
}

int CImageBMP::Encode(FILE* file)
{
    if (!IsValid())
        return 0;
    const ULONGLONG blockSize = GetSize();
    std::vector<BYTE> fileHeader{'B', 'M'};
    AppendLittle32(fileHeader, static_cast<DWORD>(blockSize + kFileHeaderSize));
    AppendLittle32(fileHeader, 0);
    // The pixels' offset is the block without its pixels plus 14: at 8 bits 14 + 40 + 1024 = 1078.
    AppendLittle32(fileHeader, static_cast<DWORD>(kFileHeaderSize + blockSize - GetHeader().biSizeImage));
    BITMAPINFOHEADER header = GetHeader();
    const int paletteBytes = 4 * GetPaletteSize();
    return WriteBytes(file, fileHeader.data(), fileHeader.size()) && WriteBytes(file, &header, sizeof header) &&
                   WriteBytes(file, GetPalette(), paletteBytes) &&
                   WriteBytes(file, GetBits(), GetHeader().biSizeImage)
               ? 1
               : 0;
}
