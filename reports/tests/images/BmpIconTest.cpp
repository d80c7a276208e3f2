/*
 * Checks how BMP and icon pictures are written and read, then two users of them: an object that
 * stores its picture in an archive, and the logo of the report header. Pictures are filled with a
 * pattern, written to bytes, compared with sizes and offsets that follow from the format, and read
 * back. Cut or altered bytes go through the same reader, which has to return 0 for them. Byte
 * positions in the tests count from the start of the file.
 */
#include "framework/report/ReportHeader.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/UserInterface.h"
#include "reports/images/Image.h"
#include "reports/images/ImageMemory.h"
#include "reports/images/ImageObject.h"
#include "reports/images/LogoImages.h"
#include "reports/tests/images/ImageFixtures.h"
#include "testsupport/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Entry i is the grey i * 16 cut to a byte, so the greys repeat after 16 entries: entry 3 is 48,
// and entry 200 is 3200 mod 256 = 128.
std::vector<RGBQUAD> GreyPalette(int entries)
{
    std::vector<RGBQUAD> palette;
    for (int i = 0; i < entries; ++i)
        palette.push_back(RGBQUAD{static_cast<BYTE>(i * 16), static_cast<BYTE>(i * 16), static_cast<BYTE>(i * 16), 0});
    return palette;
}

} // namespace

TEST(ImageBMP, AFourBitImageIsWrittenAsTheFormatLaysItOut)
{
    CImage image;
    FillPattern(image, 5, 3, 4);
    const Bytes bytes = WriteImageBytes(image, CImage::FORMAT_BMP);
    // 14 + 40 bytes of headers, 16 palette entries of 4 bytes and three rows of 4 bytes: five
    // pixels of 4 bits need 20 bits and are padded to 32. Together 118 + 12 = 130.
    ASSERT_EQ(bytes.size(), 130u);
    // The sizes are little-endian: 0x82 is the 130 bytes of the file and 0x76 the 118 at which the
    // pixels start.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 14),
              (Bytes{0x42, 0x4D, 0x82, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x76, 0x00, 0x00, 0x00}));
    EXPECT_EQ(bytes[14 + 14], 4) << "bits per pixel";
    EXPECT_EQ(bytes[14 + 32], 16) << "colours used";
    // Palette entry 1 (blue, green, red, 0); the top picture row, the file's last, is 0 1 2 3 4
    // and the bottom one 6 7 8 9 10.
    EXPECT_EQ(Bytes(bytes.begin() + 58, bytes.begin() + 62), (Bytes{7, 254, 1, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 118, bytes.begin() + 122), (Bytes{0x67, 0x89, 0xA0, 0x00}));
    EXPECT_EQ(Bytes(bytes.begin() + 126, bytes.end()), (Bytes{0x01, 0x23, 0x40, 0x00}));

    CImage read;
    ASSERT_EQ(ReadImageBytes(read, bytes.data(), bytes.size(), CImage::FORMAT_BMP), 1);
    EXPECT_TRUE(SameImage(image, read));
    // The headers have to match byte for byte, so the reader must also fill in fields that the
    // pixel comparison may not notice.
    EXPECT_EQ(std::memcmp(&image.GetHeader(), &read.GetHeader(), sizeof(BITMAPINFOHEADER)), 0);
    EXPECT_EQ(read.GetFormat(), CImage::FORMAT_BMP);
}

TEST(ImageBMP, RoundTripsKeepEveryDepth)
{
    for (const int bits : {1, 4, 8, 24}) {
        CImage image;
        // At a width of 13, rows need padding at each of these depths: 2, 7, 13 and 39 bytes
        // become 4, 8, 16 and 40.
        FillPattern(image, 13, 7, bits);
        const Bytes bytes = WriteImageBytes(image, CImage::FORMAT_BMP);
        CImage read;
        ASSERT_EQ(ReadImageBytes(read, bytes.data(), bytes.size(), CImage::FORMAT_BMP), 1) << bits;
        EXPECT_TRUE(SameImage(image, read)) << bits;
    }
}

TEST(ImageBMP, TheCommonFormsReadAsTheirPixels)
{
    // 3 x 2 pixels, 8 bits: the top row 0 1 2, the bottom row 3 0 1 (rows padded to 4 bytes).
    const Bytes bottomUp = {3, 0, 1, 0, 0, 1, 2, 0};
    const Bytes topDown = {0, 1, 2, 0, 3, 0, 1, 0};
    struct TCase {
        const char* what;
        TBmpFixture file;
    };
    TCase cases[] = {
        {"bottom-up", {}}, {"top-down", {}}, {"bare DIB", {}}, {"OS/2 header", {}},
        {"larger header", {}}, {"short palette", {}},
    };
    for (TCase& c : cases) {
        c.file.palette = GreyPalette(256);
        c.file.rows = bottomUp;
    }
    // A negative height marks rows stored from the top down; the picture read still has a height
    // of 2.
    cases[1].file.height = -2;
    cases[1].file.rows = topDown;
    cases[2].file.fileHeader = false;
    // The 12-byte header goes with palette entries of 3 bytes instead of 4, so the reader has to
    // choose the entry size by the header size.
    cases[3].file.headerSize = 12;
    cases[4].file.headerSize = 124;
    // Four colours are stored, yet the picture gets a full palette of 256; index 3, the highest in
    // the rows, is the last one stored.
    cases[5].file.palette = GreyPalette(4);
    cases[5].file.colorsUsed = 4;
    for (const TCase& c : cases) {
        const Bytes bytes = c.file.Bytes();
        CImage image;
        ASSERT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_BMP), 1) << c.what;
        ASSERT_EQ(image.GetWidth(), 3);
        ASSERT_EQ(image.GetHeight(), 2);
        EXPECT_EQ(image.GetPaletteSize(), 256);
        const DWORD expected[2][3] = {{0, 1, 2}, {3, 0, 1}};
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(image.GetPixel(x, y), expected[y][x]) << c.what << " at " << x << ", " << y;
        }
        EXPECT_EQ(image.GetPaletteColor(3), RGB(48, 48, 48)) << c.what;
        EXPECT_EQ(image.GetPaletteColor(200), c.file.colorsUsed == 4 ? RGB(0, 0, 0) : RGB(128, 128, 128))
            << c.what << ": entries past those used are black";
    }
}

TEST(ImageBMP, DamagedAndUnsupportedFilesReadNothing)
{
    TBmpFixture good;
    good.palette = GreyPalette(256);
    good.rows = Bytes(8, 1);
    const Bytes whole = good.Bytes();
    // Tries each shorter length from zero up, so a cut falls in the headers, the palette and the
    // rows in turn. Losing just the last padding byte has to fail as well.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, whole.data(), size, CImage::FORMAT_BMP), 0) << "cut at " << size;
        EXPECT_FALSE(image.IsValid());
    }

    struct TCase {
        const char* what;
        TBmpFixture file;
        const char* error;
    };
    TCase cases[] = {
        {"run-length", good, "Unsupported BMP format"}, {"16 bits", good, "Unsupported BMP format"},
        {"32 bits", good, "Unsupported BMP format"},    {"bit fields", good, "Unsupported BMP format"},
        {"odd header", good, "Unsupported BMP format"}, {"palette of 300", good, "Unsupported BMP format"},
        {"huge", good, "Image too large"},              {"no width", good, "Image too large"},
        {"pixels short", good, ""},
    };
    // The cases are changed by their position in the table above, so one inserted there shifts the
    // numbers here.
    cases[0].file.compression = 1;
    cases[1].file.bits = 16;
    cases[2].file.bits = 32;
    cases[3].file.compression = 3;
    cases[4].file.headerSize = 20;
    cases[5].file.colorsUsed = 300;
    cases[6].file.width = 65535;
    cases[6].file.height = 65535;
    cases[7].file.width = 0;
    // One byte short of two padded rows. The format itself is supported, so the read fails without
    // an error text.
    cases[8].file.rows.resize(7);
    for (const TCase& c : cases) {
        const Bytes bytes = c.file.Bytes();
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_BMP), 0) << c.what;
        EXPECT_EQ(image.GetLastError(), c.error) << c.what;
        EXPECT_FALSE(image.IsValid());
    }

    // An offset to the pixels past the end.
    Bytes pastTheEnd = whole;
    // Bytes 10 and 11 are the low half of the pixel offset, which becomes at least 65535, while
    // this file is little more than a kilobyte.
    pastTheEnd[10] = 0xFF;
    pastTheEnd[11] = 0xFF;
    CImage image;
    EXPECT_EQ(ReadImageBytes(image, pastTheEnd.data(), pastTheEnd.size(), CImage::FORMAT_BMP), 0);
    EXPECT_EQ(image.ReadFile(nullptr, CImage::FORMAT_BMP), 0);
    EXPECT_EQ(ReadImageBytes(image, whole.data(), whole.size(), CImage::FORMAT_NONE), 0);
}

TEST(ImageIcon, IconsAreWrittenWithTheirMaskAndReadBack)
{
    struct TCase {
        int side, bits;
        BYTE colorCount;
        unsigned entrySize;
    };
    // The sizes add the header, the palette, the pixels and a mask of one bit a pixel, with rows
    // of both padded to 4 bytes. For 10 x 10 at 8 bits, pixel rows take 12 bytes and mask rows 4,
    // which gives 120 + 40. A count of 256 colours does not fit its byte and is written as 0.
    const TCase cases[] = {
        // 8 x 8, 4 bits: 40 + 64 palette + 32 pixels + 32 of mask.
        {8, 4, 16, 168},
        {8, 1, 2, 40 + 8 + 32 + 32},
        {10, 8, 0, 40 + 1024 + 120 + 40},
        {255, 8, 0, 40 + 1024 + 256 * 255 + 32 * 255},
    };
    for (const TCase& c : cases) {
        CImage image;
        FillPattern(image, c.side, c.side, c.bits);
        const Bytes bytes = WriteImageBytes(image, CImage::FORMAT_ICO);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0, 0, 1, 0, 1, 0}));
        EXPECT_EQ(bytes[6], c.side);
        EXPECT_EQ(bytes[8], c.colorCount);
        EXPECT_EQ(bytes[12], c.bits);
        // Three of the field's four bytes are put together: the 255 x 255 icon takes 74504 bytes,
        // more than two bytes can hold.
        const unsigned entrySize = bytes[14] | (bytes[15] << 8) | (bytes[16] << 16);
        EXPECT_EQ(entrySize, c.entrySize) << c.side << " x " << c.bits;
        EXPECT_EQ(bytes.size(), 22 + entrySize);
        // The picture follows 6 bytes of directory header and one entry of 16.
        EXPECT_EQ(bytes[18], 22);
        // This is the low byte of the height, so the cast is needed for the largest case: 2 * 255
        // = 510 leaves 254.
        EXPECT_EQ(bytes[22 + 8], static_cast<BYTE>(2 * c.side)) << "the header counts the mask's rows";

        CImage read;
        ASSERT_EQ(ReadImageBytes(read, bytes.data(), bytes.size(), CImage::FORMAT_ICO), 1);
        EXPECT_TRUE(SameImage(image, read));
        EXPECT_EQ(read.GetImageCount(), 1);
        // The mask that was written does not come back as a transparent colour.
        EXPECT_EQ(read.GetTransparentIndex(), -1);
    }

    // 300 pixels do not fit the width byte; 20 x 20 would fit, but 24 bits are refused.
    for (const auto& [width, bits] : {std::pair{300, 8}, std::pair{20, 24}}) {
        CImage refused;
        FillPattern(refused, width, 20, bits);
        EXPECT_TRUE(WriteImageBytes(refused, CImage::FORMAT_ICO).empty());
        EXPECT_EQ(refused.GetLastError(), "Can't save this image as icon");
    }
}

TEST(ImageIcon, DamagedDirectoriesAndImagesReadNothing)
{
    CImage source;
    FillPattern(source, 8, 8, 4);
    const Bytes good = WriteImageBytes(source, CImage::FORMAT_ICO);
    // The mask (the last 32 bytes) is not read.
    for (std::size_t size = 0; size < good.size() - 32; ++size) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, good.data(), size, CImage::FORMAT_ICO), 0) << "cut at " << size;
    }

    // One field is changed at a time: the image count to 0 and to 65535, the type to 2, the depth
    // in the picture's header to 32, and the top byte of the offset, which then points about 1 GB
    // into the file.
    Bytes none = good;
    none[4] = 0;
    Bytes many = good;
    many[4] = many[5] = 0xFF;
    Bytes cursor = good;
    cursor[2] = 2;
    Bytes trueColour = good;
    trueColour[22 + 14] = 32;
    Bytes farOffset = good;
    farOffset[21] = 0x40;
    for (const Bytes& bytes : {none, many, cursor, trueColour, farOffset}) {
        CImage image;
        EXPECT_EQ(ReadImageBytes(image, bytes.data(), bytes.size(), CImage::FORMAT_ICO), 0);
        EXPECT_FALSE(image.IsValid());
    }
    CImage image;
    ReadImageBytes(image, trueColour.data(), trueColour.size(), CImage::FORMAT_ICO);
    EXPECT_EQ(image.GetLastError(), "Unsupported icon format");

    // Image numbers count from 0, so 1 asks for a second picture; the count of 1 is still reported
    // after the failure.
    image.SetImageNumber(1);
    EXPECT_EQ(ReadImageBytes(image, good.data(), good.size(), CImage::FORMAT_ICO), 0) << "an image past the count";
    EXPECT_EQ(image.GetImageCount(), 1);

    // A width byte of 0 stands for 256 pixels.
    CImage wide;
    FillPattern(wide, 256, 2, 1);
    CImage narrow;
    FillPattern(narrow, 255, 2, 1);
    // Rows of 255 and of 256 one-bit pixels both take 32 bytes, so the wider rows fit exactly
    // where the narrow ones were. The picture's own header still says 255, and the 256 expected
    // below can come from the directory byte alone.
    Bytes icon = WriteImageBytes(narrow, CImage::FORMAT_ICO);
    icon[6] = 0;
    const Bytes wideRows(wide.GetBits(), wide.GetBits() + wide.GetHeader().biSizeImage);
    std::copy(wideRows.begin(), wideRows.end(), icon.begin() + 22 + 40 + 8);
    CImage read;
    ASSERT_EQ(ReadImageBytes(read, icon.data(), icon.size(), CImage::FORMAT_ICO), 1);
    EXPECT_EQ(read.GetWidth(), 256);
}

TEST(ImageObject, ItKeepsItsPathAndStoresItsFileBytes)
{
    TemporaryFolder folder;
    CImage source;
    FillPattern(source, 6, 4, 8);
    const std::filesystem::path bmp = folder.path() / "logo.bmp";
    WriteFileBytes(bmp, WriteImageBytes(source, CImage::FORMAT_BMP));

    CImageObject logo;
    ASSERT_EQ(logo.LoadFromFile(bmp.c_str()), 1);
    EXPECT_EQ(logo.GetPath(), bmp.c_str());
    EXPECT_TRUE(SameImage(source, logo));
    // A failed load also drops the picture loaded before; it does not stay as a fallback.
    EXPECT_EQ(logo.LoadFromFile((folder.path() / "missing.bmp").c_str()), 0);
    EXPECT_FALSE(logo.IsValid());
    logo.LoadFromFile(bmp.c_str());
    logo.Free();
    EXPECT_EQ(logo.GetPath(), "");

    const std::filesystem::path stored = folder.path() / "stored.bmp";
    {
        CFile file(stored.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        CImageObject object;
        FillPattern(object, 6, 4, 8);
        object.Serialize(ar);
        // A marker behind the picture: it reads back correctly just when loading has consumed
        // exactly the bytes that storing wrote.
        ar << static_cast<DWORD>(0xC0FFEE);
    }
    {
        CFile file(stored.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CImageObject object;
        object.Serialize(ar);
        EXPECT_TRUE(SameImage(source, object));
        DWORD after = 0;
        ar >> after;
        EXPECT_EQ(after, 0xC0FFEEu) << "the archive goes on after the picture";
    }

    const std::filesystem::path noFormat = folder.path() / "stored.dat";
    CFile file(noFormat.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    CImageObject object;
    FillPattern(object, 2, 2, 8);
    // Caught by hand instead of with EXPECT_THROW, so that the cause can be checked as well.
    try {
        object.Serialize(ar);
        ADD_FAILURE() << "no format for the extension";
    } catch (const CArchiveException& error) {
        EXPECT_EQ(error.m_cause, CArchiveException::generic);
    }
}

TEST(LogoImages, TheHeaderReadsLogosThroughTheImages)
{
    TemporaryFolder folder;
    CImage picture;
    FillPattern(picture, 40, 20, 4);
    // The mixed case is deliberate input: the extension has to be recognised however it is
    // written.
    const std::filesystem::path path = folder.path() / "Logo.Bmp";
    WriteFileBytes(path, WriteImageBytes(picture, CImage::FORMAT_BMP));
    // The reader is set for the whole class, so the one found here is put back at the end. The
    // checks in between are EXPECTs, which go on after a failure and so do not skip that last
    // line.
    const CReportHeader::TLogoReader previous = CReportHeader::SetLogoReader({});
    InstallLogoImages();
    CScopedUserInterface<CHeadlessUserInterface> ui;
    CReportHeader header;
    EXPECT_TRUE(header.LoadLogo(path.c_str()));
    EXPECT_TRUE(header.HasDrawableLogo());
    EXPECT_FALSE(header.LoadLogo((folder.path() / "none.bmp").c_str()));
    EXPECT_FALSE(header.LoadLogo((folder.path() / "Logo.txt").c_str()));
    EXPECT_TRUE(ui.Messages().empty()) << "a logo that cannot be read shows no message";
    CReportHeader::SetLogoReader(previous);
}
