/*
 * Checks the bytes a CLogFont leaves in an archive and what comes back from good, shortened and
 * oversized records. WriteFont and ReadFont run the stream operators over a memory file, while
 * FontRecord builds a record by hand, so the reader is tested apart from the writer. A
 * CRecordingScreen object, where a test declares one, supplies the screen resolution during its
 * lifetime. The height is stored twice, in pixels and in inches, and several tests are about which
 * of the two counts.
 */
#include "platform/gdi/LogFont.h"

#include "testsupport/ArchiveBytes.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Bytes WriteFont(const CLogFont& font)
{
    CMemFile file;
    {
        // The inner scope matters: the archive's destructor closes and flushes it before the
        // file's bytes are taken.
        CArchive ar(&file, CArchive::store);
        ar << font;
    }
    return file.GetData();
}

// Exceptions from the load pass through to the caller, which the tests of damaged records depend
// on.
void ReadFont(CLogFont& font, const Bytes& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    ar >> font;
}

// The record from its fields, as the archive lays it out.
Bytes FontRecord(LONG height, LONG weight, BYTE underline, const char* face, double inches)
{
    Bytes bytes;
    AppendBytes(bytes, height);
    AppendBytes(bytes, LONG(0));  // width
    AppendBytes(bytes, LONG(0));  // escapement
    AppendBytes(bytes, LONG(0));  // orientation
    AppendBytes(bytes, weight);
    // Italic, underline, strike-out, character set, two precisions, quality and pitch, one byte
    // each. With the five LONGs before them, the fixed part is 28 bytes.
    const BYTE flags[] = {0, underline, 0, DEFAULT_CHARSET, 0, 0, 0, 0};
    bytes.insert(bytes.end(), std::begin(flags), std::end(flags));
    AppendShortString(bytes, face);
    AppendBytes(bytes, inches);
    return bytes;
}

} // namespace

TEST(LogFontArchive, TheDefaultFontOnANinetySixDpiScreenIsTheseBytes)
{
    // The variable is not used again but has to stay alive: the stored pixel height is 0.17 x 96 =
    // 16.32, cut to 16.
    const CRecordingScreen screen(96);
    const Bytes expected = {0x10, 0x00, 0x00, 0x00,                           // lfHeight 16
                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // width, escapement, orientation, weight
                            0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,   // italic .. pitch, DEFAULT_CHARSET
                            0x05, 'A', 'r', 'i', 'a', 'l',                    // the face
                            0xC3, 0xF5, 0x28, 0x5C, 0x8F, 0xC2, 0xC5, 0x3F};  // 0.17
    EXPECT_EQ(WriteFont(CLogFont()), expected);
}

TEST(LogFontArchive, ReadingTakesEveryFieldAndTheHeightInInchesCounts)
{
    const CRecordingScreen screen(96);
    CLogFont font;
    // 0.17 x 120 = 20.4 gives the stored 20. The device below has 96 dpi and gets 0.17 x 96 =
    // 16.32, so 16, which shows that the inches decide.
    ReadFont(font, FontRecord(20, FW_BOLD, 1, "Times New Roman", 0.17));  // written on a 120-dpi screen
    EXPECT_STREQ(font.lfFaceName, "Times New Roman");
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfHeight, 20) << "the stored height until a device asks";
    EXPECT_DOUBLE_EQ(font.GetHeightInches(), 0.17);
    CRecordingDC dc(8, 96);
    EXPECT_EQ(font.GetLogFont(&dc)->lfHeight, 16);
}

TEST(LogFontArchive, AWrittenFontReadsBackAsItWas)
{
    const CRecordingScreen screen(120);
    CLogFont written("Courier New", 10.0, TRUE, TRUE, TRUE);
    written.lfEscapement = 900;
    CLogFont read;
    ReadFont(read, WriteFont(written));
    // 10 / 72 x 120 = 16.67, truncated.
    EXPECT_EQ(read.lfHeight, 16) << "10 pt on a 120-dpi screen";
    // The pixel height is set by hand so that the comparison is about the remaining fields, the
    // escapement among them.
    written.lfHeight = 16;
    EXPECT_EQ(read, written);
}

TEST(LogFontArchive, AStoredHeightOfZeroOrLessKeepsTheFontsHeight)
{
    for (const double stored : {0.0, -1.0}) {
        CLogFont font;
        // Half an inch differs from the default 0.17, so a font that was reset by the load would
        // not pass.
        font.SetHeight(0.5);
        ReadFont(font, FontRecord(10, 0, 0, "Arial", stored));
        EXPECT_DOUBLE_EQ(font.GetHeightInches(), 0.5) << stored;
    }
}

TEST(LogFontArchive, ALongFaceNameIsCutToThirtyOneCharacters)
{
    CLogFont font;
    ReadFont(font, FontRecord(10, 0, 0, "A face name that is far too long for the field", 0.2));
    // 31 characters and the terminator fill the 32 places of a LOGFONT face name.
    EXPECT_STREQ(font.lfFaceName, "A face name that is far too lon");
}

TEST(LogFontArchive, ARecordCutShortChangesNothing)
{
    const Bytes whole = FontRecord(20, FW_BOLD, 1, "Verdana", 0.25);
    // The cuts fall before the record, inside the height, after the five LONGs, one character into
    // the face (28 + 1 + 1) and inside the closing double. The whole record is 28 + 8 + 8 = 44
    // bytes.
    for (const std::size_t length : {std::size_t(0), std::size_t(3), std::size_t(20), std::size_t(30), whole.size() - 1}) {
        CLogFont font;
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        try {
            ReadFont(font, cut);
            ADD_FAILURE() << length << " bytes were read as a whole record";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << length;
        }
        // A font filled field by field before the failure would compare unequal here.
        EXPECT_EQ(font, CLogFont()) << length;
    }
}

TEST(LogFontArchive, AFaceLongerThanTheBytesLeftIsRefused)
{
    Bytes bytes = FontRecord(20, 0, 0, "", 0.25);
    // Drops the empty face's length byte and the inches, so that a different length can follow the
    // fixed part.
    bytes.resize(28);  // up to the face
    // 0xFF announces a WORD length, and 0xF000 is below the values with a special meaning, so it
    // counts as 61440 characters. The archive compares that with the bytes left before it makes
    // room for the text.
    bytes.push_back(0xFF);
    AppendBytes(bytes, WORD(0xF000));
    bytes.insert(bytes.end(), {'A', 'r'});
    CLogFont font;
    try {
        ReadFont(font, bytes);
        ADD_FAILURE() << "a face of 61440 characters was read from two";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    EXPECT_EQ(font, CLogFont());
}
