/*
 * Checks how CImage reads and writes TIFF, with libtiff as the independent witness. One direction
 * writes a pattern through CImage and looks at the result with tiffinfo or libtiff's own reader;
 * the other lets LibtiffFile produce files in forms the test picks and reads them back as
 * pictures. The last test asks for a page that is not there, then feeds in plain text, cut files
 * and a falsified strip length, and checks the error text and whether an image is left. Files go
 * to a temporary folder, while CImage is handed their bytes in memory.
 */
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/tests/images/ImageFixtures.h"
#include "testsupport/CommandOutput.h"
#include "testsupport/TemporaryFolder.h"

#include <tiffio.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A one-strip TIFF that libtiff writes of 8-bit samples (or packed 1-bit rows), row by row
// from the top.
Bytes LibtiffFile(const std::filesystem::path& path, int width, int height, int samples, int bits, int photometric,
                  int compression, const Bytes& rows)
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    // TIFFSetField takes variable arguments, so the compiler cannot convert them to what libtiff
    // expects; the casts give each tag the width it is read with.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(samples));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(bits));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, static_cast<uint16_t>(photometric));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, static_cast<uint16_t>(compression));
    // As many rows to a strip as the image has makes the single strip, and with it the single
    // strip byte count that the damage test looks for.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(height));
    // Bytes in a row, worked out from the data so that packed rows need no case of their own: 2
    // bytes over 2 rows give 1, and 54 bytes over 3 RGB rows of 6 pixels give 18. The height must
    // not be 0.
    const std::size_t line = rows.size() / static_cast<std::size_t>(height);
    for (int y = 0; y < height; ++y)
        TIFFWriteScanline(tiff, const_cast<BYTE*>(rows.data() + line * y), static_cast<uint32_t>(y), 0);
    // Closing writes out what libtiff still holds, the directory included, so it has to come
    // before the bytes are read back.
    TIFFClose(tiff);
    return FileBytes(path);
}

} // namespace

TEST(ImageTIFF, WhatWeWriteTiffinfoDescribes)
{
    TemporaryFolder folder;
    CImage rgb;
    FillPattern(rgb, 5, 4, 24);
    const std::filesystem::path colour = folder.path() / "colour.tif";
    WriteFileBytes(colour, WriteImageBytes(rgb, CImage::FORMAT_TIFF));
    // Sending the error stream to the same text lets a failed check print tiffinfo's warnings too.
    const std::string info = CommandOutput("tiffinfo '" + colour.string() + "' 2>&1");
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Compression Scheme: PackBits)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Resolution: 72, 72 pixels/inch)"))) << info;
    // The \b keeps a larger number that starts with 1, such as 13, from passing.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Rows/Strip: 1\b)"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(Photometric Interpretation: RGB color)"))) << info;

    CImage four;
    FillPattern(four, 5, 4, 4);
    const std::filesystem::path palette = folder.path() / "palette.tif";
    WriteFileBytes(palette, WriteImageBytes(four, CImage::FORMAT_TIFF));
    const std::string map = CommandOutput("tiffinfo -c '" + palette.string() + "' 2>&1");
    EXPECT_TRUE(std::regex_search(map, std::regex(R"(Compression Scheme: None)"))) << map;
    EXPECT_TRUE(std::regex_search(map, std::regex(R"(Photometric Interpretation: palette color)"))) << map;
    // Each repeat takes one numbered line, and the final \n wants an empty line right after the
    // sixteenth, so a map of 17 entries fails just as one of 15 does.
    EXPECT_TRUE(std::regex_search(map, std::regex(R"(Color Map: ?\n(\s+\d+:.*\n){16}\n)"))) << "16 entries: " << map;
    // Entry 1 is red 1, green 254, blue 7 at 8 bits, entry 0 green 255: each times 257.
    EXPECT_TRUE(std::regex_search(map, std::regex(R"(\n\s+0:\s+0\s+65535\s+0\n)"))) << map;
    EXPECT_TRUE(std::regex_search(map, std::regex(R"(\n\s+1:\s+257\s+65278\s+1799\n)"))) << map;
}

TEST(ImageTIFF, RoundTripsKeepEveryDepth)
{
    struct TCase {
        const char* what;
        int bits;
        std::vector<BYTE> palette;  // red, green, blue triples; empty: the pattern's
        int photometric;
        int compression;
    };
    // At 1 bit the palette decides the form: black then white gives MINISBLACK, white then black
    // MINISWHITE, both with CCITT group 4, while the red and blue pair has to be stored as a
    // palette and is packed with PackBits.
    const TCase cases[] = {
        {"black on white", 1, {0, 0, 0, 255, 255, 255}, PHOTOMETRIC_MINISBLACK, COMPRESSION_CCITTFAX4},
        {"white on black", 1, {255, 255, 255, 0, 0, 0}, PHOTOMETRIC_MINISWHITE, COMPRESSION_CCITTFAX4},
        {"two colours", 1, {200, 0, 0, 0, 0, 90}, PHOTOMETRIC_PALETTE, COMPRESSION_PACKBITS},
        {"16 colours", 4, {}, PHOTOMETRIC_PALETTE, COMPRESSION_NONE},
        {"256 colours", 8, {}, PHOTOMETRIC_PALETTE, COMPRESSION_PACKBITS},
        {"true colour", 24, {}, PHOTOMETRIC_RGB, COMPRESSION_PACKBITS},
    };
    TemporaryFolder folder;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        CImage image;
        // The odd width leaves the last byte of a packed row partly used: 37 pixels take 4 bytes
        // and 5 bits at 1 bit, and 18 and a half bytes at 4 bits.
        FillPattern(image, 37, 13, c.bits);
        if (!c.palette.empty())
            image.SetPalette(c.palette.data(), 2);
        const Bytes bytes = WriteImageBytes(image, CImage::FORMAT_TIFF);
        ASSERT_FALSE(bytes.empty());
        const std::filesystem::path path = folder.path() / "image.tif";
        WriteFileBytes(path, bytes);
        TIFF* tiff = TIFFOpen(path.c_str(), "r");
        ASSERT_NE(tiff, nullptr);
        // No case expects 99, so a tag that libtiff does not find, and so leaves untouched here,
        // fails the comparison.
        uint16_t photometric = 99;
        uint16_t compression = 99;
        TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
        TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
        TIFFClose(tiff);
        EXPECT_EQ(photometric, c.photometric);
        EXPECT_EQ(compression, c.compression);

        CImage read;
        ASSERT_EQ(ReadImageBytes(read, bytes.data(), bytes.size(), CImage::FORMAT_TIFF), 1);
        EXPECT_EQ(read.GetBitsPerPixel(), c.bits);
        // Colours are compared, not palette indices, so a reader that numbered the palette
        // differently would still pass.
        for (int y = 0; y < 13; ++y) {
            for (int x = 0; x < 37; ++x)
                ASSERT_EQ(ColorAt(read, x, y), ColorAt(image, x, y)) << x << ", " << y;
        }
    }
}

TEST(ImageTIFF, FilesOfOtherWritersReadAsTheirPictures)
{
    TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "other.tif";

    // 1 bit, white is zero: the 0 bits are white.
    const Bytes bilevel = LibtiffFile(path, 8, 2, 1, 1, PHOTOMETRIC_MINISWHITE, COMPRESSION_NONE, {0x0F, 0xF0});
    // This one image takes every read of the test, going from 1 to 24 to 8 bits, so each read has
    // to replace what the last one left.
    CImage image;
    ASSERT_EQ(ReadImageBytes(image, bilevel.data(), bilevel.size(), CImage::FORMAT_TIFF), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 1);
    EXPECT_EQ(ColorAt(image, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(ColorAt(image, 7, 0), RGB(0, 0, 0));
    EXPECT_EQ(ColorAt(image, 0, 1), RGB(0, 0, 0));

    // LZW-compressed RGB, and grey falling from white.
    Bytes rgb;
    // Pixel (4, 2) is number 2 * 6 + 4 = 16, which gives the 160, 16, 239 expected below. The last
    // i is 17, so 10 * i ends at 170 and fits a byte.
    for (int i = 0; i < 6 * 3; ++i)
        rgb.insert(rgb.end(), {static_cast<BYTE>(10 * i), static_cast<BYTE>(i), static_cast<BYTE>(255 - i)});
    const Bytes lzw = LibtiffFile(path, 6, 3, 3, 8, PHOTOMETRIC_RGB, COMPRESSION_LZW, rgb);
    ASSERT_EQ(ReadImageBytes(image, lzw.data(), lzw.size(), CImage::FORMAT_TIFF), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 24);
    EXPECT_EQ(ColorAt(image, 4, 2), RGB(160, 16, 239));
    // With white at zero a sample counts down from 255: 0 reads as 255 and 200 as 55.
    const Bytes grey = LibtiffFile(path, 2, 1, 1, 8, PHOTOMETRIC_MINISWHITE, COMPRESSION_LZW, {0, 200});
    ASSERT_EQ(ReadImageBytes(image, grey.data(), grey.size(), CImage::FORMAT_TIFF), 1);
    EXPECT_EQ(image.GetBitsPerPixel(), 8);
    EXPECT_EQ(ColorAt(image, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(ColorAt(image, 1, 0), RGB(55, 55, 55));

    // 4-bit grey is read in colour, not garbled into 8-bit rows.
    const Bytes greyFour = LibtiffFile(path, 2, 1, 1, 4, PHOTOMETRIC_MINISBLACK, COMPRESSION_NONE, {0xF0});
    // The high half of a byte is the left pixel, so 0xF0 is 15, full white, and then 0, black.
    ASSERT_EQ(ReadImageBytes(image, greyFour.data(), greyFour.size(), CImage::FORMAT_TIFF), 1);
    EXPECT_EQ(ColorAt(image, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(ColorAt(image, 1, 0), RGB(0, 0, 0));
}

TEST(ImageTIFF, PagesDamageAndRefusalsHaveTheirMessages)
{
    CImage source;
    FillPattern(source, 9, 8, 8);
    const Bytes good = WriteImageBytes(source, CImage::FORMAT_TIFF);
    CImage image;
    // Pages count from 0, so 1 asks for the second page of a file that has one. The read fails,
    // yet the page count is still reported.
    image.SetImageNumber(1);
    EXPECT_EQ(ReadImageBytes(image, good.data(), good.size(), CImage::FORMAT_TIFF), 0);
    EXPECT_EQ(image.GetLastError(), "Error: page not present in TIFF file");
    EXPECT_EQ(image.GetImageCount(), 1);

    const Bytes text = {'n', 'o', 't', ' ', 'a', ' ', 't', 'i', 'f', 'f'};
    CImage other;
    EXPECT_EQ(ReadImageBytes(other, text.data(), text.size(), CImage::FORMAT_TIFF), 0);
    EXPECT_EQ(other.GetLastError(), "Error encountered while opening TIFF file");

    // The sizes 0, 7, 14 and so on stay below the full length. A cut file may fail, or may still
    // read if the lost bytes were not needed, but a read that reports success has to give the
    // whole picture.
    for (std::size_t size = 0; size < good.size(); size += 7) {
        CImage cut;
        const int read = ReadImageBytes(cut, good.data(), size, CImage::FORMAT_TIFF);
        EXPECT_EQ(cut.IsValid(), read == 1);
        if (read == 1) {
            EXPECT_TRUE(SameImage(cut, source)) << "cut at " << size;
        }
    }

    // A strip shorter than its rows: the 128 PackBits bytes of 4096 pixels (two a row) said to be 10.
    TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "short.tif";
    Bytes cutStrip = LibtiffFile(path, 64, 64, 1, 8, PHOTOMETRIC_MINISBLACK, COMPRESSION_PACKBITS, Bytes(64 * 64, 7));
    // A directory entry is 12 bytes: tag in 2, type in 2, count in 4, value in 4. Tag 279 is
    // 0x0117, stored low byte first as 0x17 0x01, and the value begins at offset 8.
    for (std::size_t i = 0; i + 12 <= cutStrip.size(); ++i) {
        // The strip byte count entry: tag 279, a short or a long, one value.
        if (cutStrip[i] == 0x17 && cutStrip[i + 1] == 0x01 && (cutStrip[i + 2] == 3 || cutStrip[i + 2] == 4) &&
            cutStrip[i + 4] == 1) {
            // Seeing 128 here confirms that the search hit the real entry and not pixel data that
            // happens to look like it.
            EXPECT_EQ(cutStrip[i + 8], 128);
            cutStrip[i + 8] = 10;
            cutStrip[i + 9] = 0;
            break;
        }
    }
    CImage corrupted;
    // Ten bytes cover 5 of the 64 rows. The reader has to refuse the picture altogether instead of
    // keeping those rows.
    EXPECT_EQ(ReadImageBytes(corrupted, cutStrip.data(), cutStrip.size(), CImage::FORMAT_TIFF), 0);
    EXPECT_EQ(corrupted.GetLastError(), "Corrupted TIFF file!");
    EXPECT_FALSE(corrupted.IsValid());
}
