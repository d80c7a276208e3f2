#pragma once
// CImage: a picture held as a device-independent bitmap (DIB) in one block: the information
// header, the palette (2, 16 or 256 entries for 1, 4 or 8 bits a pixel; none for 24 bits) and
// the pixel rows, the bottom row first, each padded to a multiple of 4 bytes. It reads and
// writes files through the format class its format number names, draws itself scaled on any
// device, a palette colour left out when it is made transparent, and may show another image's
// block without owning it (Ghost).
//
// Sizes are checked in 64 bits before anything is allocated: at most 16,384 pixels a side and
// a block of at most 256 MiB.

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Dib.h"
#include "platform/mfc/String.h"

#include <cstdio>
#include <memory>

class CDC;

class CImage {
public:
    // The format numbers, chosen by a file's extension.
    enum EFormat { FORMAT_NONE = -1, FORMAT_BMP = 0, FORMAT_GIF = 1, FORMAT_JPEG = 2, FORMAT_PNG = 3, FORMAT_ICO = 4,
                   FORMAT_TIFF = 5 };
    enum EColorType { COLOR_PALETTE = 1, COLOR_RGB = 2 };
    static constexpr int kLargestSide = 16384;
    static constexpr ULONGLONG kLargestBlock = 256ULL << 20;

    CImage() = default;
    virtual ~CImage() = default;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // The format of the path's last extension, case-insensitive; FORMAT_NONE for none.
    static int FindFormat(const CString& path);
    // The bytes of a row of that many pixels, padded to a multiple of 4.
    static ULONGLONG RowSize(int bitsPerPixel, ULONGLONG width);

    // A picture of that size fits the limits (bits per pixel rounded as Create rounds them).
    static bool IsWithinLimits(LONGLONG width, LONGLONG height, int bitsPerPixel);
    // A new block, bits per pixel rounded up to 1, 4, 8 or 24, palette and pixels zero; NULL
    // (and no block, last error "Image too large") for a side below 1 or above the limit, or
    // a block above it.
    BYTE* Create(int width, int height, int bitsPerPixel);
    // Lets the block go (a borrowed one is left alone).
    virtual void Free();
    bool IsValid() const { return m_dib != nullptr; }

    // Header, palette and pixels.
    ULONGLONG GetSize() const;
    BYTE* GetBits() { return m_dib != nullptr ? m_dib + PixelsOffset() : nullptr; }
    const BYTE* GetBits() const { return m_dib != nullptr ? m_dib + PixelsOffset() : nullptr; }
    // NULL for a 24-bit image or none.
    RGBQUAD* GetPalette();
    const RGBQUAD* GetPalette() const;
    int GetPaletteSize() const { return IsValid() ? static_cast<int>(m_header.biClrUsed) : 0; }
    // Black outside the palette.
    COLORREF GetPaletteColor(int index) const;
    bool IsInside(int x, int y) const;
    // The palette index of a pixel, or for 24 bits its colour; y counts from the picture's top.
    DWORD GetPixel(int x, int y) const;

    // Each writes at most the palette's entries.
    void SetPalette(const RGBQUAD* entries, int count);
    // From red, green, blue triples.
    void SetPalette(const BYTE* triples, int count);
    // A missing green array takes the red one, a missing blue one the green (or red) one.
    void SetPalette(int count, const BYTE* red, const BYTE* green, const BYTE* blue);
    // Entry i the grey i x 256 / entries.
    void SetGrayPalette();
    // The first palette entry of that colour becomes transparent; false (and nothing
    // changed) without a palette or without that colour.
    bool SetTransparentColor(COLORREF color);
    int GetTransparentIndex() const { return m_transparentIndex; }
    void SetTransparentIndex(int index) { m_transparentIndex = index; }

    // Takes the other image's block and fields over and leaves it empty.
    void Transfer(CImage& source);
    // Shows the other image's block and fields; freeing this one leaves the block alone.
    void Ghost(const CImage& source);
    // Swaps the first and third byte of every 3-byte group.
    static void SwapRedBlue(BYTE* buffer, std::size_t length);

    // 1 when read (written) whole, else 0 with the last error where the format has one. A
    // failed read leaves the image empty.
    int ReadFile(FILE* file, int format);
    int WriteFile(FILE* file, int format);
    // 0 when the file does not open.
    int ReadFromPath(const CString& path, int format);

    // The source rectangle (-1: to the picture's edge) stretched to the rectangle (-1: the
    // picture's size), the pixels of the transparent colour left undrawn; 0 without a block
    // or a device.
    BOOL Draw(CDC* dc, int x, int y, int width = -1, int height = -1, int sourceX = 0, int sourceY = 0,
              int sourceWidth = -1, int sourceHeight = -1) const;
    // The source rectangle as a drawable bitmap, the transparent colour's pixels alpha 0; an
    // empty bitmap for a rectangle outside the picture.
    CBitmap MakeBitmap(int sourceX = 0, int sourceY = 0, int sourceWidth = -1, int sourceHeight = -1) const;

    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    int GetWidth() const { return IsValid() ? m_header.biWidth : 0; }
    int GetHeight() const { return IsValid() ? m_header.biHeight : 0; }
    int GetBitsPerPixel() const { return IsValid() ? m_header.biBitCount : 0; }
    int GetRowSize() const { return static_cast<int>(m_rowSize); }
    int GetFormat() const { return m_format; }
    int GetColorType() const { return m_colorType; }
    const CString& GetLastError() const { return m_lastError; }
    int GetJpegQuality() const { return m_jpegQuality; }
    void SetJpegQuality(int quality) { m_jpegQuality = quality; }
    int GetImageNumber() const { return m_imageNumber; }
    void SetImageNumber(int number) { m_imageNumber = number; }
    int GetImageCount() const { return m_imageCount; }
    int GetFrameDelay() const { return m_frameDelay; }

protected:
    // The format classes read and write a file here; 1 or 0.
    virtual int Decode(FILE* file) { return 0; }
    virtual int Encode(FILE* file) { return 0; }
    // At most 255 characters are kept.
    void SetLastError(const CString& text);
    void SetImageCount(int count) { m_imageCount = count; }
    void SetFrameDelay(int delay) { m_frameDelay = delay; }

private:
    // The object of the format's class; NULL for an unknown format.
    static std::unique_ptr<CImage> MakeCodec(int format);
    ULONGLONG PixelsOffset() const { return sizeof(BITMAPINFOHEADER) + 4ULL * m_header.biClrUsed; }
    void TakeFields(const CImage& source);

    std::unique_ptr<BYTE[]> m_ownedDib;
    BYTE* m_dib = nullptr;
    BITMAPINFOHEADER m_header;
    ULONGLONG m_rowSize = 0;
    const CImage* m_borrowedFrom = nullptr;
    int m_format = FORMAT_NONE;
    int m_colorType = 0;
    CString m_lastError;
    int m_transparentIndex = -1;
    int m_jpegQuality = 75;
    int m_imageNumber = 0;
    int m_imageCount = 0;
    int m_frameDelay = 0;
};
