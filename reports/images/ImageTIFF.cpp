/*
 * Reads and writes TIFF images by giving libtiff callbacks over a C stream the caller already
 * holds. Decode opens a handle, picks the page, reads its tags and hands over to
 * ReadPalettePicture or ReadColorPicture, which create the image block and fill it. Encode goes
 * the other way, from tags to colour map to rows. Offsets the library sees count from the stream's
 * position at opening, so a TIFF may stand inside a larger file. Library messages come back
 * through the two handlers into the image object, which has to outlive the handle.
 */
#include "reports/images/ImageTIFF.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include <tiffio.h>

namespace {

// 512 MiB (536,870,912 bytes), the most libtiff may request in one piece for a handle, so a
// damaged tag with a huge count fails instead of exhausting memory.
constexpr tmsize_t kLargestLibraryAllocation = tmsize_t{512} << 20;

// The caller's stream, read or written from where it stood when the TIFF was opened.
struct TTiffStream {
    FILE* file;
    off_t start;
};

TTiffStream* StreamOf(thandle_t handle)
{
    return static_cast<TTiffStream*>(handle);
}

tmsize_t TiffRead(thandle_t handle, void* buffer, tmsize_t size)
{
    return static_cast<tmsize_t>(std::fread(buffer, 1, static_cast<std::size_t>(size), StreamOf(handle)->file));
}

tmsize_t TiffWrite(thandle_t handle, void* buffer, tmsize_t size)
{
    return static_cast<tmsize_t>(std::fwrite(buffer, 1, static_cast<std::size_t>(size), StreamOf(handle)->file));
}

// Only SEEK_SET is shifted by the start; the other origins are already relative to the stream.
// With a start of 100, a seek to 8 goes to byte 108 and returns 8, the position as the library
// counts it.
toff_t TiffSeek(thandle_t handle, toff_t offset, int whence)
{
    TTiffStream& stream = *StreamOf(handle);
    const off_t target = whence == SEEK_SET ? stream.start + static_cast<off_t>(offset) : static_cast<off_t>(offset);
    if (fseeko(stream.file, target, whence) != 0)
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(ftello(stream.file) - stream.start);
}

// Reports success and leaves the stream open, since the caller owns it and Encode still flushes it
// after the handle is closed.
int TiffClose(thandle_t)
{
    return 0;
}

// Measures by seeking to the end and then back, so the library's read position survives the call.
// The size counts from the start and is never negative.
toff_t TiffSize(thandle_t handle)
{
    TTiffStream& stream = *StreamOf(handle);
    const off_t position = ftello(stream.file);
    fseeko(stream.file, 0, SEEK_END);
    const off_t end = ftello(stream.file);
    fseeko(stream.file, position, SEEK_SET);
    return static_cast<toff_t>(std::max<off_t>(end - stream.start, 0));
}

// Returning 0 declines memory mapping, so the library fetches its data through TiffRead and
// TiffSeek.
int TiffMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void TiffUnmap(thandle_t, void*, toff_t)
{
}

// Nothing of the library reaches the terminal.
void SilenceLibrary()
{
    // The plain handlers are global to the library, so they are cleared once for the process,
    // whichever thread comes first. The handlers that Open sets belong to one handle and are
    // unaffected.
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
    });
}

struct TTiffCloser {
    void operator()(TIFF* handle) const { TIFFClose(handle); }
};
using TTiff = std::unique_ptr<TIFF, TTiffCloser>;

// Memory from _TIFFmalloc has to go back through _TIFFfree, not delete.
struct TTiffFree {
    void operator()(void* memory) const { _TIFFfree(memory); }
};

// Accepts exactly black and white in either order; any other pair of colours needs a colour map.
// Encode looks at entry 0 afterwards to learn which order it has.
bool IsBlackAndWhite(const CImage& image)
{
    const COLORREF first = image.GetPaletteColor(0);
    const COLORREF second = image.GetPaletteColor(1);
    return (first == RGB(0, 0, 0) && second == RGB(255, 255, 255)) ||
           (first == RGB(255, 255, 255) && second == RGB(0, 0, 0));
}

} // namespace

// Called from inside libtiff calls, with the image as user data. Longer messages are cut to 255
// characters. Decode replaces this text with its own fixed messages on most failures, while Encode
// leaves it standing.
int CImageTIFF::OnLibraryError(TIFF*, void* image, const char* module, const char* format, va_list arguments)
{
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    static_cast<CImageTIFF*>(image)->SetLastError(text);
    // A nonzero result tells libtiff the message is dealt with, so it does not go on to the global
    // handler.
    return 1;
}

int CImageTIFF::OnLibraryWarning(TIFF*, void* image, const char* module, const char* format, va_list arguments)
{
    // The library skips a tag whose data lies past the file's end with a warning.
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    if (std::strstr(text, "IO error") != nullptr)
        static_cast<CImageTIFF*>(image)->m_cutShort = true;
    // Handled, as in OnLibraryError, whether or not the text was of interest.
    return 1;
}

TIFF* CImageTIFF::Open(void* stream, const char* mode)
{
    SilenceLibrary();
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr)
        return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, OnLibraryError, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, OnLibraryWarning, this);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kLargestLibraryAllocation);
    TIFF* handle = TIFFClientOpenExt("TIFF IMAGE", mode, stream, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                     TiffMap, TiffUnmap, options);
    // The handle keeps its own copy of the settings, so the options can go at once, whether or not
    // the opening succeeded.
    TIFFOpenOptionsFree(options);
    return handle;
}

int CImageTIFF::Decode(FILE* file)
{
    // A null file or a stream that cannot tell its position gives -1, and no opening is tried. The
    // record is declared before the handle, so it is destroyed after it; closing may still use the
    // callbacks.
    TTiffStream stream{file, file != nullptr ? ftello(file) : -1};
    const TTiff handle(stream.start >= 0 ? Open(&stream, "r") : nullptr);
    if (handle == nullptr) {
        SetLastError("Error encountered while opening TIFF file");
        return 0;
    }
    // The count has to be set first, because the range check below reads it. Image numbers start
    // at 0, and the negative test comes before the cast to the unsigned directory type.
    SetImageCount(TIFFNumberOfDirectories(handle.get()));
    if (GetImageNumber() < 0 || GetImageNumber() >= GetImageCount() ||
        TIFFSetDirectory(handle.get(), static_cast<tdir_t>(GetImageNumber())) == 0) {
        SetLastError("Error: page not present in TIFF file");
        return 0;
    }
    // TIFFGetField leaves its variable alone when a tag is absent, so these initial values stand
    // in for missing tags; the Defaulted calls supply the library's defaults instead.
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t samples = 1;
    uint16_t bits = 1;
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    TIFFGetField(handle.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(handle.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(handle.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(handle.get(), TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetField(handle.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    // By now the directory has been read, so a warning about unreadable tag data has already set
    // the flag. Stopping here avoids creating an image from incomplete tags.
    if (m_cutShort) {
        SetLastError("Corrupted TIFF file!");
        return 0;
    }
    // ReadPalettePicture holds 256 colours; a 16-bit map would have 65,536.
    if (photometric == PHOTOMETRIC_PALETTE && bits > 8) {
        SetLastError("Unsupported image format");
        return 0;
    }
    // Pictures that a palette image holds exactly are read as one; all others in colour.
    const bool grey = photometric == PHOTOMETRIC_MINISWHITE || photometric == PHOTOMETRIC_MINISBLACK;
    // Tiled files go to the colour reader because ReadPalettePicture reads strips. So do 4-bit
    // grey and 2-bit palette pictures, which have no matching case here.
    const bool paletted = samples == 1 && TIFFIsTiled(handle.get()) == 0 &&
                          ((grey && (bits == 1 || bits == 8)) ||
                           (photometric == PHOTOMETRIC_PALETTE && (bits == 1 || bits == 4 || bits == 8)));
    return paletted ? ReadPalettePicture(handle.get(), static_cast<int>(width), static_cast<int>(height), bits, samples,
                                         photometric)
                    : ReadColorPicture(handle.get(), static_cast<int>(width), static_cast<int>(height));
}

int CImageTIFF::ReadColorPicture(TIFF* handle, int width, int height)
{
    if (Create(width, height, 24) == nullptr)
        return 0;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Four bytes a pixel: 1000 by 800 pixels take 3,200,000 bytes. The sizes are widened before
    // multiplying so that the product does not overflow an int.
    const std::unique_ptr<uint32_t, TTiffFree> raster(static_cast<uint32_t*>(_TIFFmalloc(static_cast<tmsize_t>(pixels * 4))));
    if (raster == nullptr) {
        Free();
        SetLastError("No space for raster buffer");
        return 0;
    }
    // The last argument makes the library stop at the first read error, so a damaged strip fails
    // the whole picture instead of leaving a partly filled one.
    if (TIFFReadRGBAImage(handle, static_cast<uint32_t>(width), static_cast<uint32_t>(height), raster.get(), 1) == 0) {
        Free();
        SetLastError("Corrupted TIFF file!");
        return 0;
    }
    // The raster's rows run bottom first, as the block's do.
    for (int row = 0; row < height; ++row) {
        // Each raster element packs red, green, blue and alpha. The block takes blue, green, red
        // and no alpha, and its rows are stepped by GetRowSize, which may exceed three bytes a
        // pixel.
        const uint32_t* in = raster.get() + static_cast<std::size_t>(row) * width;
        BYTE* out = GetBits() + static_cast<std::size_t>(row) * GetRowSize();
        for (int x = 0; x < width; ++x) {
            out[3 * x] = static_cast<BYTE>(TIFFGetB(in[x]));
            out[3 * x + 1] = static_cast<BYTE>(TIFFGetG(in[x]));
            out[3 * x + 2] = static_cast<BYTE>(TIFFGetR(in[x]));
        }
    }
    return 1;
}

int CImageTIFF::ReadPalettePicture(TIFF* handle, int width, int height, int bits, int samples, int photometric)
{
    // One-bit pictures stay at 1 bit whether grey or palette; 4 bits occur only with a colour map,
    // and the rest are 8.
    const int bitsPerPixel = bits == 1 ? 1 : photometric == PHOTOMETRIC_PALETTE && bits == 4 ? 4 : 8;
    if (Create(width, height, bitsPerPixel) == nullptr)
        return 0;
    // Three bytes an entry, red first. Entries not set below stay black, which the 1-bit case
    // relies on for its other colour.
    std::array<BYTE, 3 * 256> palette{};
    const auto setEntry = [&palette](int index, int value) {
        std::fill_n(palette.begin() + 3 * index, 3, static_cast<BYTE>(value));
    };
    if (photometric == PHOTOMETRIC_PALETTE) {
        uint16_t* red = nullptr;
        uint16_t* green = nullptr;
        uint16_t* blue = nullptr;
        // The three arrays belong to the library and are not freed here.
        if (TIFFGetField(handle, TIFFTAG_COLORMAP, &red, &green, &blue) == 0) {
            Free();
            SetLastError("Corrupted TIFF file!");
            return 0;
        }
        const int entries = 1 << bits;
        const auto exceeds = [entries](const uint16_t* channel) {
            return std::any_of(channel, channel + entries, [](uint16_t value) { return value > 255; });
        };
        // Colour maps should hold 16-bit values, but some files store 8-bit ones. A single value
        // above 255 in any channel marks the whole map as 16-bit: 32896 then becomes 128, while in
        // an 8-bit map 128 stays 128.
        const bool wide = exceeds(red) || exceeds(green) || exceeds(blue);
        const auto narrow = [wide](uint16_t value) { return static_cast<BYTE>(wide ? value * 255 / 65535 : value); };
        for (int i = 0; i < entries; ++i) {
            palette[3 * i] = narrow(red[i]);
            palette[3 * i + 1] = narrow(green[i]);
            palette[3 * i + 2] = narrow(blue[i]);
        }
    } else if (bits == 1) {
        // The white entry is 1 when zero means black and 0 when zero means white, so the bits can
        // be copied unchanged.
        setEntry(photometric == PHOTOMETRIC_MINISBLACK ? 1 : 0, 255);
    } else {
        for (int i = 0; i < 256; ++i)
            setEntry(i, photometric == PHOTOMETRIC_MINISBLACK ? i : 255 - i);
    }
    SetPalette(palette.data(), GetPaletteSize());

    uint32_t rowsPerStrip = static_cast<uint32_t>(height);
    TIFFGetFieldDefaulted(handle, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // Without the tag the default is the largest 32-bit number, meaning one strip for the whole
    // picture; the upper bound keeps the buffer to the picture's height. The lower bound makes the
    // loop below advance.
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, static_cast<uint32_t>(height));
    // Bits rounded up to whole bytes: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes.
    const std::size_t line = (static_cast<std::size_t>(samples) * bits * width + 7) / 8;
    std::vector<BYTE> strip(line * rowsPerStrip);
    for (int first = 0, index = 0; first < height; first += static_cast<int>(rowsPerStrip), ++index) {
        // The last strip may be shorter: 100 rows in strips of 32 leave 4 for the fourth.
        const int rows = std::min(static_cast<int>(rowsPerStrip), height - first);
        const tmsize_t wanted = static_cast<tmsize_t>(line) * rows;
        // Both an error (-1) and a short strip fall below the wanted count and fail the picture.
        if (TIFFReadEncodedStrip(handle, static_cast<uint32_t>(index), strip.data(), wanted) < wanted) {
            Free();
            SetLastError("Corrupted TIFF file!");
            return 0;
        }
        // The file runs top row first and the block bottom row first: in a picture of 100 rows,
        // the first row of the strip starting at 32 goes to block row 67. The smaller of the two
        // row lengths is copied, since their padding may differ.
        for (int r = 0; r < rows; ++r)
            std::copy_n(strip.data() + line * r, std::min(line, static_cast<std::size_t>(GetRowSize())),
                        GetBits() + static_cast<std::size_t>(height - 1 - first - r) * GetRowSize());
    }
    return 1;
}

int CImageTIFF::Encode(FILE* file)
{
    if (file == nullptr || !IsValid())
        return 0;
    TTiffStream stream{file, ftello(file)};
    TTiff handle(stream.start >= 0 ? Open(&stream, "w") : nullptr);
    if (handle == nullptr)
        return 0;
    const int bitsPerPixel = GetBitsPerPixel();
    const int samples = bitsPerPixel == 24 ? 3 : 1;
    const bool bilevel = bitsPerPixel == 1 && IsBlackAndWhite(*this);
    TIFF* tiff = handle.get();
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(GetWidth()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(GetHeight()));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(samples));
    // Bits are counted per sample, so a 24-bit image has 24 / 3 = 8.
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bitsPerPixel / samples));
    uint16_t photometric = samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_PALETTE;
    // Naming the meaning of zero after entry 0 lets the bits be written as they are, without
    // inverting them.
    if (bilevel)
        photometric = GetPaletteColor(0) == RGB(0, 0, 0) ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_MINISWHITE;
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(1));
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 72.0);
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 72.0);
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, static_cast<uint32_t>(0));
    // Group 4 coding works on 1-bit data only, so it is tied to the bilevel case.
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, bilevel ? COMPRESSION_CCITTFAX4
                                           : bitsPerPixel == 4 ? COMPRESSION_NONE
                                                               : COMPRESSION_PACKBITS);
    // A zero-filled map of 256 entries a channel; the library writes as many as the depth has.
    std::array<uint16_t, 256> red{};
    std::array<uint16_t, 256> green{};
    std::array<uint16_t, 256> blue{};
    if (photometric == PHOTOMETRIC_PALETTE) {
        for (int i = 0; i < GetPaletteSize(); ++i) {
            const COLORREF color = GetPaletteColor(i);
            // Multiplying by 257 spreads 0 to 255 over 0 to 65535 exactly: 128 becomes 32896,
            // which ReadPalettePicture turns back into 128.
            red[i] = static_cast<uint16_t>(GetRValue(color) * 257);
            green[i] = static_cast<uint16_t>(GetGValue(color) * 257);
            blue[i] = static_cast<uint16_t>(GetBValue(color) * 257);
        }
        TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    // Each row is worked on in a copy, because swapping red and blue in place would otherwise
    // change the image being saved.
    std::vector<BYTE> row(static_cast<std::size_t>(GetRowSize()));
    for (int y = 0; y < GetHeight(); ++y) {
        const BYTE* bits = GetBits() + static_cast<std::size_t>(GetHeight() - 1 - y) * GetRowSize();
        std::copy_n(bits, row.size(), row.begin());
        if (samples == 3)
            SwapRedBlue(row.data(), 3 * static_cast<std::size_t>(GetWidth()));
        if (TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) < 0)
            return 0;
    }
    if (TIFFFlush(tiff) == 0)
        return 0;
    // Closing may still write to the stream, so it comes before the final flush and error check;
    // TIFFClose itself returns no result.
    handle.reset();
    return std::fflush(file) == 0 && std::ferror(file) == 0 ? 1 : 0;
}
