#pragma once
// Image files built field by field for the image tests, images filled with known pixels, and
// files and colours as the tests compare them.

#include "reports/images/Image.h"
#include "reports/images/ImageStream.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// A BMP file: the file header (unless bare), the information header of the given size (12:
// the OS/2 form), the palette entries given and the pixel rows as the file stores them.
struct TBmpFixture {
    bool fileHeader = true;
    unsigned headerSize = 40;
    int width = 3;
    int height = 2;
    unsigned bits = 8;
    unsigned compression = 0;
    unsigned colorsUsed = 0;
    std::vector<RGBQUAD> palette;
    std::vector<BYTE> rows;

    std::vector<BYTE> Bytes() const
    {
        const unsigned entrySize = headerSize == 12 ? 3 : 4;
        const unsigned offset = (fileHeader ? 14 : 0) + headerSize + entrySize * static_cast<unsigned>(palette.size());
        std::vector<BYTE> bytes;
        if (fileHeader) {
            bytes = {'B', 'M'};
            AppendLittle32(bytes, offset + static_cast<unsigned>(rows.size()));
            AppendLittle32(bytes, 0);
            AppendLittle32(bytes, offset);
        }
        AppendLittle32(bytes, headerSize);
        if (headerSize == 12) {
            AppendLittle16(bytes, static_cast<unsigned>(width));
            AppendLittle16(bytes, static_cast<unsigned>(height));
            AppendLittle16(bytes, 1);
            AppendLittle16(bytes, bits);
        } else {
            AppendLittle32(bytes, static_cast<unsigned>(width));
            AppendLittle32(bytes, static_cast<unsigned>(height));
            AppendLittle16(bytes, 1);
            AppendLittle16(bytes, bits);
            AppendLittle32(bytes, compression);
            AppendLittle32(bytes, static_cast<unsigned>(rows.size()));
            AppendLittle32(bytes, 0);
            AppendLittle32(bytes, 0);
            AppendLittle32(bytes, colorsUsed);
            AppendLittle32(bytes, 0);
            bytes.resize(bytes.size() + headerSize - 40, 0);
        }
        for (const RGBQUAD& entry : palette) {
            bytes.insert(bytes.end(), {entry.rgbBlue, entry.rgbGreen, entry.rgbRed});
            if (entrySize == 4)
                bytes.push_back(0);
        }
        bytes.insert(bytes.end(), rows.begin(), rows.end());
        return bytes;
    }
};

// A palette image whose pixel (x, y) from the picture's top is (x + 3 y) modulo the palette,
// the palette entry i the colour (i, 255 - i, 7 i).
inline void FillPattern(CImage& image, int width, int height, int bits)
{
    image.Create(width, height, bits);
    std::vector<RGBQUAD> palette(static_cast<std::size_t>(image.GetPaletteSize()));
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = RGBQUAD{static_cast<BYTE>(7 * i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0};
    image.SetPalette(palette.data(), static_cast<int>(palette.size()));
    const int colors = image.GetPaletteSize();
    for (int y = 0; y < height; ++y) {
        BYTE* row = image.GetBits() + static_cast<std::size_t>(height - 1 - y) * image.GetRowSize();
        for (int x = 0; x < width; ++x) {
            const int value = colors > 0 ? (x + 3 * y) % colors : 0;
            switch (bits) {
            case 1: row[x / 8] |= static_cast<BYTE>(value << (7 - x % 8)); break;
            case 4: row[x / 2] |= static_cast<BYTE>(value << (x % 2 == 0 ? 4 : 0)); break;
            case 8: row[x] = static_cast<BYTE>(value); break;
            default:
                row[3 * x] = static_cast<BYTE>(x);
                row[3 * x + 1] = static_cast<BYTE>(y);
                row[3 * x + 2] = static_cast<BYTE>(x * y);
            }
        }
    }
}

// Header, palette and pixels alike.
inline bool SameImage(const CImage& a, const CImage& b)
{
    if (!a.IsValid() || !b.IsValid() || a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight() ||
        a.GetBitsPerPixel() != b.GetBitsPerPixel() || a.GetPaletteSize() != b.GetPaletteSize())
        return false;
    for (int i = 0; i < a.GetPaletteSize(); ++i) {
        if (a.GetPaletteColor(i) != b.GetPaletteColor(i))
            return false;
    }
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return false;
        }
    }
    return true;
}

// A pixel's colour: its palette entry, or its own for 24 bits; y counts from the top.
inline COLORREF ColorAt(const CImage& image, int x, int y)
{
    const DWORD pixel = image.GetPixel(x, y);
    return image.GetBitsPerPixel() <= 8 ? image.GetPaletteColor(static_cast<int>(pixel)) : pixel;
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<BYTE>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<BYTE> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
