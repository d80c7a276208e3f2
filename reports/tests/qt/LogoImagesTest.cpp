// Logo images on Qt: BMP and icon files we write read back by Qt's own image readers with the
// same pixels, and a logo's white left out where it is drawn.

#include "platform/qt/ImageDC.h"
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/tests/images/ImageFixtures.h"

#include <QImage>

#include <gtest/gtest.h>

// Writes a patterned image in each format and depth, lets Qt decode the bytes, and compares pixel
// by pixel, so a mistake in header, palette, row order or mask shows up at a definite x and y.
TEST(LogoImagesOnQt, QtReadsTheFilesWeWriteWithTheirPixels)
{
    struct TCase {
        int format;
        const char* qtFormat;
        int bits;
    };
    const TCase cases[] = {
        {CImage::FORMAT_BMP, "BMP", 1}, {CImage::FORMAT_BMP, "BMP", 4}, {CImage::FORMAT_BMP, "BMP", 8},
        {CImage::FORMAT_BMP, "BMP", 24}, {CImage::FORMAT_ICO, "ICO", 1}, {CImage::FORMAT_ICO, "ICO", 4},
        {CImage::FORMAT_ICO, "ICO", 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qtFormat << " " << c.bits);
        CImage image;
        // A width of 21 fills no row evenly: at 4 bits a row needs 11 bytes and is padded to 12,
        // at 24 bits 63 padded to 64, so wrong padding would shift the rows.
        FillPattern(image, 21, 9, c.bits);
        const std::vector<BYTE> bytes = WriteImageBytes(image, c.format);
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes.data(), static_cast<int>(bytes.size()), c.qtFormat));
        ASSERT_EQ(read.width(), 21);
        ASSERT_EQ(read.height(), 9);
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 21; ++x) {
                const DWORD pixel = image.GetPixel(x, y);
                // Up to 8 bits the pixel value is a palette index and must be looked up; at 24
                // bits it is already the color.
                const COLORREF color = c.bits <= 8 ? image.GetPaletteColor(static_cast<int>(pixel)) : pixel;
                const QRgb qt = read.pixel(x, y);
                ASSERT_EQ(RGB(qRed(qt), qGreen(qt), qBlue(qt)), color) << x << ", " << y;
                ASSERT_EQ(qAlpha(qt), 255) << "an icon's zero mask shows every pixel";
            }
        }
    }
}

TEST(LogoImagesOnQt, ThePalettesWhiteLetsTheGroundShowThrough)
{
    // 8 x 4 pixels, 4 bits: the left half blue, the right half white.
    CImage logo;
    logo.Create(8, 4, 4);
    const BYTE triples[] = {0, 0, 160, 255, 255, 255};
    logo.SetPalette(triples, 2);
    for (int row = 0; row < 4; ++row) {
        // Two pixels share a byte, so a row takes 4 bytes. Bytes 2 and 3 hold pixels 4 to 7, and
        // 0x11 sets both pixels of a byte to index 1, white.
        logo.GetBits()[4 * row + 2] = 0x11;
        logo.GetBits()[4 * row + 3] = 0x11;
    }
    ASSERT_TRUE(logo.SetTransparentColor(RGB(255, 255, 255)));

    CImageDC dc(CSize(80, 40), 96);
    dc.FillSolidRect(CRect(0, 0, 80, 40), RGB(255, 0, 0));
    ASSERT_TRUE(logo.Draw(&dc, 0, 0, 80, 40));
    // The logo is stretched tenfold, so x 10 falls in its column 1, blue, and x 60 in column 6,
    // white.
    EXPECT_EQ(dc.GetPixel(10, 20), RGB(0, 0, 160));
    EXPECT_EQ(dc.GetPixel(60, 20), RGB(255, 0, 0)) << "white left out";

    logo.SetTransparentIndex(-1);
    ASSERT_TRUE(logo.Draw(&dc, 0, 0, 80, 40));
    EXPECT_EQ(dc.GetPixel(60, 20), RGB(255, 255, 255)) << "without a transparent index the image covers its rectangle";
}
