/*
 * Converts between PNG streams and the image's bottom-up, blue-first rows. Reading sets up
 * libpng's transformations from the file's colour type and depth, checks the size, creates the
 * image, has the whole picture decoded into a separate buffer and then converts it row by row.
 * Transparency is blended in two places: into the palette entries of palette files, and into the
 * pixels of the others. Any error, from the library or from the checks here, goes through
 * png_error to the one jump point that cleans up. Writing needs no such buffer and passes the
 * image's rows directly.
 */
#include "reports/images/ImagePNG.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>

// libpng reports errors by a jump back into the call that started it; the functions that set
// the jump point hold no C++ object with a destructor across it, and what they must free
// after the jump is held in volatile pointers.

namespace {

// The value is set just before png_error is called, since the jump itself carries no reason.
enum EPngFailure { PNG_READ, PNG_UNSUPPORTED, PNG_TOO_LARGE };

// Each a name and its terminating zero.
constexpr png_byte kSkippedChunks[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0"
                                      "sPLT\0sRGB\0tEXt\0tIME\0zTXt";
// A name takes four letters and a zero, five bytes: 85 bytes give 17 chunks. The last zero is the
// literal's own.
constexpr int kSkippedChunkCount = static_cast<int>(sizeof kSkippedChunks / 5);

// Must not return to the library; the message is dropped.
[[noreturn]] void PngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp)
{
}

// The colour over the ground at that opacity.
BYTE Composite(int color, int alpha, int ground)
{
    // Adding 127 rounds to the nearest value: 200 at opacity 128 over 31 gives (25600 + 3937 +
    // 127) / 255 = 116, where plain division gives 115. Opacity 255 returns the colour and 0 the
    // ground.
    return static_cast<BYTE>((color * alpha + ground * (255 - alpha) + 127) / 255);
}

// One row of the library's output into a row of the image.
void ConvertRow(const png_byte* in, BYTE* out, png_uint_32 width, int channels, png_size_t rowBytes)
{
    const BYTE red = GetRValue(CImagePNG::kBackground);
    const BYTE green = GetGValue(CImagePNG::kBackground);
    const BYTE blue = GetBValue(CImagePNG::kBackground);
    // One-channel rows skip the loop and are copied whole below, because palette rows of 1 or 4
    // bits are still packed and have no byte for each pixel.
    for (png_uint_32 x = 0; x < width && channels > 1; ++x) {
        const png_byte* pixel = in + static_cast<std::size_t>(x) * channels;
        switch (channels) {
        case 2: out[x] = Composite(pixel[0], pixel[1], CImagePNG::kGreyBackground); break;
        case 3:
            out[3 * x] = pixel[2];
            out[3 * x + 1] = pixel[1];
            out[3 * x + 2] = pixel[0];
            break;
        default:
            // Four channels: the library's red-green-blue-alpha becomes blue-green-red over the
            // background.
            out[3 * x] = Composite(pixel[2], pixel[3], blue);
            out[3 * x + 1] = Composite(pixel[1], pixel[3], green);
            out[3 * x + 2] = Composite(pixel[0], pixel[3], red);
        }
    }
    if (channels == 1)
        std::memcpy(out, in, rowBytes);
}

int DecodePng(FILE* file, CImage& image, EPngFailure& failure)
{
    failure = PNG_READ;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr)
        return 0;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 0;
    }
    // Both are assigned after the jump point is set; without volatile their values would be
    // indeterminate after a jump, and the cleanup would free the wrong thing. They start as null,
    // which png_free accepts.
    png_bytep volatile pixels = nullptr;
    png_bytepp volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_free(png, rows);
        png_free(png, pixels);
        png_destroy_read_struct(&png, &info, nullptr);
        image.Free();
        return 0;
    }
    png_init_io(png, file);
    // Chunks the picture does not need are skipped unread: the library would allocate (and
    // clear) whatever length a text or profile chunk claims.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks, kSkippedChunkCount);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colorType = png_get_color_type(png, info);
    const int bitDepth = png_get_bit_depth(png, info);
    png_colorp palette = nullptr;
    int paletteEntries = 0;
    if (colorType == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(png, info, &palette, &paletteEntries) == 0)
        png_error(png, "no palette");
    // Also keeps the loop over the entries within the 256 triples below.
    if (paletteEntries > 256) {
        failure = PNG_UNSUPPORTED;
        png_error(png, "palette");
    }
    if (bitDepth == 16)
        png_set_strip_16(png);
    // Spreads 2-bit indices to one a byte, to match the 8-bit image created for them; 1- and 4-bit
    // indices stay packed.
    if (colorType == PNG_COLOR_TYPE_PALETTE && bitDepth == 2)
        png_set_packing(png);
    // Scales as well as widens, so that a 1-bit white becomes 255 and fits the grey ramp.
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    // Outside palette files tRNS names a single transparent colour, which becomes an alpha channel
    // for ConvertRow to blend. A palette's opacities are handled with its entries.
    const bool transparentColor = colorType != PNG_COLOR_TYPE_PALETTE && png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparentColor)
        png_set_tRNS_to_alpha(png);
    // The depth of the image, not of the file: grey with alpha gives 8 and colour with alpha 24,
    // as the alpha is gone after blending.
    const int outputBits = colorType == PNG_COLOR_TYPE_PALETTE ? (bitDepth == 2 ? 8 : bitDepth)
                           : (colorType & PNG_COLOR_MASK_COLOR) != 0 ? 24
                                                                     : 8;
    if (!CImage::IsWithinLimits(width, height, outputBits)) {
        failure = PNG_TOO_LARGE;
        png_error(png, "size");
    }
    png_set_interlace_handling(png);
    // From here on the library reports the row layout after the transformations: 100 pixels of
    // 16-bit colour with alpha take 400 bytes, not 800.
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    const png_size_t rowBytes = png_get_rowbytes(png, info);
    if (image.Create(static_cast<int>(width), static_cast<int>(height), outputBits) == nullptr)
        png_error(png, "size");
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_bytep alpha = nullptr;
        int alphaEntries = 0;
        png_get_tRNS(png, info, &alpha, &alphaEntries, nullptr);
        BYTE triples[3 * 256] = {};
        for (int i = 0; i < paletteEntries; ++i) {
            // The file may give opacities for only the first entries; the rest are opaque.
            const int opacity = i < alphaEntries && alpha != nullptr ? alpha[i] : 255;
            triples[3 * i] = Composite(palette[i].red, opacity, GetRValue(CImagePNG::kBackground));
            triples[3 * i + 1] = Composite(palette[i].green, opacity, GetGValue(CImagePNG::kBackground));
            triples[3 * i + 2] = Composite(palette[i].blue, opacity, GetBValue(CImagePNG::kBackground));
        }
        image.SetPalette(triples, paletteEntries);
    } else if (channels <= 2) {
        image.SetGrayPalette();
    }
    // ConvertRow copies rowBytes of a one-channel row unchecked, so a longer row must stop here.
    if (rowBytes > static_cast<png_size_t>(image.GetRowSize()) && channels == 1)
        png_error(png, "row");
    // This allocator returns null instead of raising an error, which lets the failure be reported
    // as a size problem. The whole picture is held because the passes of an interlaced file return
    // to the same rows.
    pixels = static_cast<png_bytep>(png_malloc_warn(png, rowBytes * height));
    rows = static_cast<png_bytepp>(png_malloc_warn(png, sizeof(png_bytep) * height));
    if (pixels == nullptr || rows == nullptr) {
        failure = PNG_TOO_LARGE;
        png_error(png, "memory");
    }
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = pixels + rowBytes * y;
    png_read_image(png, rows);
    // Reads on to the end chunk, so a file cut after its pixels still fails, and the stream is
    // left behind the picture.
    png_read_end(png, nullptr);
    for (png_uint_32 y = 0; y < height; ++y)
        ConvertRow(rows[y], image.GetBits() + static_cast<std::size_t>(height - 1 - y) * image.GetRowSize(), width,
                   channels, rowBytes);
    png_free(png, rows);
    png_free(png, pixels);
    png_destroy_read_struct(&png, &info, nullptr);
    return 1;
}

int EncodePng(FILE* file, CImage& image)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (png == nullptr)
        return 0;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return 0;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return 0;
    }
    png_init_io(png, file);
    const int bits = image.GetBitsPerPixel();
    // Up to 8 bits the rows are written as packed indices at their own depth; deeper images go out
    // as 8-bit red, green and blue.
    const bool paletted = bits <= 8;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.GetWidth()), static_cast<png_uint_32>(image.GetHeight()),
                 paletted ? bits : 8, paletted ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256];
    if (paletted) {
        for (int i = 0; i < image.GetPaletteSize(); ++i) {
            const COLORREF color = image.GetPaletteColor(i);
            palette[i] = png_color{GetRValue(color), GetGValue(color), GetBValue(color)};
        }
        png_set_PLTE(png, info, palette, image.GetPaletteSize());
    }
    png_write_info(png, info);
    if (!paletted)
        png_set_bgr(png);
    // Starts at the block's last row, the picture's top, which PNG stores first.
    for (int y = image.GetHeight() - 1; y >= 0; --y)
        png_write_row(png, image.GetBits() + static_cast<std::size_t>(y) * image.GetRowSize());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 1;
}

} // namespace

int CImagePNG::Decode(FILE* file)
{
    EPngFailure failure = PNG_READ;
    if (DecodePng(file, *this, failure) != 0)
        return 1;
    // An ordinary read failure sets no text here.
    if (failure == PNG_UNSUPPORTED)
        SetLastError("Unsupported image format");
    else if (failure == PNG_TOO_LARGE)
        SetLastError("Image too large");
    return 0;
}

int CImagePNG::Encode(FILE* file)
{
    if (file == nullptr || !IsValid())
        return 0;
    // Buffered bytes can still fail to reach the file, so the flush and the stream's error flag
    // count too.
    return EncodePng(file, *this) != 0 && std::fflush(file) == 0 && std::ferror(file) == 0 ? 1 : 0;
}
