/*
 * Tests CImage's JPEG and PNG reading and writing against libjpeg and libpng used directly. The
 * helpers build files in memory with those libraries, or decode PNG files that CImage wrote, so
 * that an error shared by CImage's reader and writer does not hide itself. JPEG is lossy, so its
 * colours are compared within a tolerance, while most PNG pixels must match exactly. The damage
 * tests cut files short or patch header fields at fixed offsets, and expect a result of 0 and an
 * image without a block.
 */
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/tests/images/ImageFixtures.h"

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A JPEG that libjpeg writes of rows of the given components (1 grey, 3 RGB, 4 CMYK).
Bytes LibjpegFile(int width, int height, int components, BYTE value)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    // The stream grows a malloc'ed buffer; buffer and size are dependable only after a flush or
    // close, which is why they are read after fclose and the buffer is released with free.
    FILE* stream = open_memstream(&buffer, &size);
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it. The standard one ends the process on a fatal error, so no call here needs its
    // result checked.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, stream);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // The defaults are derived from in_color_space, so that field has to be set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole height, since every sample of the picture has the same value.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width * components), value);
    for (int y = 0; y < height; ++y) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(stream);
    Bytes bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

// A PNG that libpng writes of samples in the given format (8 bits, or 16 for the linear
// formats), row by row from the top, with a colour map of that many entries when it has one.
Bytes LibpngFile(int width, int height, png_uint_32 format, const void* samples, const BYTE* colormap = nullptr,
                 int colormapEntries = 0)
{
    // The simplified libpng interface requires a zeroed structure with the version set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    image.colormap_entries = static_cast<png_uint_32>(colormapEntries);
    png_alloc_size_t size = 0;
    // With a null buffer this call only works out the size needed; the second one writes. The row
    // stride of 0 means tightly packed rows, and the 0 before samples keeps 16-bit input from
    // being reduced to 8 bits.
    png_image_write_to_memory(&image, nullptr, &size, 0, samples, 0, colormap);
    Bytes bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, samples, 0, colormap);
    // The second call sets size to the bytes really written, which may be fewer than were
    // reserved.
    bytes.resize(size);
    return bytes;
}

Bytes LibpngFile(int width, int height, png_uint_32 format, const std::vector<BYTE>& samples)
{
    return LibpngFile(width, height, format, samples.data());
}

// The PNG's pixels as libpng reads them, 8-bit RGB, row by row from the top.
std::vector<BYTE> LibpngPixels(const Bytes& bytes, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // On failure width and height are left untouched, so the caller's initial zeros make its size
    // checks fail.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {};
    // Beginning the read fills in the file's own format. Replacing it before the finish asks
    // libpng to convert, palette images included, and PNG_IMAGE_SIZE then counts 3 bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<BYTE> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

void ExpectNear(COLORREF actual, COLORREF expected, int tolerance, const char* what)
{
    EXPECT_NEAR(GetRValue(actual), GetRValue(expected), tolerance) << what;
    EXPECT_NEAR(GetGValue(actual), GetGValue(expected), tolerance) << what;
    EXPECT_NEAR(GetBValue(actual), GetBValue(expected), tolerance) << what;
}

} // namespace

TEST(ImageJPEG, GreyAndColourFilesReadAsTheirDepths)
{
    const Bytes grey = LibjpegFile(8, 8, 1, 90);
    CImage image;
    ASSERT_EQ(ReadImageBytes(image, grey.data(), grey.size(), CImage::FORMAT_JPEG), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetPaletteSize(), 256);
    EXPECT_EQ(image.GetPaletteColor(200), RGB(200, 200, 200)) << "a grey ramp";
    // JPEG rounding may move a flat grey slightly, hence the margin of 2.
    EXPECT_NEAR(static_cast<int>(image.GetPixel(3, 3)), 90, 2);

    // A flat block written at quality 75 and read back: at most 8 off a channel, in its order.
    CImage flat;
    flat.Create(16, 16, 24);
    for (int i = 0; i < 16 * 16; ++i) {
        // Pixels are stored blue, green, red, so 50, 100, 200 must read back as RGB(200, 100, 50).
        // If the channels were swapped, red would be 150 off, far beyond the tolerance of 8.
        BYTE* pixel = flat.GetBits() + (i / 16) * flat.GetRowSize() + 3 * (i % 16);
        pixel[0] = 50;
        pixel[1] = 100;
        pixel[2] = 200;
    }
    EXPECT_EQ(flat.GetJpegQuality(), 75);
    const Bytes written = WriteImageBytes(flat, CImage::FORMAT_JPEG);
    ASSERT_FALSE(written.empty());
    CImage read;
    ASSERT_EQ(ReadImageBytes(read, written.data(), written.size(), CImage::FORMAT_JPEG), 1);
    EXPECT_EQ(read.GetBitsPerPixel(), 24);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{7, 9}, std::pair{15, 15}})
        ExpectNear(ColorAt(read, x, y), RGB(200, 100, 50), 8, "a flat block");

    // A palette image is written as its colours.
    CImage palette;
    // A new image's pixels are 0, so the whole picture shows palette entry 0, the green one.
    palette.Create(8, 8, 1);
    const BYTE triples[] = {0, 160, 0, 0, 0, 0};
    palette.SetPalette(triples, 2);
    const Bytes green = WriteImageBytes(palette, CImage::FORMAT_JPEG);
    ASSERT_EQ(ReadImageBytes(read, green.data(), green.size(), CImage::FORMAT_JPEG), 1);
    ExpectNear(ColorAt(read, 4, 4), RGB(0, 160, 0), 8, "palette colours");
}

TEST(ImageJPEG, DamagedUnsupportedAndHugeFilesReadNothing)
{
    const Bytes whole = LibjpegFile(64, 64, 3, 128);
    // The cuts fall at nothing at all, inside the headers, halfway, and just before the end; even
    // a file that lacks only its last 10 bytes must be refused.
    for (const std::size_t size : {std::size_t{0}, std::size_t{2}, std::size_t{100}, whole.size() / 2, whole.size() - 10}) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, whole.data(), size, CImage::FORMAT_JPEG), 0) << "cut at " << size;
        EXPECT_FALSE(image.IsValid());
    }
    const Bytes cmyk = LibjpegFile(8, 8, 4, 30);
    CImage image;
    EXPECT_EQ(ReadImageBytes(image, cmyk.data(), cmyk.size(), CImage::FORMAT_JPEG), 0);
    EXPECT_EQ(image.GetLastError(), "Unsupported image format");

    // The frame header's height and width made 20000.
    Bytes huge = whole;
    // FF C0 starts the baseline frame header. Two length bytes and one precision byte follow, so
    // the height is at i + 5 and the width at i + 7, high byte first: 0x4E20 is 20000. The loop
    // bound keeps i + 8 inside the file.
    for (std::size_t i = 0; i + 8 < huge.size(); ++i) {
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 7] = 0x4E;
            huge[i + 6] = huge[i + 8] = 0x20;
            break;
        }
    }
    EXPECT_EQ(ReadImageBytes(image, huge.data(), huge.size(), CImage::FORMAT_JPEG), 0);
    EXPECT_EQ(image.GetLastError(), "Image too large");
}

TEST(ImagePNG, TransparencyIsCompositedOntoTheBackground)
{
    // Red at alpha 128, fully transparent, opaque red; row 2 opaque blue, green, white.
    const std::vector<BYTE> rgba = {255, 0, 0, 128, 9, 9, 9, 0, 255, 0, 0, 255,
                                    0, 0, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255};
    const Bytes bytes = LibpngFile(3, 2, PNG_FORMAT_RGBA, rgba);
    CImage image;
    ASSERT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_PNG), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    // Half red over the background (31, 127, 255) gives red 255 x 128/255 + 31 x 127/255 = 143,
    // green 127 x 127/255 = 63 and blue 127. The margin of 1 allows for rounding.
    ExpectNear(ColorAt(image, 0, 0), RGB(143, 63, 127), 1, "half red");
    // The fully transparent pixel's own colour, 9, 9, 9, must vanish, leaving the bare background.
    EXPECT_EQ(ColorAt(image, 1, 0), RGB(31, 127, 255));
    EXPECT_EQ(ColorAt(image, 2, 0), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(image, 0, 1), RGB(0, 0, 255));

    // Grey with alpha onto the background's grey, as a grey ramp image.
    const Bytes greyAlpha = LibpngFile(2, 1, PNG_FORMAT_GA, {200, 255, 200, 0});
    ASSERT_EQ(ReadImageBytes(image, greyAlpha.data(), greyAlpha.size(), CImage::FORMAT_PNG), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetPixel(0, 0), 200u);
    // The background's grey agrees with 0.299 x 31 + 0.587 x 127 + 0.114 x 255 = 112.9, rounded to
    // 113.
    EXPECT_EQ(image.GetPixel(1, 0), 113u);
    EXPECT_EQ(image.GetPaletteColor(113), RGB(113, 113, 113));

    // A palette with a transparent entry: the entries are composited, the palette kept.
    const BYTE colormap[] = {255, 0, 0, 0, 0, 0, 255, 255};
    const BYTE indices[] = {0, 1};
    // Each colour map entry is red, green, blue, alpha: entry 0 is a fully transparent red that
    // must turn into the background colour, entry 1 an opaque blue that must stay.
    const Bytes paletted = LibpngFile(2, 1, PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, indices, colormap, 2);
    ASSERT_EQ(ReadImageBytes(image, paletted.data(), paletted.size(), CImage::FORMAT_PNG), 1);
    EXPECT_LE(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(ColorAt(image, 0, 0), RGB(31, 127, 255));
    EXPECT_EQ(ColorAt(image, 1, 0), RGB(0, 0, 255));
}

TEST(ImagePNG, DepthsAndFormsAreHeldAsTheImageHoldsThem)
{
    const Bytes grey = LibpngFile(3, 1, PNG_FORMAT_GRAY, {0, 77, 255});
    CImage image;
    ASSERT_EQ(ReadImageBytes(image, grey.data(), grey.size(), CImage::FORMAT_PNG), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(image.GetPixel(1, 0), 77u);
    EXPECT_EQ(image.GetPaletteColor(77), RGB(77, 77, 77));

    // 16 bits a channel: held at 24 bits.
    const std::vector<png_uint_16> samples = {65535, 0, 0, 0, 0, 65535};
    const Bytes sixteen = LibpngFile(2, 1, PNG_FORMAT_LINEAR_RGB, samples.data());
    // The signature takes 8 bytes, the chunk's length and type 8, and width and height 8, so the
    // bit depth is byte 24. Without this check an 8-bit file could slip through and test nothing.
    ASSERT_EQ(sixteen[24], 16) << "the file's bit depth";
    ASSERT_EQ(ReadImageBytes(image, sixteen.data(), sixteen.size(), CImage::FORMAT_PNG), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    EXPECT_EQ(ColorAt(image, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(ColorAt(image, 1, 0), RGB(0, 0, 255));
}

TEST(ImagePNG, LibpngReadsWhatWeWrite)
{
    for (const int bits : {1, 4, 8, 24}) {
        SCOPED_TRACE(bits);
        CImage image;
        // A width of 23 leaves the last byte of a row partly used at 1 and 4 bits, which exercises
        // the packing at the row's end.
        FillPattern(image, 23, 9, bits);
        const Bytes bytes = WriteImageBytes(image, CImage::FORMAT_PNG);
        ASSERT_FALSE(bytes.empty());
        int width = 0;
        int height = 0;
        const std::vector<BYTE> pixels = LibpngPixels(bytes, width, height);
        ASSERT_EQ(width, 23);
        ASSERT_EQ(height, 9);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 23; ++x) {
                // LibpngPixels packs rows without padding, so the pixel (x, y) starts at 3 x (23 y
                // + x).
                const BYTE* rgb = &pixels[3 * (y * 23 + x)];
                ASSERT_EQ(RGB(rgb[0], rgb[1], rgb[2]), ColorAt(image, x, y)) << x << ", " << y;
            }
        }
        CImage again;
        ASSERT_EQ(ReadImageBytes(again, bytes.data(), bytes.size(), CImage::FORMAT_PNG), 1);
        // SameImage also compares depth and palette, so a picture must come back at the depth it
        // was written with.
        EXPECT_TRUE(SameImage(image, again));
    }
}

TEST(ImagePNG, DamagedFilesReadNothing)
{
    CImage source;
    FillPattern(source, 12, 7, 8);
    const Bytes good = WriteImageBytes(source, CImage::FORMAT_PNG);
    // The closing IEND chunk is 12 bytes: length, type and check sum, with no data. Every cut that
    // reaches into what precedes it must fail; cuts inside IEND itself are not tested.
    for (std::size_t size = 0; size + 12 < good.size(); ++size) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, good.data(), size, CImage::FORMAT_PNG), 0) << "cut at " << size;
        EXPECT_FALSE(image.IsValid());
    }
    Bytes badCrc = good;
    // IHDR's check sum follows 8 bytes of signature, 8 of length and type and 13 of data, so it
    // starts at 29.
    badCrc[29] ^= 0x55;
    Bytes badLength = good;
    // The second chunk begins at 33 with a big-endian length; 0x7F in its third byte makes the
    // chunk claim at least 32512 bytes.
    badLength[33 + 2] = 0x7F;
    for (const Bytes* bytes : {&badCrc, &badLength}) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, bytes->data(), bytes->size(), CImage::FORMAT_PNG), 0);
        EXPECT_FALSE(image.IsValid());
    }

    // 65535 x 65535 in a header with its check sum: refused before anything is allocated.
    Bytes huge = good;
    // Width is at 16 and height at 20, both big-endian, so the bytes 0, 0, FF, FF mean 65535.
    for (const std::size_t at : {16, 20}) {
        huge[at] = huge[at + 1] = 0;
        huge[at + 2] = huge[at + 3] = 0xFF;
    }
    // The check sum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, but not
    // its length. It has to be right, or the file could be refused as damaged before its size is
    // looked at. The loop stores it high byte first.
    const uLong crc = crc32(0, huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<BYTE>(crc >> (24 - 8 * i));
    CImage image;
    EXPECT_EQ(ReadImageBytes(image, huge.data(), huge.size(), CImage::FORMAT_PNG), 0);
    EXPECT_EQ(image.GetLastError(), "Image too large");
}

TEST(ImagePNG, InterlacedFilesReadThroughTheLibrarysPasses)
{
    // Written by libpng in seven passes: a 9 x 5 RGB picture of (x, y, x + y).
    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The address of bytes travels as libpng's I/O pointer and the lambda appends each piece to
    // it, so the file collects in memory.
    png_set_write_fn(
        png, &bytes,
        [](png_structp writer, png_bytep data, png_size_t length) {
            auto& out = *static_cast<Bytes*>(png_get_io_ptr(writer));
            out.insert(out.end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, 9, 5, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Nine RGB pixels take 27 bytes a row. The outer vector is not resized afterwards, so the row
    // addresses gathered in pointers stay valid.
    std::vector<std::vector<BYTE>> rows(5, std::vector<BYTE>(27));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x) {
            rows[y][3 * x] = static_cast<BYTE>(10 * x);
            rows[y][3 * x + 1] = static_cast<BYTE>(10 * y);
            rows[y][3 * x + 2] = static_cast<BYTE>(x + y);
        }
        pointers.push_back(rows[y].data());
    }
    // For an interlaced file png_write_image runs all seven passes itself, and for that it needs
    // the whole picture at once rather than row by row.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);

    CImage image;
    ASSERT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_PNG), 1);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x)
            ASSERT_EQ(ColorAt(image, x, y), RGB(10 * x, 10 * y, x + y)) << x << ", " << y;
    }
}
