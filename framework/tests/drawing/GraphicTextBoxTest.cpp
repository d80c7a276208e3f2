/*
 * Checks, against a device that records its calls, where a label lands around a point and how a
 * paragraph is broken into lines and drawn. The label tests set a text, place it at an angle and
 * read the recorded text position. The paragraph tests break and measure the text while the object
 * is built, on one device, and may then draw it on another. Expected positions rest on the
 * recorder's character width of 8 pixels and on the resolution passed to it.
 */
#include "framework/drawing/GraphicTextBox.h"

#include "framework/drawing/GraphicTextParagraph.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(GraphicSmartLabel, ItStandsBesideThePointOnTheDirectionsSide)
{
    // Angles are degrees here and are turned into radians for Place. They grow counter-clockwise
    // on the screen, so 90 puts the label above the point, at a smaller y.
    struct TCase {
        double degrees;
        CPoint topLeft;  // of "Hello", 40 x 20, placed by (100, 100) half its height away
    };
    const TCase cases[] = {
        {0.0, {110, 100 - 10}},          // anchor 3 at (110, 100)
        {90.0, {100 - 20, 90 - 20}},     // anchor 7 at (100, 90)
        {180.0, {90 - 40, 100 - 10}},    // anchor 5 at (90, 100)
        {-90.0, {100 - 20, 110}},        // anchor 1 at (100, 110)
        {60.0, {114 - 20, 90 - 20}},     // anchor 7 at (100 + trunc(0.5 x sqrt 2 x 20), 90)
        {120.0, {86 - 20, 90 - 20}},     // anchor 7 at (100 + trunc(-0.5 x sqrt 2 x 20), 90)
    };
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CGraphicSmartLabel label(&dc, nullptr, 0, 0);
        label.SetText("Hello");
        label.m_x = 7;
        label.Place(100, 100, c.degrees * std::numbers::pi / 180.0);
        const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].points[0], c.topLeft) << c.degrees;
        // Place works from the point it is given and leaves the label's own m_x as it was.
        EXPECT_EQ(label.m_x, 7);
    }
}

TEST(GraphicSmartLabel, AnOffsetReplacesHalfTheHeight)
{
    CRecordingDC dc;
    CGraphicSmartLabel label(&dc, nullptr, 0, 0);
    label.SetText("Hello");
    label.SetOffset(25);
    label.Place(100, 100, 0.0);
    EXPECT_EQ(dc.CallsOf(EDrawOp::TextOut)[0].points[0], CPoint(125, 90));

    // Without a device there is nothing to record: the check is that Place returns.
    CGraphicSmartLabel blind(nullptr, nullptr, 0, 0);
    blind.SetText("Hello");
    blind.Place(100, 100, 0.0);
}

TEST(GraphicSmartLabel, Quadrants)
{
    EXPECT_EQ(GetLabelQuadrant(0.0), CGraphicSmartLabel::quadrantRight);
    EXPECT_EQ(GetLabelQuadrant(std::numbers::pi / 2.0), CGraphicSmartLabel::quadrantUp);
    EXPECT_EQ(GetLabelQuadrant(std::numbers::pi), CGraphicSmartLabel::quadrantLeft);
    EXPECT_EQ(GetLabelQuadrant(-std::numbers::pi / 2.0), CGraphicSmartLabel::quadrantDown);
    EXPECT_EQ(GetLabelQuadrant(std::numbers::pi / 4.0), CGraphicSmartLabel::quadrantRight) << "the cosine wins at 45 degrees";
}

namespace {

// A font whose height at 96 dpi is 16 pixels; the recording device's characters are 8 wide.
std::vector<std::string> WrappedLines(const char* text, double widthInches)
{
    CRecordingDC dc(8, 96);
    CLogFont font;
    // The breaking happens in the constructor, with no Draw call: m_lines follows from the text,
    // the font and the width, where 1.0 inch is 96 pixels at the device's 96 dpi.
    const CGraphicTextParagraph paragraph(&dc, &font, widthInches, text);
    std::vector<std::string> lines;
    for (const CString& line : paragraph.m_lines)
        lines.emplace_back(line);
    return lines;
}

} // namespace

TEST(GraphicTextParagraph, LinesFitTheWidth)
{
    using TLines = std::vector<std::string>;
    // Words keep the space after them, and the last word gets one as well. In the first case "aaaa
    // bbbb" takes 9 characters and adding " cccc" would make 14, more than 12, so a new line
    // starts. Counted with its marker the last text would have 13 characters and would not fit.
    struct TCase {
        const char* text;
        TLines lines;
    };
    // 1 inch at 96 dpi: 12 characters
    const TCase cases[] = {
        {"aaaa bbbb cccc", {"aaaa bbbb ", "cccc "}},
        {"abcdefghijklmnop x", {"abcdefghijklmnop ", "x "}},  // no empty line before a word too wide
        {"x abcdefghijklmnop", {"x ", "abcdefghijklmnop "}},
        {"a\r\n\r\nb", {"a ", "", "b "}},
        {"a b\n", {"a b "}},
        {"a  b", {"a  b "}},
        {"", {}},
        {"H\xBB" "2O is water", {"H\xBB" "2O is water "}},  // the markup is measured as drawn: 11 wide
    };
    for (const TCase& c : cases)
        EXPECT_EQ(WrappedLines(c.text, 1.0), c.lines) << c.text;
}

TEST(GraphicTextParagraph, HeightIsLinesTimesTheFontsHeight)
{
    CRecordingDC dc(8, 96);
    CLogFont font;
    // 16 pixels at 96 dpi are 0.1667 inch, taken as 0.17, so two lines give 0.34.
    EXPECT_DOUBLE_EQ(CGraphicTextParagraph(&dc, &font, 1.0, "aaaa bbbb cccc").GetHeight(), 2 * 0.17);
    EXPECT_EQ(CGraphicTextParagraph(&dc, &font, 1.0, "").GetHeight(), 0.0);
}

TEST(GraphicTextParagraph, LinesAreDrawnOneBelowTheOther)
{
    CRecordingDC dc(8, 96);
    CLogFont font;
    const CGraphicTextParagraph paragraph(&dc, &font, 1.0, "aaaa bbbb cccc");
    CGraphicTextParagraph printed = paragraph;
    CRecordingDC printer(8, 600);
    // The top left corner sets the start of the drawing; a right and bottom of 0 neither suppress
    // the lines nor break them anew.
    printed.Draw(CRect(10, 20, 0, 0), &printer);
    const std::vector<TDrawCall> texts = printer.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "aaaa bbbb ");
    EXPECT_EQ(texts[0].points[0], CPoint(10, 20));
    EXPECT_EQ(texts[1].points[0], CPoint(10, 122)) << "the lines keep their breaks; 0.17 in at 600 dpi is 102";
    EXPECT_EQ(texts[1].font.GetLogFontRecord().lfHeight, 102);
    EXPECT_EQ(texts[1].textColor, RGB(0, 0, 0));
    EXPECT_TRUE(dc.CallsOf(EDrawOp::TextOut).empty());
}
