/*
 * Reads one image of an icon directory into a palette image, and writes a palette image as an icon
 * of one. Reading goes from the directory to the chosen entry and on to its DIB header, and the
 * sizes are checked against the end of the file before any pixel memory is asked for. Writing
 * builds the directory in memory first; its size and offset fields hold only while header,
 * palette, rows and mask follow in that order.
 */
#include "reports/images/ImageIcon.h"

#include "reports/images/ImageStream.h"

#include <vector>

namespace {

constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr char kUnsupportedIcon[] = "Unsupported icon format";

// The AND mask: one bit a pixel, rows padded to 4 bytes.
ULONGLONG MaskSize(int width, int height)
{
    // 48 x 48 pixels take 6 bytes a row, padded to 8, so 384 bytes.
    return CImage::RowSize(1, static_cast<ULONGLONG>(width)) * static_cast<ULONGLONG>(height);
}

} // namespace

int CImageIcon::Decode(FILE* file)
{
    BYTE header[kDirectoryHeaderSize];
    if (!ReadBytes(file, header, sizeof header) || ReadLittle16(header) != 0 || ReadLittle16(header + 2) != 1)
        return 0;
    const int count = ReadLittle16(header + 4);
    SetImageCount(count);
    if (count == 0 || GetImageNumber() < 0 || GetImageNumber() >= count)
        return 0;
    const long directoryStart = std::ftell(file);
    if (directoryStart < 0 || static_cast<ULONGLONG>(count) * kDirectoryEntrySize > BytesLeft(file))
        return 0;
    // An absolute offset, comparable with the entry's; BytesLeft puts the position back, so the
    // directory is still next to be read.
    const ULONGLONG fileEnd = static_cast<ULONGLONG>(directoryStart) + BytesLeft(file);
    std::vector<BYTE> directory(count * kDirectoryEntrySize);
    if (!ReadBytes(file, directory.data(), directory.size()))
        return 0;
    const BYTE* entry = &directory[GetImageNumber() * kDirectoryEntrySize];
    // A side of 256 does not fit the entry's byte and is stored as 0.
    const int width = entry[0] != 0 ? entry[0] : 256;
    const int height = entry[1] != 0 ? entry[1] : 256;
    const ULONGLONG imageOffset = ReadLittle32(entry + 12);

    BYTE info[sizeof(BITMAPINFOHEADER)];
    // The sum is made in 64 bits, so a large 32-bit offset cannot wrap past the check.
    if (imageOffset + sizeof info > fileEnd || !SeekTo(file, imageOffset) || !ReadBytes(file, info, sizeof info))
        return 0;
    const int bitsPerPixel = ReadLittle16(info + 14);
    if (ReadLittle32(info) != sizeof(BITMAPINFOHEADER) || (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8)) {
        SetLastError(kUnsupportedIcon);
        return 0;
    }
    const DWORD colors = 1U << bitsPerPixel;
    const ULONGLONG pixelBytes = RowSize(bitsPerPixel, static_cast<ULONGLONG>(width)) * static_cast<ULONGLONG>(height);
    // 32 x 32 pixels at 4 bits need 40 + 4 * 16 + 16 * 32 = 616 bytes from the offset.
    if (imageOffset + sizeof info + 4ULL * colors + pixelBytes > fileEnd)
        return 0;
    SetTransparentIndex(-1);
    if (Create(width, height, bitsPerPixel) == nullptr)
        return 0;
    // Palette and rows go straight into the image, without reordering; a short read frees the
    // half-filled image.
    if (!ReadBytes(file, GetPalette(), 4ULL * colors) || !ReadBytes(file, GetBits(), static_cast<std::size_t>(pixelBytes))) {
        Free();
        return 0;
    }
    for (int i = 0; i < GetPaletteSize(); ++i)
        GetPalette()[i].rgbReserved = 0;
    return 1;
}

int CImageIcon::Encode(FILE* file)
{
    const int width = GetWidth();
    const int height = GetHeight();
    if (GetBitsPerPixel() > 8 || width > kLargestWrittenSide || height > kLargestWrittenSide) {
        SetLastError("Can't save this image as icon");
        return 0;
    }
    if (GetPalette() == nullptr)
        return 0;
    const DWORD colors = static_cast<DWORD>(GetPaletteSize());
    const DWORD imageSize = GetHeader().biSizeImage;
    const ULONGLONG maskSize = MaskSize(width, height);
    std::vector<BYTE> head;
    AppendLittle16(head, 0);
    AppendLittle16(head, 1);
    AppendLittle16(head, 1);
    head.push_back(static_cast<BYTE>(width));
    head.push_back(static_cast<BYTE>(height));
    // The count is one byte, so 256 colours are written as 0.
    head.push_back(static_cast<BYTE>(colors < 256 ? colors : 0));
    head.push_back(0);
    AppendLittle16(head, 0);
    AppendLittle16(head, GetBitsPerPixel());
    // For 16 x 16 pixels in 16 colours: 64 + 128 + 64 + 40 = 296.
    AppendLittle32(head, static_cast<DWORD>(maskSize + imageSize + 4 * colors + sizeof(BITMAPINFOHEADER)));
    AppendLittle32(head, static_cast<DWORD>(kDirectoryHeaderSize + kDirectoryEntrySize));
    BITMAPINFOHEADER info;
    info.biWidth = width;
    // Counts the mask's rows as well as the colour rows.
    info.biHeight = 2 * height;
    info.biBitCount = static_cast<WORD>(GetBitsPerPixel());
    info.biSizeImage = imageSize;
    // Zero bits in the mask leave every pixel opaque.
    const std::vector<BYTE> mask(static_cast<std::size_t>(maskSize), 0);
    return WriteBytes(file, head.data(), head.size()) && WriteBytes(file, &info, sizeof info) &&
                   WriteBytes(file, GetPalette(), 4ULL * colors) && WriteBytes(file, GetBits(), imageSize) &&
                   WriteBytes(file, mask.data(), mask.size())
               ? 1
               : 0;
}
