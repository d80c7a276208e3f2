/*
 * Keeps a picture as one DIB block and moves it between memory, files and the screen. Create
 * checks the limits and builds the block; pixel and palette access then goes through m_dib, laid
 * out as m_header describes. ReadFile and WriteFile hand the work to a codec object chosen by
 * format number: reading decodes into the codec and moves its block here with Transfer, writing
 * lends this block to the codec with Ghost. Draw goes through MakeBitmap, so clipping and
 * transparency are settled before the device is involved.
 */
#include "reports/images/Image.h"

#include "platform/gdi/DC.h"
#include "reports/images/ImageBMP.h"
#include "reports/images/ImageGIF.h"
#include "reports/images/ImageIcon.h"
#include "reports/images/ImageJPEG.h"
#include "reports/images/ImagePNG.h"
#include "reports/images/ImageTIFF.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kLastErrorLength = 255;

struct TFormatExtension {
    const char* extension;
    int format;
};

constexpr TFormatExtension kFormatExtensions[] = {
    {"bmp", CImage::FORMAT_BMP}, {"gif", CImage::FORMAT_GIF},  {"jpg", CImage::FORMAT_JPEG},
    {"jpeg", CImage::FORMAT_JPEG}, {"png", CImage::FORMAT_PNG}, {"ico", CImage::FORMAT_ICO},
    {"tiff", CImage::FORMAT_TIFF}, {"tif", CImage::FORMAT_TIFF},
};

// Rounds up to a depth the block can hold: 2 becomes 4, 5 becomes 8, 16 becomes 24. Zero and
// negative values give 1, and anything above 24 comes down to 24.
int RoundedBitsPerPixel(int bitsPerPixel)
{
    if (bitsPerPixel <= 1)
        return 1;
    if (bitsPerPixel <= 4)
        return 4;
    if (bitsPerPixel <= 8)
        return 8;
    return 24;
}

} // namespace

int CImage::FindFormat(const CString& path)
{
    const std::string text = path.GetString();
    const std::size_t slash = text.find_last_of("/\\");
    const std::size_t dot = text.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "a.gif/logo" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return FORMAT_NONE;
    const CString extension = text.substr(dot + 1).c_str();
    for (const TFormatExtension& known : kFormatExtensions) {
        if (extension.CompareNoCase(known.extension) == 0)
            return known.format;
    }
    return FORMAT_NONE;
}

ULONGLONG CImage::RowSize(int bitsPerPixel, ULONGLONG width)
{
    // Rounds the row's bits up to whole 32-bit words of 4 bytes. Five pixels of 24 bits are 120
    // bits; (120 + 31) / 32 is 4, so the row takes 16 bytes.
    return (static_cast<ULONGLONG>(bitsPerPixel) * width + 31) / 32 * 4;
}

bool CImage::IsWithinLimits(LONGLONG width, LONGLONG height, int bitsPerPixel)
{
    // Checking the sides first makes the unsigned casts below valid and keeps the product far from
    // overflowing 64 bits.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
        return false;
    const int bits = RoundedBitsPerPixel(bitsPerPixel);
    const ULONGLONG colors = bits <= 8 ? 1ULL << bits : 0;
    // Two permitted sides can still make too large a block: 16,384 x 16,384 at 8 bits is exactly
    // 256 MiB of pixels, and the header and palette push it over.
    return sizeof(BITMAPINFOHEADER) + 4 * colors + RowSize(bits, static_cast<ULONGLONG>(width)) * static_cast<ULONGLONG>(height) <=
           kLargestBlock;
}

BYTE* CImage::Create(int width, int height, int bitsPerPixel)
{
    // The old block goes before the limits are checked, so a refused size also leaves the image
    // empty. The transparent index is not reset; CImageGIF::Decode sets it before calling Create
    // and needs it kept.
    Free();
    if (!IsWithinLimits(width, height, bitsPerPixel)) {
        SetLastError("Image too large");
        return nullptr;
    }
    const int bits = RoundedBitsPerPixel(bitsPerPixel);
    const DWORD colors = bits <= 8 ? 1U << bits : 0;
    const ULONGLONG rowSize = RowSize(bits, static_cast<ULONGLONG>(width));
    const ULONGLONG imageSize = rowSize * static_cast<ULONGLONG>(height);
    const ULONGLONG blockSize = sizeof(BITMAPINFOHEADER) + 4ULL * colors + imageSize;
    // The trailing parentheses zero the block, so pixels a decoder never fills read as 0. With
    // nothrow a failed allocation gives a null pointer instead of an exception.
    std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[blockSize]());
    if (block == nullptr) {
        SetLastError("Image too large");
        return nullptr;
    }
    m_header = BITMAPINFOHEADER();
    m_header.biWidth = width;
    m_header.biHeight = height;
    m_header.biBitCount = static_cast<WORD>(bits);
    m_header.biSizeImage = static_cast<DWORD>(imageSize);
    // PixelsOffset multiplies this count by 4 to find the pixels, so it must match the palette
    // room allocated above.
    m_header.biClrUsed = colors;
    m_rowSize = rowSize;
    m_colorType = bits <= 8 ? COLOR_PALETTE : COLOR_RGB;
    std::memcpy(block.get(), &m_header, sizeof m_header);
    m_ownedDib = std::move(block);
    m_dib = m_ownedDib.get();
    m_borrowedFrom = nullptr;
    return m_dib;
}

void CImage::Free()
{
    // Does nothing for a borrowed block, since Ghost leaves m_ownedDib null. The header fields
    // keep their old values, so GetWidth and its neighbours test IsValid first.
    m_ownedDib.reset();
    m_dib = nullptr;
    m_borrowedFrom = nullptr;
}

ULONGLONG CImage::GetSize() const
{
    return IsValid() ? PixelsOffset() + m_header.biSizeImage : 0;
}

RGBQUAD* CImage::GetPalette()
{
    return IsValid() && m_header.biClrUsed != 0 ? reinterpret_cast<RGBQUAD*>(m_dib + sizeof(BITMAPINFOHEADER)) : nullptr;
}

const RGBQUAD* CImage::GetPalette() const
{
    return const_cast<CImage*>(this)->GetPalette();
}

COLORREF CImage::GetPaletteColor(int index) const
{
    const RGBQUAD* palette = GetPalette();
    if (palette == nullptr || index < 0 || index >= GetPaletteSize())
        return RGB(0, 0, 0);
    return RGB(palette[index].rgbRed, palette[index].rgbGreen, palette[index].rgbBlue);
}

bool CImage::IsInside(int x, int y) const
{
    return IsValid() && x >= 0 && x < m_header.biWidth && y >= 0 && y < m_header.biHeight;
}

DWORD CImage::GetPixel(int x, int y) const
{
    if (!IsInside(x, y))
        return 0;
    // The bottom row is stored first: in a picture 10 high, y = 0 is stored row 9.
    const BYTE* row = GetBits() + m_rowSize * static_cast<ULONGLONG>(m_header.biHeight - 1 - y);
    switch (m_header.biBitCount) {
    // The leftmost pixel is the highest bit: x = 10 is byte 1 shifted right by 5. With 4 bits a
    // pixel, even x takes the high half of the byte.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 1;
    case 4: return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
    case 8: return row[x];
    default: return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
}

void CImage::SetPalette(const RGBQUAD* entries, int count)
{
    RGBQUAD* palette = GetPalette();
    if (palette == nullptr || entries == nullptr)
        return;
    // The clamp turns a negative count into 0 and stops a large one at the palette's end, before
    // the pixels.
    std::copy_n(entries, std::clamp(count, 0, GetPaletteSize()), palette);
}

void CImage::SetPalette(const BYTE* triples, int count)
{
    RGBQUAD* palette = GetPalette();
    if (palette == nullptr || triples == nullptr)
        return;
    for (int i = 0; i < std::min(count, GetPaletteSize()); ++i)
        palette[i] = RGBQUAD{triples[3 * i + 2], triples[3 * i + 1], triples[3 * i], 0};
}

void CImage::SetPalette(int count, const BYTE* red, const BYTE* green, const BYTE* blue)
{
    RGBQUAD* palette = GetPalette();
    if (palette == nullptr || red == nullptr)
        return;
    // Green must be settled before blue, because blue falls back on green; with red alone the
    // palette comes out grey.
    if (green == nullptr)
        green = red;
    if (blue == nullptr)
        blue = green;
    for (int i = 0; i < std::min(count, GetPaletteSize()); ++i)
        palette[i] = RGBQUAD{blue[i], green[i], red[i], 0};
}

void CImage::SetGrayPalette()
{
    RGBQUAD* palette = GetPalette();
    if (palette == nullptr)
        return;
    const int count = GetPaletteSize();
    for (int i = 0; i < count; ++i) {
        // Two entries give 0 and 128, 16 entries run from 0 to 240 in steps of 16, and 256 entries
        // give i itself.
        const auto grey = static_cast<BYTE>(i * 256 / count);
        palette[i] = RGBQUAD{grey, grey, grey, 0};
    }
}

bool CImage::SetTransparentColor(COLORREF color)
{
    for (int i = 0; i < GetPaletteSize(); ++i) {
        if (GetPaletteColor(i) == color) {
            // The index is stored, but MakeBitmap compares colours, so other entries of the same
            // colour turn transparent too.
            m_transparentIndex = i;
            return true;
        }
    }
    return false;
}

// Leaves out m_format and m_lastError: ReadFile sets the format itself before Transfer, and Ghost
// copies it separately.
void CImage::TakeFields(const CImage& source)
{
    m_header = source.m_header;
    m_rowSize = source.m_rowSize;
    m_colorType = source.m_colorType;
    m_transparentIndex = source.m_transparentIndex;
    m_jpegQuality = source.m_jpegQuality;
    m_imageNumber = source.m_imageNumber;
    m_imageCount = source.m_imageCount;
    m_frameDelay = source.m_frameDelay;
}

void CImage::Transfer(CImage& source)
{
    Free();
    TakeFields(source);
    m_ownedDib = std::move(source.m_ownedDib);
    // Clearing the source's pointer is what makes it empty; its header fields stay behind. A
    // borrowed block passes on as borrowed, with m_ownedDib null on both sides.
    m_dib = std::exchange(source.m_dib, nullptr);
    m_borrowedFrom = std::exchange(source.m_borrowedFrom, nullptr);
}

void CImage::Ghost(const CImage& source)
{
    Free();
    TakeFields(source);
    m_format = source.m_format;
    // Shares the pointer without owning it, so the source must keep its block for as long as this
    // image uses it.
    m_dib = source.m_dib;
    m_borrowedFrom = &source;
}

void CImage::SwapRedBlue(BYTE* buffer, std::size_t length)
{
    // Testing i + 2 avoids the unsigned wrap that length - 2 would give below 2; one or two bytes
    // left over stay as they are.
    for (std::size_t i = 0; i + 2 < length; i += 3)
        std::swap(buffer[i], buffer[i + 2]);
}

void CImage::SetLastError(const CString& text)
{
    m_lastError = text.GetLength() > static_cast<int>(kLastErrorLength) ? text.Left(kLastErrorLength) : text;
}

std::unique_ptr<CImage> CImage::MakeCodec(int format)
{
    switch (format) {
    case FORMAT_BMP: return std::make_unique<CImageBMP>();
    case FORMAT_GIF: return std::make_unique<CImageGIF>();
    case FORMAT_JPEG: return std::make_unique<CImageJPEG>();
    case FORMAT_PNG: return std::make_unique<CImagePNG>();
    case FORMAT_ICO: return std::make_unique<CImageIcon>();
    case FORMAT_TIFF: return std::make_unique<CImageTIFF>();
    default: return nullptr;
    }
}

int CImage::ReadFile(FILE* file, int format)
{
    m_format = format;
    Free();
    // Decoding happens in a separate object, so a picture left half read by a failing codec is
    // destroyed with it and never reaches this image.
    const std::unique_ptr<CImage> codec = MakeCodec(format);
    if (codec == nullptr || file == nullptr)
        return 0;
    codec->m_imageNumber = m_imageNumber;
    const int result = codec->Decode(file);
    // Both tests are needed: CImageGIF::Decode returns 1 when the file ends before any picture,
    // and then there is no block to take.
    if (result != 0 && codec->IsValid()) {
        Transfer(*codec);
        return 1;
    }
    m_lastError = codec->m_lastError;
    m_imageCount = codec->m_imageCount;
    return 0;
}

int CImage::WriteFile(FILE* file, int format)
{
    m_format = format;
    const std::unique_ptr<CImage> codec = MakeCodec(format);
    if (codec == nullptr || !IsValid())
        return 0;
    // The codec borrows the block until the end of this function, so its destruction leaves the
    // pixels here.
    codec->Ghost(*this);
    const int result = codec->Encode(file);
    m_lastError = codec->m_lastError;
    return result;
}

int CImage::ReadFromPath(const CString& path, int format)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        // Drops the earlier picture, so a missing file leaves the image empty just as a failed
        // read does.
        Free();
        return 0;
    }
    const int result = ReadFile(file, format);
    std::fclose(file);
    return result;
}

CBitmap CImage::MakeBitmap(int sourceX, int sourceY, int sourceWidth, int sourceHeight) const
{
    CBitmap bitmap;
    if (!IsValid())
        return bitmap;
    if (sourceWidth < 0)
        sourceWidth = m_header.biWidth - sourceX;
    if (sourceHeight < 0)
        sourceHeight = m_header.biHeight - sourceY;
    // Clips to the picture: sourceX = -10 with a width of 30 keeps columns 0 to 19.
    const int left = std::max(sourceX, 0);
    const int top = std::max(sourceY, 0);
    const int right = std::min(sourceX + sourceWidth, static_cast<int>(m_header.biWidth));
    const int bottom = std::min(sourceY + sourceHeight, static_cast<int>(m_header.biHeight));
    if (right <= left || bottom <= top)
        return bitmap;
    // Without this test an index of -1 would make black transparent, since GetPaletteColor answers
    // black outside the palette. A 24-bit image has no palette and so no transparent colour.
    const bool transparent = m_transparentIndex >= 0 && m_transparentIndex < GetPaletteSize();
    const COLORREF transparentColor = GetPaletteColor(m_transparentIndex);
    std::vector<std::uint32_t> argb;
    argb.reserve(static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const DWORD pixel = GetPixel(x, y);
            const COLORREF color = m_header.biBitCount <= 8 ? GetPaletteColor(static_cast<int>(pixel)) : pixel;
            // COLORREF holds red in its lowest byte while the bitmap wants blue there, so the
            // channels are repacked: RGB(1, 2, 3) becomes 0xFF010203.
            argb.push_back(transparent && color == transparentColor
                               ? 0U
                               : 0xFF000000U | (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
        }
    }
    bitmap.CreateFromPixels(CSize(right - left, bottom - top), std::move(argb));
    return bitmap;
}

BOOL CImage::Draw(CDC* dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight) const
{
    if (!IsValid() || dc == nullptr)
        return FALSE;
    // A negative size means the whole picture's size, even when a smaller source rectangle is
    // given.
    if (width < 0)
        width = m_header.biWidth;
    if (height < 0)
        height = m_header.biHeight;
    const CBitmap bitmap = MakeBitmap(sourceX, sourceY, sourceWidth, sourceHeight);
    if (bitmap.IsEmpty())
        return FALSE;
    return dc->DrawBitmap(bitmap, CRect(x, y, x + width, y + height));
}
