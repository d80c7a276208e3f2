/*
 * Checks the GIF encoder and decoder behind CImage against exact bytes and against giflib as an
 * independent second implementation. Bytes cross over between the two: WriteImageBytes feeds
 * ReadWithGiflib, and WriteWithGiflib feeds ReadImageBytes, with pixels compared as flat top-down
 * lists of palette indices. The giflib helpers move data through callbacks that find their buffer
 * in UserData, so that buffer must outlive the open giflib handle. Several tests patch or slice
 * files at offsets counted from the start, which depend on the size of the colour table the
 * encoder writes.
 */
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/tests/images/ImageFixtures.h"

#include <gif_lib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A 1-bit image of two pixels a side, every pixel 0, the palette black and white.
void TwoByTwo(CImage& image)
{
    image.Create(2, 2, 1);
    const BYTE triples[] = {0, 0, 0, 255, 255, 255};
    image.SetPalette(triples, 2);
}

// giflib's reading of bytes in memory.
struct TGifSource {
    const Bytes* bytes;
    std::size_t position = 0;
};

// giflib calls this whenever it wants more bytes, with the TGifSource given to DGifOpen in
// UserData. A count smaller than asked for is how giflib learns that the data has ended.
int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int count)
{
    auto& source = *static_cast<TGifSource*>(gif->UserData);
    // position grows by no more than what is left, so it stays within size() and the unsigned
    // subtraction cannot wrap. At the end of the data taken is 0.
    const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(count), source.bytes->size() - source.position);
    std::memcpy(buffer, source.bytes->data() + source.position, taken);
    source.position += taken;
    return static_cast<int>(taken);
}

int WriteToMemory(GifFileType* gif, const GifByteType* buffer, int count)
{
    auto& bytes = *static_cast<Bytes*>(gif->UserData);
    bytes.insert(bytes.end(), buffer, buffer + count);
    // giflib takes a result other than count as a failed write.
    return count;
}

// What giflib reads of the bytes: the first image's pixels row by row from the top and the
// colour table (global, or the image's own) as colours.
struct TGiflibPicture {
    int width = 0, height = 0;
    std::vector<BYTE> pixels;
    std::vector<COLORREF> colors;
    int transparent = -1;
};

// Returns an empty picture, 0 x 0 without colours, when giflib cannot open or fully read the
// bytes, so callers check the width and height before they compare anything else.
TGiflibPicture ReadWithGiflib(const Bytes& bytes)
{
    TGifSource source{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadFromMemory, &error);
    TGiflibPicture picture;
    if (gif == nullptr)
        return picture;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& image = gif->SavedImages[0];
        picture.width = image.ImageDesc.Width;
        picture.height = image.ImageDesc.Height;
        // RasterBits holds one byte per pixel whatever the file's colour depth, so the count is
        // width times height with no row padding.
        picture.pixels.assign(image.RasterBits, image.RasterBits + picture.width * picture.height);
        // An image's own table takes precedence over the screen's; with neither, map is null and
        // the loop leaves colors empty.
        const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
        for (int i = 0; map != nullptr && i < map->ColorCount; ++i)
            picture.colors.push_back(RGB(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
        // The call fails when the first image has no graphic control extension, and transparent
        // then keeps its -1.
        GraphicsControlBlock control;
        if (DGifSavedExtensionToGCB(gif, 0, &control) == GIF_OK)
            picture.transparent = control.TransparentColor;
    }
    // Closing frees SavedImages and the colour maps, so everything needed has been copied into
    // picture before this.
    DGifCloseFile(gif, &error);
    return picture;
}

// A GIF that giflib writes: the images' lines in the order given (interlaced ones in the
// passes' order), a colour table of the given colours, a graphic control extension before
// the first image when asked.
struct TGiflibImage {
    TGiflibImage(int w, int h, bool interlace = false) : width(w), height(h), interlaced(interlace) {}

    int width, height;
    bool interlaced;
    std::vector<std::vector<BYTE>> lines;
};

Bytes WriteWithGiflib(const std::vector<COLORREF>& colors, const std::vector<TGiflibImage>& images, bool gif89,
                      int transparent = -1)
{
    Bytes bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToMemory, &error);
    std::vector<GifColorType> table;
    for (const COLORREF color : colors)
        table.push_back(GifColorType{GetRValue(color), GetGValue(color), GetBValue(color)});
    // giflib accepts table sizes that are powers of two and returns null for others, so callers
    // pass 4, 8, 16 or 256 colours.
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(table.size()), table.data());
    // The version goes out with the signature in EGifPutScreenDesc, so it has to be chosen before
    // that call.
    EGifSetGifVersion(gif, gif89);
    EGifPutScreenDesc(gif, images[0].width, images[0].height, 8, 0, map);
    // A graphic control extension applies to the image that follows it, so it is put before the
    // first descriptor. The delay of 7 is a recognisable value that the test reads back through
    // GetFrameDelay.
    if (transparent >= 0) {
        GraphicsControlBlock control{};
        control.TransparentColor = transparent;
        control.DelayTime = 7;
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension);
    }
    for (const TGiflibImage& image : images) {
        // The null map makes the image use the screen's colour table. The interlace argument sets
        // the descriptor's flag but does not reorder lines, which is why callers supply them in
        // pass order.
        EGifPutImageDesc(gif, 0, 0, image.width, image.height, image.interlaced, nullptr);
        for (const std::vector<BYTE>& line : image.lines)
            EGifPutLine(gif, const_cast<BYTE*>(line.data()), image.width);
    }
    // Closing writes the trailer, so bytes is a complete file only from here on. EGifPutScreenDesc
    // took its own copy of the map, which leaves this one to be freed separately.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return bytes;
}

// The first image's pixel (x, y) from the top, as our decoder read it.
std::vector<BYTE> PixelsOf(const CImage& image)
{
    std::vector<BYTE> pixels;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x)
            pixels.push_back(static_cast<BYTE>(image.GetPixel(x, y)));
    }
    return pixels;
}

// Red and green rise together from 0 to 255 while blue stays 0. The division by count - 1 needs a
// count of at least 2; for 8 colours, entry 1 is 255 / 7 = 36 and entry 7 is 255.
std::vector<COLORREF> Greys(int count)
{
    std::vector<COLORREF> colors;
    for (int i = 0; i < count; ++i)
        colors.push_back(RGB(i * 255 / (count - 1), i * 255 / (count - 1), 0));
    return colors;
}

} // namespace

// Pins the encoder's output exactly, so a change to block order, code size or flags shows up here
// even if decoders would still accept the file.
TEST(ImageGIF, TheEncoderWritesTheFormatByteForByte)
{
    CImage image;
    TwoByTwo(image);
    EXPECT_EQ(WriteImageBytes(image, CImage::FORMAT_GIF),
              (Bytes{0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x2C, 0x00, 0x00,
                     0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x02, 0x84, 0x51, 0x00, 0x3B}));
    // With two colours the table ends at 13 + 6 = 19, so the 8 bytes from 19 are the control
    // extension. Its flag byte becomes 1 and its index byte changes from 0xFF to the chosen index.
    image.SetTransparentIndex(1);
    const Bytes transparent = WriteImageBytes(image, CImage::FORMAT_GIF);
    EXPECT_EQ(Bytes(transparent.begin() + 19, transparent.begin() + 27),
              (Bytes{0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x01, 0x00}));

    // A 4 x 4, 4-bit image of 1, 2, 3 repeated: code size 4, one sub-block of 7 bytes.
    CImage repeated;
    repeated.Create(4, 4, 4);
    for (int y = 0; y < 4; ++y) {
        // Rows lie bottom-up in memory, so the picture's row y is memory row 3 - y. The left pixel
        // of a pair goes into the high four bits, and the |= relies on Create having zeroed the
        // pixels.
        BYTE* row = repeated.GetBits() + (3 - y) * repeated.GetRowSize();
        for (int x = 0; x < 4; ++x)
            row[x / 2] |= static_cast<BYTE>((1 + (4 * y + x) % 3) << (x % 2 == 0 ? 4 : 0));
    }
    const Bytes data = WriteImageBytes(repeated, CImage::FORMAT_GIF);
    // Signature and screen descriptor take 13 bytes, 16 colours of 3 bytes take 48, the control
    // extension 8 and the image descriptor 10, so the image data starts at 79.
    const std::size_t start = 13 + 48 + 8 + 10;
    // The expected tail is 11 bytes long; a shorter file must stop the test before the iterators
    // below pass its end.
    ASSERT_GT(data.size(), start + 10);
    EXPECT_EQ(data[10], 0xB3) << "a 16-colour image";
    EXPECT_EQ(Bytes(data.begin() + start, data.end()),
              (Bytes{0x04, 0x07, 0x30, 0x88, 0x21, 0xE9, 0xAC, 0x38, 0x02, 0x00, 0x3B}));

    CImage wide;
    FillPattern(wide, 3, 3, 8);
    EXPECT_EQ(WriteImageBytes(wide, CImage::FORMAT_GIF)[10], 0xF7) << "a 256-colour image";
    CImage rgb;
    FillPattern(rgb, 3, 3, 24);
    EXPECT_TRUE(WriteImageBytes(rgb, CImage::FORMAT_GIF).empty());
    EXPECT_EQ(rgb.GetLastError(), "GIF Images must be 8 bit or less");
}

TEST(ImageGIF, GiflibReadsWhatWeWriteAndWeReadWhatGiflibWrites)
{
    // The sizes include a single pixel, odd widths whose rows need padding, and rows far longer
    // than the height.
    for (const auto& [width, height, bits] : {std::tuple{2, 2, 1}, std::tuple{37, 11, 4}, std::tuple{300, 200, 8},
                                              std::tuple{1, 1, 8}, std::tuple{5000, 3, 8}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << " x " << bits);
        CImage image;
        // The pattern changes from pixel to pixel, and the lower half is then overwritten with the
        // byte 0 or 0x11. At 8 bits 0x11 is index 17, and at 4 bits it is two pixels of 1, so both
        // stay inside the palette.
        FillPattern(image, width, height, bits);
        // Long runs as well as changes, so that the table fills and is cleared.
        for (int y = height / 2; y < height; ++y)
            std::fill_n(image.GetBits() + (height - 1 - y) * image.GetRowSize(), image.GetRowSize(), y % 3 == 0 ? 0 : 0x11);
        const Bytes bytes = WriteImageBytes(image, CImage::FORMAT_GIF);
        const TGiflibPicture read = ReadWithGiflib(bytes);
        ASSERT_EQ(read.width, width);
        ASSERT_EQ(read.height, height);
        EXPECT_EQ(read.pixels, PixelsOf(image));
        // The encoder has to write the full palette, for example 16 colours at 4 bits, even if
        // fewer are used. The assertion also keeps the loop's index within read.colors.
        ASSERT_EQ(static_cast<int>(read.colors.size()), image.GetPaletteSize());
        for (int i = 0; i < image.GetPaletteSize(); ++i)
            EXPECT_EQ(read.colors[i], image.GetPaletteColor(i));

        CImage again;
        ASSERT_EQ(ReadImageBytes(again, bytes.data(), bytes.size(), CImage::FORMAT_GIF), 1);
        EXPECT_EQ(PixelsOf(again), PixelsOf(image));
    }

    for (const bool gif89 : {false, true}) {
        TGiflibImage picture{7, 3};
        // Row 2 becomes 2, 1, 2, 3, 4, 5, 5, which gives the expected pixels 2 at x = 0 and 7 - 2
        // = 5 at x = 6.
        for (int y = 0; y < 3; ++y)
            picture.lines.push_back({static_cast<BYTE>(y), 1, 2, 3, 4, 5, static_cast<BYTE>(7 - y)});
        const Bytes bytes = WriteWithGiflib(Greys(8), {picture}, gif89);
        EXPECT_EQ(bytes[4], gif89 ? '9' : '7');
        CImage image;
        ASSERT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_GIF), 1);
        EXPECT_EQ(image.GetBitsPerPixel(), 8);
        EXPECT_EQ(image.GetPixel(0, 2), 2u);
        EXPECT_EQ(image.GetPixel(6, 2), 5u);
        EXPECT_EQ(image.GetPaletteColor(7), RGB(255, 255, 0));
        EXPECT_EQ(image.GetPaletteColor(8), RGB(0, 0, 0)) << "entries past the table";
        EXPECT_EQ(image.GetTransparentIndex(), -1);
    }
}

TEST(ImageGIF, InterlacedLinesGoToTheirPassesRows)
{
    // The passes take rows 0, 8, ... then 4, 12, ... then 2, 6, ... and last the odd ones. At
    // height 4 the second pass has no row, so the order is 0, 2, 1, 3.
    const std::pair<int, std::vector<int>> cases[] = {
        {4, {0, 2, 1, 3}},
        {10, {0, 8, 4, 2, 6, 1, 3, 5, 7, 9}},
    };
    for (const auto& [height, rows] : cases) {
        TGiflibImage picture{3, height, true};
        for (int line = 0; line < height; ++line)
            picture.lines.push_back(std::vector<BYTE>(3, static_cast<BYTE>(line)));
        const Bytes bytes = WriteWithGiflib(Greys(16), {picture}, true);
        CImage image;
        ASSERT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_GIF), 1);
        for (int line = 0; line < height; ++line)
            EXPECT_EQ(image.GetPixel(1, rows[line]), static_cast<DWORD>(line)) << "line " << line;
    }
}

TEST(ImageGIF, TheControlExtensionGivesTheTransparentIndexAndAWhitePadding)
{
    TGiflibImage first{2, 2};
    first.lines = {{1, 2}, {3, 0}};
    // The second image is all 3s, so decoding it over the first would change the pixels checked at
    // the end.
    TGiflibImage second{2, 2};
    second.lines = {{3, 3}, {3, 3}};
    const Bytes bytes = WriteWithGiflib({RGB(10, 20, 30), RGB(40, 50, 60), RGB(70, 80, 90), RGB(1, 2, 3)},
                                        {first, second}, true, 2);
    // The table has 4 colours and the decoded palette 256, so entries 4 to 255 are padding, white
    // here because a transparent index was given.
    CImage image;
    ASSERT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_GIF), 1);
    EXPECT_EQ(image.GetTransparentIndex(), 2);
    EXPECT_EQ(image.GetFrameDelay(), 7);
    EXPECT_EQ(image.GetPaletteSize(), 256);
    EXPECT_EQ(image.GetPaletteColor(3), RGB(1, 2, 3));
    EXPECT_EQ(image.GetPaletteColor(4), RGB(255, 255, 255));
    EXPECT_EQ(image.GetPaletteColor(255), RGB(255, 255, 255));
    EXPECT_EQ(PixelsOf(image), (std::vector<BYTE>{1, 2, 3, 0})) << "the first frame only";

    // A full table without white gets its last entry white.
    std::vector<COLORREF> full(256, RGB(9, 9, 9));
    TGiflibImage one{1, 1};
    one.lines = {{0}};
    const Bytes noWhite = WriteWithGiflib(full, {one}, true, 0);
    ASSERT_EQ(ReadImageBytes(image, noWhite.data(), noWhite.size(), CImage::FORMAT_GIF), 1);
    EXPECT_EQ(image.GetPaletteColor(254), RGB(9, 9, 9));
    EXPECT_EQ(image.GetPaletteColor(255), RGB(255, 255, 255));
}

TEST(ImageGIF, DamagedFilesReadNothingOrWhatTheirDataReaches)
{
    CImage source;
    FillPattern(source, 9, 6, 4);
    const Bytes good = WriteImageBytes(source, CImage::FORMAT_GIF);
    // A cut before the image's last data bytes reads nothing; one after the data (the block
    // terminator or the trailer missing) reads the whole picture.
    const std::size_t dataEnd = good.size() - 2;
    // size is the number of bytes kept. Cuts that remove one or two of the last data bytes may go
    // either way, but validity must agree with the result, and a picture that is read must be
    // complete.
    for (std::size_t size = 0; size < good.size(); ++size) {
        CImage image;
        const int read = ReadImageBytes(image, good.data(), size, CImage::FORMAT_GIF);
        if (size + 2 < dataEnd) {
            EXPECT_EQ(read, 0) << "cut at " << size;
        } else if (size >= dataEnd) {
            EXPECT_EQ(read, 1) << "cut at " << size;
        }
        EXPECT_EQ(image.IsValid(), read == 1);
        if (read == 1) {
            EXPECT_EQ(PixelsOf(image), PixelsOf(source)) << "cut at " << size;
        }
    }

    Bytes badSignature = good;
    badSignature[3] = '7';
    Bytes huge = good;
    // The source has 4 bits, hence a 48-byte table. In the descriptor the separator, left and top
    // take 5 bytes, so width and height are the 4 bytes from descriptor + 5; zeroing two of them
    // clears the width alone.
    const std::size_t descriptor = 13 + 48 + 8;
    std::fill_n(huge.begin() + descriptor + 5, 4, 0xFF);
    Bytes noWidth = good;
    std::fill_n(noWidth.begin() + descriptor + 5, 2, 0);
    Bytes controlSize = good;
    // The control extension starts at 13 + 48 with its two marker bytes, so the third byte is its
    // block size, which must be 4.
    controlSize[13 + 48 + 2] = 5;
    struct TCase {
        const char* what;
        const Bytes& bytes;
        const char* error;
    };
    const TCase cases[] = {
        {"GIF7", badSignature, ""}, {"65535 x 65535", huge, "Image too large"}, {"no width", noWidth, "Image too large"},
        {"control block of 5", controlSize, ""},
    };
    for (const TCase& c : cases) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, c.bytes.data(), c.bytes.size(), CImage::FORMAT_GIF), 0) << c.what;
        // Broken structure is refused with an empty error text, while impossible dimensions are
        // reported; a width of 0 gives the same text as one too large.
        EXPECT_EQ(image.GetLastError(), c.error) << c.what;
        EXPECT_FALSE(image.IsValid());
    }

    // No colour table: the palette stays black.
    Bytes noTable = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0,
                     2, 2, 0x44, 0x01, 0, ';'};
    CImage plain;
    ASSERT_EQ(ReadImageBytes(plain, noTable.data(), noTable.size(), CImage::FORMAT_GIF), 1);
    EXPECT_EQ(plain.GetPaletteColor(0), RGB(0, 0, 0));
    EXPECT_EQ(plain.GetPaletteColor(255), RGB(0, 0, 0));
    // With a transparent index the missing table is padded white like any other, so that
    // the picture written and read again keeps its palette.
    Bytes transparentNoTable = noTable;
    const Bytes control = {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x11, 0x00};
    // Signature and screen descriptor end at 13 and no colour table follows, so the extension
    // lands directly before the image descriptor.
    transparentNoTable.insert(transparentNoTable.begin() + 13, control.begin(), control.end());
    ASSERT_EQ(ReadImageBytes(plain, transparentNoTable.data(), transparentNoTable.size(), CImage::FORMAT_GIF), 1);
    EXPECT_EQ(plain.GetTransparentIndex(), 0x11);
    EXPECT_EQ(plain.GetPaletteColor(0), RGB(255, 255, 255));
    const Bytes written = WriteImageBytes(plain, CImage::FORMAT_GIF);
    CImage again;
    ASSERT_EQ(ReadImageBytes(again, written.data(), written.size(), CImage::FORMAT_GIF), 1);
    // SameImage compares size, depth, palette and pixels but not the transparent index.
    EXPECT_TRUE(SameImage(again, plain));

    // Data that ends early with an end code: the rows it does not reach stay 0.
    Bytes early = {'G', 'I', 'F', '8', '7', 'a', 2, 0, 2, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255, ',', 0, 0, 0, 0, 2,
                   0, 2, 0, 0, 2, 2, 0x4C, 0x01, 0, ';'};
    CImage partial;
    // Unlike a file cut inside its data, one that ends with a proper end code counts as read.
    ASSERT_EQ(ReadImageBytes(partial, early.data(), early.size(), CImage::FORMAT_GIF), 1);
    EXPECT_EQ(PixelsOf(partial), (std::vector<BYTE>{1, 0, 0, 0}));
}
