/*
 * Checks the DXF writer by comparing the exact bytes it leaves on disk, CR LF included, so a
 * changed group order or number format fails here. Many bodies run through WrittenInEntities,
 * which opens a file, begins ENTITIES, runs the body, closes and strips the head and end, leaving
 * just the body's own output to compare. The table, section and failure tests drive the sections
 * themselves and read the whole file. Refusals are checked twice, by the answer 0 and by the text
 * showing no trace of the call. CDxfExportFile is tested on files of its own, because its
 * destructor also has work to do.
 */
#include "graphics/dxf/DxfWriter.h"

#include "graphics/dxf/DxfExportFile.h"
#include "graphics/dxf/tests/DxfTestSupport.h"
#include "testsupport/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

namespace {

// What DxfWriteLine(1, 2, 3, 4) gives on the layer "Outline" with no line type. The layer is part
// of the text, so a test must select "Outline" before it writes the line it compares with this.
const std::string kLine1234 = "0\r\nLINE\r\n8\r\nOutline\r\n10\r\n1.000000\r\n20\r\n2.000000\r\n11\r\n3.000000\r\n21\r\n"
                              "4.000000\r\n";

// Adds nothing to DxfFileTest and just gives these tests a suite name of their own. Each test gets
// a fresh folder and handle, and TearDown closes a handle left open.
class DxfWriterTest : public DxfFileTest {};

// Six groups (0, 8, 10, 20, 11, 21) of a code line and a value line each make the twelve lines.
// With no colour or line type selected there is no group 62 or 6.
TEST_F(DxfWriterTest, ALineIsTwelveLinesEachEndedByCrLf)
{
    const std::string written = WrittenInEntities([](DxfHandle dxf) {
        EXPECT_EQ(DxfSelectLayer(dxf, "Outline", nullptr), 1);
        EXPECT_EQ(DxfWriteLine(dxf, 1, 2, 3, 4), 1);
    });
    EXPECT_EQ(written, kLine1234);
}

TEST_F(DxfWriterTest, NumbersKeepTheirPointUnderALocaleWithADecimalComma)
{
    if (!SwitchToDecimalCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma could be made here (localedef de_DE)";
    // Proves that the C runtime really prints a comma now. Without this check the test could pass
    // under a locale that changed nothing.
    char probe[32];
    std::snprintf(probe, sizeof(probe), "%f", 1.5);
    EXPECT_STREQ(probe, "1,500000") << "the locale does not write a decimal comma";
    const std::string written = WrittenInEntities([](DxfHandle dxf) {
        DxfSelectLayer(dxf, "Outline", nullptr);
        DxfWriteLine(dxf, 1, 2, 3, 4);
    });
    // Switched back before the comparison, so that the comma locale does not stay in force for
    // tests that run later in the same process.
    SwitchBackToCLocale();
    EXPECT_EQ(written, kLine1234);
}

TEST_F(DxfWriterTest, DoublesAreFixedWithSixDecimalsAndKeepTheSignOfZero)
{
    struct TCase {
        double value;
        const char* text;
    };
    // The cases sit at the edges of "%f" style output: -1e-7 rounds to zero at six decimals but
    // keeps its minus, and 1e20 must be written out in full with 21 digits, never with an
    // exponent.
    const TCase cases[] = {
        {-0.0, "-0.000000"},
        {-1e-7, "-0.000000"},
        {2.1, "2.100000"},
        {-24.560112, "-24.560112"},
        {123456789.125, "123456789.125000"},
        {1e20, "100000000000000000000.000000"},
    };
    // DxfWriteGroupDouble writes a bare code and value, so there is no entity head or layer in the
    // expected text.
    const std::string written = WrittenInEntities([&](DxfHandle dxf) {
        for (const TCase& c : cases)
            EXPECT_EQ(DxfWriteGroupDouble(dxf, 40, c.value), 1);
    });
    std::string expected;
    for (const TCase& c : cases)
        expected += std::string("40\r\n") + c.text + "\r\n";
    EXPECT_EQ(written, expected);
}

TEST_F(DxfWriterTest, OpenThenCloseWritesOnlyTheEndOfFile)
{
    ASSERT_NE(Open(), nullptr);
    // Closed directly rather than through the fixture, to see the answer and the handle. A
    // successful close sets the caller's variable to null, which is also what makes the fixture's
    // later Close return at once.
    EXPECT_EQ(DxfClose(m_handle), 1);
    EXPECT_EQ(m_handle, nullptr);
    EXPECT_EQ(ReadWholeFile(Path()), kEof);
}

TEST_F(DxfWriterTest, TableEntriesCarryEveryGroup)
{
    Open();
    ASSERT_EQ(DxfBeginSection(m_handle, DXF_SECTION_TABLES), 1);
    ASSERT_EQ(DxfBeginTable(m_handle, DXF_TABLE_LTYPE), 1);
    DxfLineTypeRecord dashDot;
    dashDot.name = "DASHDOT2";
    dashDot.description = "Dash dot";
    // The count goes to group 73 and decides how many elements follow as 49 groups. The pattern
    // length is given by the caller: 0.25 of dash and 0.125 of gap make 0.375, a gap being stored
    // as a negative element.
    dashDot.elementCount = 2;
    dashDot.patternLength = 0.375;
    dashDot.elements = {0.25, -0.125};
    EXPECT_EQ(DxfAddLineType(m_handle, &dashDot), 1);
    ASSERT_EQ(DxfEndTable(m_handle), 1);
    ASSERT_EQ(DxfBeginTable(m_handle, DXF_TABLE_LAYER), 1);
    EXPECT_EQ(DxfAddLayer(m_handle, "Dimensions", 4, "Continuous"), 1);
    // The layer's colour is written whatever it is, BYBLOCK and BYLAYER too.
    EXPECT_EQ(DxfAddLayer(m_handle, "L0", DXF_COLOR_BYBLOCK, "Continuous"), 1);
    EXPECT_EQ(DxfAddLayer(m_handle, "L256", DXF_COLOR_BYLAYER, "Continuous"), 1);
    ASSERT_EQ(DxfEndTable(m_handle), 1);
    ASSERT_EQ(DxfBeginTable(m_handle, DXF_TABLE_STYLE), 1);
    // Groups 70, 71, 40 and 50 are expected as zeros although nothing here sets them.
    DxfTextStyleRecord style;
    style.name = "Style1";
    style.fontFile = "ARIAL.TTF";
    style.widthFactor = 1.0;
    style.lastHeight = 1.0;
    EXPECT_EQ(DxfAddTextStyle(m_handle, &style), 1);
    ASSERT_EQ(DxfEndTable(m_handle), 1);
    ASSERT_EQ(DxfBeginTable(m_handle, DXF_TABLE_DIMSTYLE), 1);
    // The style is accepted but leaves no text, so the DIMSTYLE table below is expected empty. The
    // writer holds the record for DxfSelectDimensionStyle, and dimensions are then drawn from it
    // as plain lines, solids and text.
    const DxfDimensionStyleRecord dimensions = DimensionStyle(1.0, 1.0, DXF_TEXT_ABOVE_LINE, 0.5);
    EXPECT_EQ(DxfAddDimensionStyle(m_handle, &dimensions), 1);
    ASSERT_EQ(DxfEndTable(m_handle), 1);
    ASSERT_EQ(DxfEndSection(m_handle), 1);

    // Table and section are already ended, so the extra end calls inside CloseAndRead are refused
    // without writing and just the end of file is added.
    EXPECT_EQ(CloseAndRead(), "0\r\nSECTION\r\n2\r\nTABLES\r\n"
                              "0\r\nTABLE\r\n2\r\nLTYPE\r\n"
                              "0\r\nLTYPE\r\n2\r\nDASHDOT2\r\n70\r\n0\r\n3\r\nDash dot\r\n72\r\n65\r\n73\r\n2\r\n"
                              "40\r\n0.375000\r\n49\r\n0.250000\r\n49\r\n-0.125000\r\n"
                              "0\r\nENDTAB\r\n"
                              "0\r\nTABLE\r\n2\r\nLAYER\r\n"
                              "0\r\nLAYER\r\n2\r\nDimensions\r\n70\r\n0\r\n62\r\n4\r\n6\r\nContinuous\r\n"
                              "0\r\nLAYER\r\n2\r\nL0\r\n70\r\n0\r\n62\r\n0\r\n6\r\nContinuous\r\n"
                              "0\r\nLAYER\r\n2\r\nL256\r\n70\r\n0\r\n62\r\n256\r\n6\r\nContinuous\r\n"
                              "0\r\nENDTAB\r\n"
                              "0\r\nTABLE\r\n2\r\nSTYLE\r\n"
                              "0\r\nSTYLE\r\n2\r\nStyle1\r\n3\r\nARIAL.TTF\r\n70\r\n0\r\n71\r\n0\r\n40\r\n0.000000\r\n"
                              "41\r\n1.000000\r\n42\r\n1.000000\r\n50\r\n0.000000\r\n"
                              "0\r\nENDTAB\r\n"
                              "0\r\nTABLE\r\n2\r\nDIMSTYLE\r\n0\r\nENDTAB\r\n"
                              "0\r\nENDSEC\r\n" +
                                  kEof);
}

TEST_F(DxfWriterTest, EntitiesWriteTheirOptionalGroupsOnlyWhenTheyHaveThem)
{
    const std::string written = WrittenInEntities([](DxfHandle dxf) {
        // The line type goes out as group 6 without being looked up: no LTYPE table defines
        // DASHDOT2 in this file.
        EXPECT_EQ(DxfSelectLayer(dxf, "Rebar", "DASHDOT2"), 1);
        EXPECT_EQ(DxfWriteCircle(dxf, 1.5, -2, 0.25), 1);
        // A null line type clears the earlier one, so the entities from here on carry no group 6.
        EXPECT_EQ(DxfSelectLayer(dxf, "Rebar", nullptr), 1);
        // A thickness of 0 leaves group 39 out, while the 3.0 of the next point writes it.
        EXPECT_EQ(DxfWritePoint(dxf, 1, 2, 0.0), 1);
        EXPECT_EQ(DxfWritePoint(dxf, 1, 2, 3.0), 1);
        EXPECT_EQ(DxfWriteSolid(dxf, 0, 0, 1, 0, 0, 1, 1, 1), 1);
        EXPECT_EQ(DxfWriteText(dxf, "M", 1, 2, 3, 4, 0.5, 90, DXF_JUSTIFY_MIDDLE, 0.8, ""), 1);
        // The justification packs two values: the low byte goes to group 72 and the high byte to
        // 73, so 0x0302 gives 72 = 2 and 73 = 3. The second point, (5, 6), becomes groups 11 and
        // 21. A width of 0.0 leaves out group 41, which the 0.8 above writes.
        EXPECT_EQ(DxfWriteText(dxf, "J", 0, 0, 5, 6, 1, 0, 0x0302, 0.0, "Style1"), 1);
    });
    EXPECT_EQ(written, "0\r\nCIRCLE\r\n8\r\nRebar\r\n6\r\nDASHDOT2\r\n10\r\n1.500000\r\n20\r\n-2.000000\r\n"
                       "40\r\n0.250000\r\n"
                       "0\r\nPOINT\r\n8\r\nRebar\r\n10\r\n1.000000\r\n20\r\n2.000000\r\n"
                       "0\r\nPOINT\r\n8\r\nRebar\r\n10\r\n1.000000\r\n20\r\n2.000000\r\n39\r\n3.000000\r\n"
                       "0\r\nSOLID\r\n8\r\nRebar\r\n10\r\n0.000000\r\n20\r\n0.000000\r\n30\r\n0.000000\r\n"
                       "11\r\n1.000000\r\n21\r\n0.000000\r\n31\r\n0.000000\r\n12\r\n0.000000\r\n22\r\n1.000000\r\n"
                       "32\r\n0.000000\r\n13\r\n1.000000\r\n23\r\n1.000000\r\n33\r\n0.000000\r\n"
                       "0\r\nTEXT\r\n8\r\nRebar\r\n7\r\n\r\n10\r\n1.000000\r\n20\r\n2.000000\r\n72\r\n4\r\n73\r\n0\r\n"
                       "11\r\n3.000000\r\n21\r\n4.000000\r\n40\r\n0.500000\r\n41\r\n0.800000\r\n50\r\n90.000000\r\n"
                       "1\r\nM\r\n"
                       "0\r\nTEXT\r\n8\r\nRebar\r\n7\r\nStyle1\r\n10\r\n0.000000\r\n20\r\n0.000000\r\n72\r\n2\r\n"
                       "73\r\n3\r\n11\r\n5.000000\r\n21\r\n6.000000\r\n40\r\n1.000000\r\n50\r\n0.000000\r\n"
                       "1\r\nJ\r\n");
}

TEST_F(DxfWriterTest, TextOfTheExportFileHasNoStyleJustificationOrWidth)
{
    TemporaryFolder folder("zv-dxf");
    const std::filesystem::path path = folder.path() / "text.dxf";
    {
        CDxfExportFile file;
        ASSERT_EQ(file.Open(path.c_str()), 1);
        ASSERT_EQ(file.BeginSection(DXF_SECTION_ENTITIES), 1);
        ASSERT_EQ(file.SelectLayer("Rebar", nullptr), 1);
        // With justification 0, width 0 and a null style, groups 7, 72, 73, 11, 21 and 41 all
        // disappear, leaving one insertion point.
        EXPECT_EQ(file.WriteText("T", 10, 20, 2.1, 0, 0, nullptr), 1);
        // A line break would start a group of its own.
        EXPECT_EQ(file.WriteText("a\r\nb\nc", 0, 0, 1, 0, 0, nullptr), 1);
        ASSERT_EQ(file.EndSection(), 1);
        EXPECT_EQ(file.Close(), 1);
        EXPECT_FALSE(file.IsOpen());
    }
    // CR and LF are replaced one for one, so the CR LF pair shows as two spaces and the lone LF as
    // one.
    EXPECT_EQ(ReadWholeFile(path), kEntitiesHead +
                                       "0\r\nTEXT\r\n8\r\nRebar\r\n10\r\n10.000000\r\n20\r\n20.000000\r\n40\r\n2.100000\r\n"
                                       "50\r\n0.000000\r\n1\r\nT\r\n"
                                       "0\r\nTEXT\r\n8\r\nRebar\r\n10\r\n0.000000\r\n20\r\n0.000000\r\n40\r\n1.000000\r\n"
                                       "50\r\n0.000000\r\n1\r\na  b c\r\n" +
                                       kSectionEnd + kEof);
}

// Each refused call answers 0, writes nothing and leaves the state as it was: the line after
// it is written as it would have been without it.
TEST_F(DxfWriterTest, CallsAtTheWrongPlaceWriteNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    DxfLineTypeRecord tooLong;
    tooLong.name = "LONG";
    tooLong.elementCount = kDxfMaxLineTypeElements + 1;
    // The longest name accepted and one character more, built from the limit itself. The labels
    // below that say 32 fit a limit of 31 and need changing with it.
    const std::string name31(kDxfMaxNameLength, 'N');
    const std::string name32(kDxfMaxNameLength + 1, 'N');
    struct TCase {
        const char* what;
        std::function<int(DxfHandle)> call;
    };
    // Each call runs with ENTITIES open, no table open and "Outline" selected. The case with layer
    // "Other" and an overlong line type name also fixes an order: both names must be checked
    // before either is stored, or the line that follows would land on "Other".
    const TCase cases[] = {
        {"ENTITIES again", [](DxfHandle h) { return DxfBeginSection(h, DXF_SECTION_ENTITIES); }},
        {"a second section while one is open", [](DxfHandle h) { return DxfBeginSection(h, DXF_SECTION_HEADER); }},
        {"an unknown section", [](DxfHandle h) { return DxfBeginSection(h, 2); }},
        {"a table outside TABLES", [](DxfHandle h) { return DxfBeginTable(h, DXF_TABLE_LAYER); }},
        {"an end of table without a table", [](DxfHandle h) { return DxfEndTable(h); }},
        {"a layer outside its table", [](DxfHandle h) { return DxfAddLayer(h, "X", 1, "Continuous"); }},
        {"a line type outside its table", [&](DxfHandle h) { return DxfAddLineType(h, &tooLong); }},
        {"a NULL text", [](DxfHandle h) { return DxfWriteText(h, nullptr, 0, 0, 0, 0, 1, 0, 0, 0, nullptr); }},
        {"a NaN coordinate", [&](DxfHandle h) { return DxfWriteLine(h, 0, nan, 1, 1); }},
        {"an infinite radius", [&](DxfHandle h) { return DxfWriteCircle(h, 0, 0, infinity); }},
        {"a NaN text height", [&](DxfHandle h) { return DxfWriteText(h, "T", 0, 0, 0, 0, nan, 0, 0, 0, nullptr); }},
        {"an infinite solid corner", [&](DxfHandle h) { return DxfWriteSolid(h, 0, 0, 1, 0, 0, 1, infinity, 1); }},
        {"a NULL layer", [](DxfHandle h) { return DxfSelectLayer(h, nullptr, nullptr); }},
        {"a layer name of 32", [&](DxfHandle h) { return DxfSelectLayer(h, name32.c_str(), nullptr); }},
        {"a line type name of 32", [&](DxfHandle h) { return DxfSelectLayer(h, "Other", name32.c_str()); }},
        {"an unknown dimension style", [](DxfHandle h) { return DxfSelectDimensionStyle(h, "DIM1"); }},
        {"a dimension without a kept style",
         [](DxfHandle h) { return DxfWriteLinearDimension(h, 0, 0, 1, 0, 0, -1, 0, "1"); }},
        {"a close with ENTITIES open", [](DxfHandle h) { return DxfClose(h); }},
    };
    for (const TCase& c : cases) {
        const std::string written = WrittenInEntities([&](DxfHandle dxf) {
            DxfSelectLayer(dxf, "Outline", nullptr);
            EXPECT_EQ(c.call(dxf), 0) << c.what;
            // Shows that the state survived the refusal: a changed layer, a half-written entity or
            // a closed file would all make the text differ from kLine1234.
            DxfWriteLine(dxf, 1, 2, 3, 4);
        });
        EXPECT_EQ(written, kLine1234) << c.what;
    }
    // The longest name the state holds is taken.
    const std::string written = WrittenInEntities([&](DxfHandle dxf) {
        // Selecting only changes the state; the names would appear with the next entity, and none
        // is written here.
        EXPECT_EQ(DxfSelectLayer(dxf, name31.c_str(), name31.c_str()), 1);
    });
    EXPECT_EQ(written, "");
}

TEST_F(DxfWriterTest, SectionsAndTablesAreWrittenOnceEach)
{
    Open();
    EXPECT_EQ(DxfBeginSection(m_handle, DXF_SECTION_TABLES), 1);
    EXPECT_EQ(DxfBeginTable(m_handle, DXF_TABLE_LAYER), 1);
    EXPECT_EQ(DxfBeginTable(m_handle, DXF_TABLE_STYLE), 0) << "one table at a time";
    EXPECT_EQ(DxfEndTable(m_handle), 1);
    // Ending a table does not free its kind for reuse: the writer remembers which tables, and
    // likewise which sections, it has already written.
    EXPECT_EQ(DxfBeginTable(m_handle, DXF_TABLE_LAYER), 0) << "the layer table again";
    EXPECT_EQ(DxfBeginTable(m_handle, 64), 0) << "an unknown table";
    EXPECT_EQ(DxfEndSection(m_handle), 1);
    EXPECT_EQ(DxfEndSection(m_handle), 0) << "no section open";
    EXPECT_EQ(DxfBeginSection(m_handle, DXF_SECTION_TABLES), 0) << "TABLES again";
    EXPECT_EQ(DxfBeginSection(m_handle, DXF_SECTION_BLOCKS), 1);
    EXPECT_EQ(DxfEndSection(m_handle), 1);
    EXPECT_EQ(CloseAndRead(), "0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLAYER\r\n0\r\nENDTAB\r\n"
                              "0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nBLOCKS\r\n0\r\nENDSEC\r\n" +
                                  kEof);
}

TEST_F(DxfWriterTest, ANullHandleOrRecordIsRefused)
{
    // A variable rather than a literal, since DxfClose works on the caller's handle and sets it to
    // null when it closes.
    DxfHandle none = nullptr;
    EXPECT_EQ(DxfClose(none), 0);
    EXPECT_EQ(DxfBeginSection(none, DXF_SECTION_HEADER), 0);
    EXPECT_EQ(DxfWriteLine(none, 0, 0, 1, 1), 0);
    EXPECT_EQ(DxfSelectLayer(none, "0", nullptr), 0);
    EXPECT_EQ(DxfInsertArrowBlock(none, 0, 0, 0, 1, "ClosedFilled", 1), 0);
    EXPECT_EQ(DxfOpen(nullptr), nullptr);

    Open();
    ASSERT_EQ(DxfBeginSection(m_handle, DXF_SECTION_TABLES), 1);
    // All three calls are made in every table, so each meets its own table once, where the null
    // record is the one thing left to refuse. DxfAddLayer is absent because it takes no record.
    for (int table : {DXF_TABLE_LTYPE, DXF_TABLE_STYLE, DXF_TABLE_DIMSTYLE}) {
        ASSERT_EQ(DxfBeginTable(m_handle, table), 1);
        EXPECT_EQ(DxfAddLineType(m_handle, nullptr), 0);
        EXPECT_EQ(DxfAddTextStyle(m_handle, nullptr), 0);
        EXPECT_EQ(DxfAddDimensionStyle(m_handle, nullptr), 0);
        ASSERT_EQ(DxfEndTable(m_handle), 1);
    }
}

TEST_F(DxfWriterTest, AFileThatCannotBeMadeOrWrittenFails)
{
    EXPECT_EQ(DxfOpen((m_folder.path() / "missing" / "drawing.dxf").c_str()), nullptr);
    EXPECT_EQ(DxfOpen(m_folder.path().c_str()), nullptr) << "a folder";

    // A full disk: the writes fail at the latest when the file is closed.
    DxfHandle full = DxfOpen("/dev/full");
    if (full == nullptr)
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(DxfBeginSection(full, DXF_SECTION_HEADER), 1);
    EXPECT_EQ(DxfEndSection(full), 1);
    // Unlike a close refused for an open section, which leaves the handle usable, a close that
    // fails in writing still gives the handle up. A caller can tell the two zeros apart by whether
    // the handle is null.
    EXPECT_EQ(DxfClose(full), 0);
    EXPECT_EQ(full, nullptr);
}

TEST_F(DxfWriterTest, TheExportFileEndsWhatIsOpenWhenItGoes)
{
    TemporaryFolder folder("zv-dxf");
    const std::filesystem::path path = folder.path() / "left-open.dxf";
    {
        // The inner block matters: the file may be read only after the destructor has run, as that
        // is what completes it.
        CDxfExportFile file;
        EXPECT_EQ(file.BeginSection(DXF_SECTION_TABLES), 0) << "not open yet";
        ASSERT_EQ(file.Open(path.c_str()), 1);
        EXPECT_EQ(file.Open(path.c_str()), 0) << "already open";
        ASSERT_EQ(file.BeginSection(DXF_SECTION_TABLES), 1);
        ASSERT_EQ(file.BeginTable(DXF_TABLE_LAYER), 1);
        // Close refuses while a table and section are open, but the destructor ends the table,
        // then the section, and then closes, which gives the ENDTAB, ENDSEC and EOF expected
        // below.
        EXPECT_EQ(file.Close(), 0);
        EXPECT_TRUE(file.IsOpen()) << "a refused close leaves the file open";
    }
    EXPECT_EQ(ReadWholeFile(path), "0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\nTABLE\r\n2\r\nLAYER\r\n0\r\nENDTAB\r\n"
                                   "0\r\nENDSEC\r\n" +
                                       kEof);
}

} // namespace
