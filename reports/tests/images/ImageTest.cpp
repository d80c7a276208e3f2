/*
 * Tests what CImage does in memory, apart from the file formats: format lookup by extension, block
 * layout and size limits, palettes, ownership, row iteration and conversion to a bitmap. Many
 * expectations rest on the DIB layout, in which rows are stored bottom-up and padded to four
 * bytes, while GetPixel counts y from the picture's top. Direct looks into GetBits therefore use
 * memory offsets that run opposite to the picture's rows.
 */
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/images/ImageObject.h"
#include "reports/images/ImageRowIterator.h"

#include "reports/tests/images/ImageFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// The extension counts only in the last path component, so the dot in "/dir.png/logo" names no
// format, and an unknown extension gives FORMAT_NONE just as a missing one does.
TEST(ImageFormat, TheLastExtensionNamesTheFormatWhateverItsCase)
{
    const std::pair<const char*, int> cases[] = {
        {"LOGO.JPEG", CImage::FORMAT_JPEG}, {"logo.Tif", CImage::FORMAT_TIFF}, {"a.b.png", CImage::FORMAT_PNG},
        {"c:\\logos\\firm.BMP", CImage::FORMAT_BMP}, {"/x/y.gif", CImage::FORMAT_GIF}, {"icon.ico", CImage::FORMAT_ICO},
        {"x.jpg", CImage::FORMAT_JPEG}, {"x.tiff", CImage::FORMAT_TIFF}, {"logo", CImage::FORMAT_NONE},
        {"logo.jfif", CImage::FORMAT_NONE}, {"/dir.png/logo", CImage::FORMAT_NONE}, {"", CImage::FORMAT_NONE},
    };
    for (const auto& [path, format] : cases)
        EXPECT_EQ(CImage::FindFormat(path), format) << path;
}

TEST(ImageCreate, RowsArePaddedToFourBytesAndDepthsRoundedUp)
{
    struct TCase {
        int width, bits;
        int roundedBits, colors, rowSize;
    };
    // A row takes (width x depth + 31) / 32 words of 4 bytes, with the depth rounded up first. A
    // width of 33 at 1 bit needs two words, so 8 bytes; 7 pixels at 2 bits become 7 x 4 = 28 bits,
    // so 4 bytes.
    const TCase cases[] = {
        {33, 1, 1, 2, 8}, {5, 4, 4, 16, 4}, {3, 24, 24, 0, 12}, {1, 0, 1, 2, 4},
        {7, 2, 4, 16, 4}, {5, 5, 8, 256, 8}, {2, 16, 24, 0, 8}, {32, 1, 1, 2, 4},
    };
    for (const TCase& c : cases) {
        CImage image;
        ASSERT_NE(image.Create(c.width, 3, c.bits), nullptr);
        EXPECT_EQ(image.GetBitsPerPixel(), c.roundedBits) << c.bits;
        EXPECT_EQ(image.GetPaletteSize(), c.colors);
        EXPECT_EQ(image.GetRowSize(), c.rowSize) << c.width << " x " << c.bits;
        EXPECT_EQ(image.GetHeader().biSizeImage, 3u * c.rowSize);
        // Header, palette and rows form one block: for 33 x 3 at 1 bit that is 40 + 8 + 24 = 72
        // bytes.
        EXPECT_EQ(image.GetSize(), 40u + 4u * c.colors + 3u * c.rowSize);
        EXPECT_EQ(image.GetColorType(), c.roundedBits <= 8 ? CImage::COLOR_PALETTE : CImage::COLOR_RGB);
        EXPECT_EQ(image.GetPalette() == nullptr, c.colors == 0);
    }
}

TEST(ImageCreate, SidesAndBlocksBeyondTheLimitsAreRefused)
{
    struct TCase {
        int width, height, bits;
        bool made;
    };
    // Two limits act together: a side may be at most 16384, and the block has its own ceiling. At
    // 8 bits 16384 x 16384 is refused, yet one row less passes.
    const TCase cases[] = {
        {16384, 1, 24, true}, {1, 16384, 1, true}, {0, 5, 8, false}, {5, 0, 8, false}, {-3, 5, 8, false},
        {16385, 1, 1, false}, {1, 16385, 1, false}, {16384, 16384, 24, false}, {16384, 16384, 8, false},
        {16384, 16383, 8, true},
    };
    for (const TCase& c : cases) {
        CImage image;
        // The image holds a picture beforehand, so a refused Create has an old block to drop.
        FillPattern(image, 2, 2, 8);
        EXPECT_EQ(image.Create(c.width, c.height, c.bits) != nullptr, c.made) << c.width << " x " << c.height;
        EXPECT_EQ(image.IsValid(), c.made) << "a refused size leaves no block";
        EXPECT_EQ(image.GetLastError(), c.made ? "" : "Image too large");
    }
}

TEST(ImagePalette, SettersFillAtMostThePalette)
{
    CImage image;
    image.Create(2, 2, 1);
    const BYTE triples[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    image.SetPalette(triples, 3);
    EXPECT_EQ(image.GetPaletteColor(0), RGB(10, 20, 30));
    EXPECT_EQ(image.GetPaletteColor(1), RGB(40, 50, 60));
    EXPECT_EQ(image.GetPaletteColor(2), RGB(0, 0, 0)) << "outside the palette";

    const BYTE red[] = {1, 2};
    const BYTE green[] = {3, 4};
    // A missing channel takes the value of one that is given: red alone makes a grey, and with
    // green present blue follows green.
    image.SetPalette(2, red, nullptr, nullptr);
    EXPECT_EQ(image.GetPaletteColor(1), RGB(2, 2, 2));
    image.SetPalette(2, red, green, nullptr);
    EXPECT_EQ(image.GetPaletteColor(1), RGB(2, 4, 4));

    CImage grey;
    grey.Create(2, 2, 4);
    // The grey steps are 16 apart, so entry 15 is 240 rather than 255, and the colour (16, 16, 16)
    // searched for below is entry 1.
    grey.SetGrayPalette();
    EXPECT_EQ(grey.GetPaletteColor(0), RGB(0, 0, 0));
    EXPECT_EQ(grey.GetPaletteColor(15), RGB(240, 240, 240));

    EXPECT_FALSE(image.SetTransparentColor(RGB(255, 255, 255)));
    EXPECT_EQ(image.GetTransparentIndex(), -1);
    EXPECT_TRUE(grey.SetTransparentColor(RGB(16, 16, 16)));
    EXPECT_EQ(grey.GetTransparentIndex(), 1);
    CImage rgb;
    rgb.Create(2, 2, 24);
    EXPECT_FALSE(rgb.SetTransparentColor(RGB(255, 255, 255))) << "no palette";

    BYTE pixels[] = {1, 2, 3, 4, 5, 6, 7};
    // Two whole triples are swapped and the seventh byte, which has no partners, stays as it is.
    CImage::SwapRedBlue(pixels, sizeof pixels);
    EXPECT_EQ(std::vector<BYTE>(pixels, pixels + 7), (std::vector<BYTE>{3, 2, 1, 6, 5, 4, 7}));
}

TEST(ImageBlock, TransferMovesAndGhostBorrows)
{
    CImage source;
    FillPattern(source, 5, 4, 8);
    source.SetTransparentIndex(3);
    // Comparing addresses shows that Transfer hands over the block itself instead of copying it.
    const BYTE* block = source.GetBits();
    CImage taken;
    taken.Transfer(source);
    EXPECT_FALSE(source.IsValid());
    EXPECT_EQ(taken.GetBits(), block);
    EXPECT_EQ(taken.GetTransparentIndex(), 3);
    {
        CImage view;
        view.Ghost(taken);
        EXPECT_EQ(view.GetBits(), block);
        EXPECT_EQ(view.GetPixel(4, 0), 4u);
        // Both Free and the destructor at the end of the scope run on the view; neither may
        // release the block that taken owns.
        view.Free();
    }
    EXPECT_EQ(taken.GetPixel(4, 0), 4u) << "the borrowed block outlives the view";
}

TEST(ImageRows, TheIteratorWalksFromThePicturesTopDown)
{
    CImage image;
    image.Create(5, 3, 8);
    CImageRowIterator rows(image);
    rows.SetToTop();
    EXPECT_EQ(rows.GetRowNumber(), 2);
    const BYTE nines[] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    // The count of 100 is cut to the 8 bytes of the row, padding included, so the 10 source bytes
    // suffice. The top row is memory row 2, at offset 16.
    rows.SetRow(nines, 100);
    EXPECT_EQ(image.GetPixel(4, 0), 9u);
    EXPECT_EQ(image.GetBits()[16 + 7], 9) << "the whole row of 8 bytes";
    EXPECT_EQ(image.GetBits()[15], 0) << "and no more";
    ASSERT_TRUE(rows.NextRowDown());
    rows.SetRow(nines);
    EXPECT_EQ(image.GetPixel(4, 1), 9u);
    EXPECT_EQ(image.GetBits()[8 + 5], 0) << "the width when no count is given";
    ASSERT_TRUE(rows.NextRowDown());
    // Stepping below memory row 0 leaves the iterator outside the image, where GetRow gives null
    // until SetRowNumber names a valid row.
    EXPECT_FALSE(rows.NextRowDown());
    EXPECT_EQ(rows.GetRow(), nullptr);
    rows.SetRowNumber(7);
    EXPECT_FALSE(rows.IsInside()) << "a row outside is ignored";
    rows.SetRowNumber(1);
    EXPECT_TRUE(rows.IsInside());
}

TEST(ImageBitmap, TheTransparentColourIsLeftOut)
{
    CImage image;
    image.Create(2, 1, 1);
    const BYTE triples[] = {255, 255, 255, 200, 0, 0};
    image.SetPalette(triples, 2);
    // The leftmost pixel is the highest bit, so 0x40 means index 0 and then index 1.
    image.GetBits()[0] = 0x40;  // white, red
    ASSERT_TRUE(image.SetTransparentColor(RGB(255, 255, 255)));
    const CBitmap bitmap = image.MakeBitmap();
    ASSERT_FALSE(bitmap.IsEmpty());
    EXPECT_EQ(bitmap.Pixels()->argb, (std::vector<std::uint32_t>{0u, 0xFFC80000u}));
    // Without a transparent index the white pixel comes back opaque instead of as 0.
    image.SetTransparentIndex(-1);
    EXPECT_EQ(image.MakeBitmap().Pixels()->argb, (std::vector<std::uint32_t>{0xFFFFFFFFu, 0xFFC80000u}));
    EXPECT_TRUE(image.MakeBitmap(2, 0).IsEmpty()) << "a source outside the picture";
}
