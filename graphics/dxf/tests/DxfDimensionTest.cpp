#include "graphics/dxf/DxfWriter.h"

#include "graphics/dxf/tests/DxfTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class DxfLinearDimensionTest : public DxfFileTest {
protected:
    std::vector<TDxfEntity> Entities() { return ReadEntities(CloseAndRead()); }
};

std::vector<std::string> Types(const std::vector<TDxfEntity>& entities)
{
    std::vector<std::string> types;
    for (const TDxfEntity& entity : entities)
        types.push_back(entity.type);
    return types;
}

// The dimension of a 118-wide footing 24 below it, text 2.1 high and arrows 3.36 long (a
// wall 168 high overall), colours 5 for the line and arrows, 6 for the extension lines and 2
// for the text. Every coordinate is worked out by hand: the text stands h/2 + g = 2.1 above
// the middle, an arrow's back corners 3.36 inward and 3.36 x 0.1667 = 0.560112 to either side.
TEST_F(DxfLinearDimensionTest, AHorizontalDimensionIsWrittenAsPlainEntities)
{
    OpenWithDimensionStyle(DimensionStyle(2.1, 3.36, DXF_TEXT_ABOVE_LINE, 1.05));
    EXPECT_EQ(DxfWriteLinearDimension(m_handle, 0, 0, 118, 0, 118, -24, 0, "9'-10\""), 1);
    EXPECT_EQ(DxfWriteLine(m_handle, 1, 2, 3, 4), 1) << "the caller's colour again";
    const std::string expected =
        "0\r\nPOINT\r\n8\r\nDimensions\r\n10\r\n0.000000\r\n20\r\n0.000000\r\n"
        "0\r\nPOINT\r\n8\r\nDimensions\r\n10\r\n118.000000\r\n20\r\n0.000000\r\n"
        "0\r\nLINE\r\n8\r\nDimensions\r\n62\r\n5\r\n10\r\n0.000000\r\n20\r\n-24.000000\r\n11\r\n118.000000\r\n"
        "21\r\n-24.000000\r\n"
        "0\r\nTEXT\r\n8\r\nDimensions\r\n62\r\n2\r\n7\r\nStyle1\r\n10\r\n59.000000\r\n20\r\n-21.900000\r\n"
        "72\r\n4\r\n73\r\n0\r\n11\r\n59.000000\r\n21\r\n-21.900000\r\n40\r\n2.100000\r\n50\r\n0.000000\r\n"
        "1\r\n9'-10\"\r\n"
        "0\r\nSOLID\r\n8\r\nDimensions\r\n62\r\n5\r\n10\r\n0.000000\r\n20\r\n-24.000000\r\n30\r\n0.000000\r\n"
        "11\r\n3.360000\r\n21\r\n-23.439888\r\n31\r\n0.000000\r\n12\r\n3.360000\r\n22\r\n-24.560112\r\n"
        "32\r\n0.000000\r\n13\r\n3.360000\r\n23\r\n-24.560112\r\n33\r\n0.000000\r\n"
        "0\r\nSOLID\r\n8\r\nDimensions\r\n62\r\n5\r\n10\r\n118.000000\r\n20\r\n-24.000000\r\n30\r\n0.000000\r\n"
        "11\r\n114.640000\r\n21\r\n-24.560112\r\n31\r\n0.000000\r\n12\r\n114.640000\r\n22\r\n-23.439888\r\n"
        "32\r\n0.000000\r\n13\r\n114.640000\r\n23\r\n-23.439888\r\n33\r\n0.000000\r\n"
        "0\r\nLINE\r\n8\r\nDimensions\r\n62\r\n6\r\n10\r\n0.000000\r\n20\r\n-24.180000\r\n11\r\n0.000000\r\n"
        "21\r\n-0.062500\r\n"
        "0\r\nLINE\r\n8\r\nDimensions\r\n62\r\n6\r\n10\r\n118.000000\r\n20\r\n-24.180000\r\n11\r\n118.000000\r\n"
        "21\r\n-0.062500\r\n"
        "0\r\nLINE\r\n8\r\nDimensions\r\n10\r\n1.000000\r\n20\r\n2.000000\r\n11\r\n3.000000\r\n21\r\n4.000000\r\n";
    const std::string text = CloseAndRead();
    const std::size_t head = text.find("0\r\nPOINT");
    ASSERT_NE(head, std::string::npos);
    EXPECT_EQ(text.substr(head, text.size() - head - kSectionEnd.size() - kEof.size()), expected);
}

// A text of n = 4 characters, h = 1 and g = 0.5 leaves a gap of 0.3 n h + 2 g = 2.2 on either
// side of the middle of the line.
TEST_F(DxfLinearDimensionTest, ALineBrokenForItsTextEndsThePiecesAtTheGap)
{
    struct TCase {
        double x1, y1, x2, y2, x3, y3, angle;
        double middleX, middleY;
        double unitX, unitY; // along the line toward the first end
        double half;         // of the line
    };
    const double r = std::sqrt(0.5);
    const TCase cases[] = {
        // Measured from the line x = -5: ends (-5, 0) and (-5, 10).
        {0, 0, 0, 10, -5, 0, 90, -5, 5, 0, -1, 5},
        // Along y = 20 - x: the feet of (0, 0) and (10, 0) are (10, 10) and (15, 5).
        {0, 0, 10, 0, 0, 20, 135, 12.5, 7.5, -r, r, std::sqrt(12.5)},
    };
    for (const TCase& c : cases) {
        OpenWithDimensionStyle(DimensionStyle(1.0, 0.5, DXF_TEXT_IN_LINE_GAP, 0.5));
        EXPECT_EQ(DxfWriteLinearDimension(m_handle, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.angle, "10.0"), 1);
        const std::vector<TDxfEntity> entities = Entities();
        ASSERT_EQ(Types(entities), (std::vector<std::string>{"POINT", "POINT", "LINE", "LINE", "TEXT", "SOLID",
                                                             "SOLID", "LINE", "LINE"}))
            << c.angle;
        // From the first end to the gap, from the gap to the second end.
        const double ends[2][2] = {{c.half, 2.2}, {-2.2, -c.half}};
        for (int piece = 0; piece < 2; ++piece) {
            const TDxfEntity& line = entities[2 + piece];
            EXPECT_NEAR(line.Number(10), c.middleX + ends[piece][0] * c.unitX, 1e-4) << c.angle;
            EXPECT_NEAR(line.Number(20), c.middleY + ends[piece][0] * c.unitY, 1e-4) << c.angle;
            EXPECT_NEAR(line.Number(11), c.middleX + ends[piece][1] * c.unitX, 1e-4) << c.angle;
            EXPECT_NEAR(line.Number(21), c.middleY + ends[piece][1] * c.unitY, 1e-4) << c.angle;
        }
        const TDxfEntity& text = entities[4];
        EXPECT_NEAR(text.Number(10), c.middleX, 1e-4);
        EXPECT_NEAR(text.Number(20), c.middleY, 1e-4);
        EXPECT_EQ(text.Number(50), c.angle);
        EXPECT_EQ(text.Text(72), "4");
    }
}

TEST_F(DxfLinearDimensionTest, PartsWithoutADirectionAreLeftOut)
{
    struct TCase {
        const char* what;
        double x1, y1, x2, y2, x3, y3, angle;
        int placement;
        std::vector<std::string> types;
    };
    const TCase cases[] = {
        // Both feet at (0, -3): no arrows, no broken line; the extension lines go straight down.
        {"ends that coincide, text above", 0, 0, 0, 5, 7, -3, 0, DXF_TEXT_ABOVE_LINE,
         {"POINT", "POINT", "LINE", "TEXT", "LINE", "LINE"}},
        {"ends that coincide, text in the gap", 0, 0, 0, 5, 7, -3, 0, DXF_TEXT_IN_LINE_GAP,
         {"POINT", "POINT", "TEXT", "LINE", "LINE"}},
        // The line y = x through (0, 0) holds the first point: one extension line only.
        {"a point on the line", 0, 0, 10, 0, 0, 0, 45, DXF_TEXT_ABOVE_LINE,
         {"POINT", "POINT", "LINE", "TEXT", "SOLID", "SOLID", "LINE"}},
        {"no line and no text", 0, 0, 10, 0, 10, -5, 0, 2, {"POINT", "POINT", "SOLID", "SOLID", "LINE", "LINE"}},
    };
    for (const TCase& c : cases) {
        OpenWithDimensionStyle(DimensionStyle(1.0, 0.5, c.placement, 0.5));
        EXPECT_EQ(DxfWriteLinearDimension(m_handle, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.angle, "5"), 1) << c.what;
        const std::vector<TDxfEntity> entities = Entities();
        EXPECT_EQ(Types(entities), c.types) << c.what;
        for (const TDxfEntity& entity : entities) {
            for (const auto& [code, value] : entity.groups)
                EXPECT_EQ(value.find("nan"), std::string::npos) << c.what << " " << code;
        }
    }
}

TEST_F(DxfLinearDimensionTest, ADimensionNeedsAKeptStyleOfTheCurrentName)
{
    // "ClosedFilled", the name a fresh writer starts with, is no kept style.
    OpenWithDimensionStyle(DimensionStyle(1.0, 0.5, DXF_TEXT_ABOVE_LINE, 0.5));
    DxfHandle other = DxfOpen((m_folder.path() / "other.dxf").c_str());
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(DxfBeginSection(other, DXF_SECTION_ENTITIES), 1);
    EXPECT_EQ(DxfWriteLinearDimension(other, 0, 0, 1, 0, 0, -1, 0, "1"), 0);
    EXPECT_EQ(DxfSelectDimensionStyle(other, "ClosedFilled"), 0);
    EXPECT_EQ(DxfEndSection(other), 1);
    EXPECT_EQ(DxfClose(other), 1);
    EXPECT_EQ(ReadWholeFile(m_folder.path() / "other.dxf"), kEntitiesHead + kSectionEnd + kEof);

    EXPECT_EQ(DxfSelectDimensionStyle(m_handle, "dim1"), 0) << "names are compared case by case";
    EXPECT_EQ(DxfWriteLinearDimension(m_handle, 0, 0, 1, 0, 0, -1, 0, nullptr), 0);
    EXPECT_EQ(DxfWriteLinearDimension(m_handle, 0, 0, 1, 0, 0, -1, NAN, "1"), 0);
    EXPECT_TRUE(Entities().empty());
}

TEST_F(DxfLinearDimensionTest, ArrowBlocksAreTurnedAboutTheirTip)
{
    const std::string written = WrittenInEntities([](DxfHandle dxf) {
        // The oblique tick (-0.5, -0.5)-(0.5, 0.5), turned a quarter and doubled, at (10, 0).
        EXPECT_EQ(DxfInsertArrowBlock(dxf, 10, 0, std::acos(-1.0) / 2, 2, "Oblique", 2), 1);
        EXPECT_EQ(DxfInsertArrowBlock(dxf, 10, 0, 0, 2, "Unknown", 1), 1);
        EXPECT_EQ(DxfInsertArrowBlock(dxf, 10, 0, 0, 2, "ClosedFilled", 3), 1);
    });
    EXPECT_EQ(written, "0\r\nLINE\r\n8\r\n0\r\n10\r\n11.000000\r\n20\r\n-1.000000\r\n11\r\n9.000000\r\n"
                       "21\r\n1.000000\r\n");
}

} // namespace
