/*
 * Pins how an equation's text becomes lines, how these are measured and how they are drawn. The
 * splitting options are set on the object first, SetEquation then builds the lines, and sizes and
 * drawing work from them. The recording device gives a character a fixed width of 8 pixels, so
 * coordinates can be worked out by hand and compared exactly. The last two tests cover what is
 * kept between calls: equations by their text, and the screen rendering of one equation.
 */
#include "reports/equations/GraphicEquation.h"

#include "reports/equations/GraphicEquationCache.h"
#include "reports/equations/GraphicExpression.h"
#include "reports/equations/GraphicExpressionFormat.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The options are assigned before SetEquation because the lines are made there.
std::vector<std::string> LinesOf(const char* text, int splitAtEquals, int splitLongLines)
{
    CGraphicEquation equation;
    equation.m_splitAtEquals = splitAtEquals;
    equation.m_splitLongLines = splitLongLines;
    equation.SetEquation(text);
    std::vector<std::string> lines;
    for (const CString& line : equation.GetLineTexts())
        lines.emplace_back(line);
    return lines;
}

struct TPixels {
    int width, height, descent;
    bool operator==(const TPixels&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup, so it has to stay in the namespace
// of TPixels; without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const TPixels& size)
{
    return out << "(" << size.width << ", " << size.height << ", " << size.descent << ")";
}

// The first line's device size on the recording device (8 pixels a character, lines as high
// as the font: 16 for the default 0.17-inch equation font at 96 dpi).
TPixels PixelsOf(const char* text)
{
    CGraphicEquation equation;
    EXPECT_TRUE(equation.SetEquation(text)) << text;
    CRecordingDC dc(8, 96);
    CSize size;
    // Starts at a value that no expected size has, so a descent left unwritten shows up as a
    // failure.
    int descent = -1;
    equation.GetLine(0)->GetSizePixels(&dc, size, descent);
    return {size.cx, size.cy, descent};
}

} // namespace

TEST(GraphicEquation, LinesAtEqualsSigns)
{
    using TLines = std::vector<std::string>;
    // The first '=' stays on the line of the left side; a later one opens a new line behind six
    // blanks.
    EXPECT_EQ(LinesOf("M\xBBu = a + b = 12.5 + 3 = 15.5", 1, 0),
              (TLines{"M\xBBu = a + b ", "      = 12.5 + 3 ", "      = 15.5"}));
    EXPECT_EQ(LinesOf("M\xBBu = a + b", 1, 0), (TLines{"M\xBBu = a + b"})) << "one '=': one line";
    EXPECT_EQ(LinesOf("a = b = c", 0, 1), (TLines{"a = b = c"})) << "no splitting asked";
    EXPECT_EQ(LinesOf("a = b = c", 1, 0), (TLines{"a = b ", "      = c"}));
    // A '~' is removed together with the character after it, here the 'p'; at the end of the text
    // it goes alone.
    EXPECT_EQ(LinesOf("a~pb", 0, 0), (TLines{"ab"}));
    EXPECT_EQ(LinesOf("ab~", 0, 0), (TLines{"ab"}));
    EXPECT_EQ(LinesOf("a~~b~", 0, 0), (TLines{"a"})) << "'~' before '~' goes alone, then the next takes 'b'";
}

TEST(GraphicEquation, LongLinesAreCutBeforeTheirLastPlusInTheFirst125Characters)
{
    using TLines = std::vector<std::string>;
    // a first piece of 205 characters, its last '+' within the first 125 at index 104
    const std::string left = std::string(104, 'x') + "+" + std::string(99, 'y') + " ";
    ASSERT_EQ(left.size(), 205u);
    const std::string text = left + "= 1 = 2";
    const TLines lines = LinesOf(text.c_str(), 1, 1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(104, 'x'));
    // The '+' moves down with what follows it: 205 - 104 = 101 characters, which with 12 blanks in
    // front make the 113 below.
    EXPECT_EQ(lines[1], std::string(12, ' ') + left.substr(104));
    EXPECT_EQ(lines[1].size(), 113u);
    EXPECT_EQ(lines[2], "      = 1 ") << "the left side made two lines: nothing is joined";
    EXPECT_EQ(lines[3], "      = 2");

    // With no '+' to cut at, the left side stays one piece however long it is, and the first right
    // side is joined to it.
    const std::string noPlus = std::string(200, 'x') + " = 1 = 2";
    EXPECT_EQ(LinesOf(noPlus.c_str(), 1, 1).front(), std::string(200, 'x') + " = 1 ");
    EXPECT_EQ(LinesOf(text.c_str(), 0, 1).size(), 1u) << "without splitting, one line whatever its length";
}

TEST(GraphicEquation, DeviceSizes)
{
    const CRecordingScreen screen(96);
    struct TCase {
        const char* text;
        TPixels size;
    };
    // In the fifth case the bracketed group is "4", " - " and a fraction as wide as "V*d", 8 + 24
    // + 24 = 56. Its brackets are as high as the fraction, so they take trunc(0.25 x 33) = 8 each.
    const TCase cases[] = {
        {"a+b", {40, 16, 0}},                                  // "a", " + ", "b"
        {"{1\xF7" "3}", {8, 33, 8}},                           // 16 + 1 + 16; 16 - 16 / 2 below the row
        {"\xA5x", {14, 20, 0}},                                // 8 + trunc(0.4 x 16), 16 + trunc(0.05 x 96)
        {"(x)", {16, 16, 0}},                                  // 8 + 2 x trunc(0.25 x 16)
        {"{1\xF7" "3}*[4-{M\xF7{V*d}}]", {88, 33, 8}},         // 8 + 8 + (56 + 2 x 8)
        {"sin2 x", {8 * 4 + 8 + 8 * 2, 16, 0}},                // "sin²", " ", " x"
        {"\xA5 (x)", {14, 20, 0}},                             // the radicand unwrapped to x
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PixelsOf(c.text), c.size) << c.text;
}

TEST(GraphicEquation, SizeInInchesSumsTheLines)
{
    const CRecordingScreen screen(96);
    CGraphicEquation equation;
    equation.m_splitAtEquals = 1;
    ASSERT_TRUE(equation.SetEquation("a = b = {1\xF7" "3}"));
    ASSERT_EQ(equation.GetLineCount(), 2);
    // The -1 values prove that GetSize writes both results. Heights add up over the lines, but the
    // width is that of the widest line: 12 characters, not 8 + 12.
    double width = -1.0, height = -1.0;
    equation.GetSize(width, height);
    // "a ", " = ", " b " are 8 characters; "      ", " = " and " " next to the fraction 12
    EXPECT_DOUBLE_EQ(width, 12 * 8 / 96.0);
    // The height comes from the font in inches and not from pixels: 33 pixels at 96 dpi would give
    // 0.344 instead of 0.34 for the fraction.
    EXPECT_DOUBLE_EQ(height, 0.17 + 2 * 0.17) << "a text line is the font's height; a fraction two";

    CGraphicEquation empty;
    empty.GetSize(width, height);
    EXPECT_DOUBLE_EQ(width, 12 * 8 / 96.0) << "no lines: untouched";
}

TEST(GraphicEquation, DrawingAFraction)
{
    const CRecordingScreen screen(96);
    CGraphicEquation equation;
    CGraphicExpressionFormat format;
    format.m_color = RGB(0, 0, 200);
    equation.SetFormat(&format);
    ASSERT_TRUE(equation.SetEquation("x*{1\xF7" "22}"));
    CRecordingDC dc(8, 96);
    equation.Draw(&dc, CRect(10, 20, 300, 200));
    // "x", " ", then the fraction (16 wide, 33 high, 8 below the row): row bottom 20 + 33 - 8
    const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "x");
    // The row bottom is at 45, and a text 16 high therefore starts at 29.
    EXPECT_EQ(texts[0].points[0], CPoint(10, 29));
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 200));
    EXPECT_EQ(texts[1].text, "1");
    // The fraction starts at 10 + 8 + 8 = 26, after "x" and the blank; "1" is 8 wide in a fraction
    // of 16, which leaves 4 on either side.
    EXPECT_EQ(texts[1].points[0], CPoint(26 + 4, 20)) << "centred over the bar";
    EXPECT_EQ(texts[2].text, "22");
    EXPECT_EQ(texts[2].points[0], CPoint(26, 38));
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The bar is as long as the wider part, "22": from 26 to 26 + 16 = 42.
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{{26, 37}, {42, 37}}));
    EXPECT_EQ(lines[0].pen, CPen(PS_SOLID, 1, RGB(0, 0, 200)));
    const std::vector<TDrawCall> operators = dc.DrawnTexts();
    ASSERT_EQ(operators.size(), 1u);
    // The operator is recorded with a rectangle and not as a TextOut call, which is why three
    // texts were counted above. It fills the 8 pixels between "x" and the fraction.
    EXPECT_EQ(operators[0].rect, CRect(18, 29, 26, 45));
    // The equation was drawn in blue, so black and OPAQUE, the defaults of a device context, show
    // that drawing puts back the state it changes.
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(GraphicEquation, DrawingARadicalSign)
{
    const CRecordingScreen screen(96);
    CGraphicEquation equation;
    ASSERT_TRUE(equation.SetEquation("2*\xA5x"));
    CRecordingDC dc(8, 96);
    equation.Draw(&dc, CRect(0, 0, 300, 200));
    // "2", " ", then the root (14 x 20) in (16, 0, 30, 20): the radicand at (22, 4), a gap of 4
    // above it and a sign 6 wide
    const std::vector<TDrawCall> signs = dc.CallsOf(EDrawOp::Polyline);
    ASSERT_EQ(signs.size(), 1u);
    // One stroke from right to left: the bar lies at y = 2, halfway up the gap of 4, and ends over
    // the radicand's left edge at 22. From there the sign runs down to the bottom at x = 19, half
    // its width of 6, and up again to the short hook at 16.
    EXPECT_EQ(signs[0].points, (std::vector<CPoint>{{30, 2}, {22, 2}, {19, 20}, {17, 12}, {16, 14}}));
    EXPECT_EQ(dc.CallsOf(EDrawOp::TextOut).back().points[0], CPoint(22, 4));
}

TEST(GraphicEquation, BracketPensGrowWithTheResolution)
{
    const CRecordingScreen screen(96);
    for (const int resolution : {96, 600}) {
        CGraphicEquation equation;
        ASSERT_TRUE(equation.SetEquation("[x]"));
        CRecordingDC dc(8, resolution);
        equation.Draw(&dc, CRect(0, 0, 1000, 1000));
        const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
        // Two brackets of four lines each.
        ASSERT_EQ(lines.size(), 8u) << resolution;
        EXPECT_EQ(lines[0].pen.GetWidth(), resolution == 96 ? 1 : 2);
    }
}

TEST(GraphicEquation, BracketShapes)
{
    const CRecordingScreen screen(96);
    CGraphicEquation equation;
    ASSERT_TRUE(equation.SetEquation("(x)"));
    CRecordingDC dc(8, 96);
    // The rectangle is much higher than the 16 pixels the equation needs, and the bracket boxes
    // take its full 100. That is what makes the fitting to 0.15 visible.
    equation.Draw(&dc, CRect(0, 0, 16, 100));
    // boxes (0, 0, 4, 100) and (12, 0, 16, 100), fitted to 0.15: trunc(4 / 0.15) = 26 high,
    // 37 in from top and bottom, less 3 pen widths at each end: 40 to 60, quarters at 45 and 55
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 8u);
    // The last stroke runs back from (4, 60) to (0, 55), over the one before it, so a bracket
    // counts four lines though it shows three.
    const std::vector<std::vector<CPoint>> opening = {
        {{4, 40}, {0, 45}}, {{0, 45}, {0, 55}}, {{0, 55}, {4, 60}}, {{4, 60}, {0, 55}}};
    for (std::size_t i = 0; i < opening.size(); ++i)
        EXPECT_EQ(lines[i].points, opening[i]) << i;
    // The closing bracket mirrors the opening one: it starts at the inner edge, 12, and bulges out
    // to 16.
    EXPECT_EQ(lines[4].points, (std::vector<CPoint>{{12, 40}, {16, 45}}));
}

TEST(GraphicEquation, BadLinesFailAndKeepTheLinesBefore)
{
    struct TCase {
        const char* text;
        int splitAtEquals;
        bool built;
        int lines;
    };
    const TCase cases[] = {
        {"(x", 0, false, 0},
        {"a = b = (c", 1, true, 2},            // the unclosed group is dropped
        {"[(x]", 0, false, 0},                  // nothing inside the group could be built
        {"a+[(x]", 0, true, 1},                 // the sum keeps its left side
        {"{}", 0, true, 1},
        {"\xF7", 0, true, 1},
        {"\xA5", 0, true, 1},
        {"\xA7\xBB\xA7", 0, true, 1},
        {"\x80\x9F\xFF\xFE", 0, true, 1},
        {"", 0, true, 1},
    };
    for (const TCase& c : cases) {
        CGraphicEquation equation;
        equation.m_splitAtEquals = c.splitAtEquals;
        EXPECT_EQ(equation.SetEquation(c.text), c.built) << c.text;
        EXPECT_EQ(equation.GetLineCount(), c.lines) << c.text;
        // Drawing is tried after a failed build too, when there are no lines; it has no
        // expectation of its own and just has to return.
        CRecordingDC dc;
        equation.Draw(&dc, CRect(0, 0, 100, 100));
    }
    // 'a' and 4096 plus signs make 4097 characters, which are refused as a whole.
    const std::string tooLong = "a" + std::string(4096, '+');
    CGraphicEquation equation;
    EXPECT_FALSE(equation.SetEquation(tooLong.c_str()));
    // 65 brackets are one more than the parser makes a tree of. The split puts them on the second
    // line, when "a = b " has already been built.
    const std::string tooDeep = "a = b = " + std::string(65, '(') + "c" + std::string(65, ')');
    equation.m_splitAtEquals = 1;
    EXPECT_FALSE(equation.SetEquation(tooDeep.c_str()));
    EXPECT_EQ(equation.GetLineCount(), 1) << "the line before the one too deep stays";
}

TEST(GraphicEquationCache, TheFirstEquationOfATextIsKept)
{
    const CString text = "x\xBB" "cache = 1 = 2";
    // The plain pointer is not deleted here: the same object is handed out again below.
    CGraphicEquation* first = CGraphicEquationCache::GetEquation(text, 1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLineCount(), 2);
    // The options count at the first request for a text; asking again with others returns the
    // equation as it was built.
    EXPECT_EQ(CGraphicEquationCache::GetEquation(text, 0, 1), first);
    EXPECT_EQ(first->m_splitAtEquals, 1);
    EXPECT_EQ(CGraphicEquationCache::GetEquation("", 0, 0), nullptr);
    EXPECT_NE(CGraphicEquationCache::GetEquation("(unbuilt", 0, 0), nullptr) << "kept though it failed";
}

TEST(GraphicEquation, TheScreenRenderingIsKeptWhileItMatches)
{
    const CRecordingScreen screen(96);
    CGraphicExpressionFormat format;
    CGraphicEquation equation;
    equation.SetFormat(&format);
    equation.m_useBitmapCache = true;
    ASSERT_TRUE(equation.SetEquation("{1\xF7" "3}"));
    CRecordingDC dc(8, 96);
    equation.Draw(&dc, CRect(5, 6, 105, 206));
    const auto first = equation.GetCachedBitmap().Pixels();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size, CSize(100, 34)) << "as wide as the rectangle, as high as the equation";
    equation.Draw(&dc, CRect(5, 6, 105, 206));
    EXPECT_EQ(equation.GetCachedBitmap().Pixels(), first) << "drawn again from the kept rendering";
    const std::vector<TDrawCall> copies = dc.CallsOf(EDrawOp::TransparentBlt);
    ASSERT_EQ(copies.size(), 2u);
    // The copy keeps the rectangle's corner and width but takes the height of the rendering, 6 +
    // 34 = 40, and not the rectangle's bottom at 206.
    EXPECT_EQ(copies[1].rect, CRect(5, 6, 105, 40));
    EXPECT_EQ(copies[1].color, RGB(255, 255, 255)) << "white lets what lies below show";
    // The texts went into the kept rendering, so this device sees copies alone.
    EXPECT_TRUE(dc.CallsOf(EDrawOp::TextOut).empty());

    // The equation refers to the caller's format, so a change to it is seen at the next Draw
    // without another SetFormat. The format therefore has to live as long as the equation draws
    // with it.
    format.m_color = RGB(200, 0, 0);
    equation.Draw(&dc, CRect(5, 6, 105, 206));
    EXPECT_NE(equation.GetCachedBitmap().Pixels(), first) << "a new colour is rendered again";
    const auto red = equation.GetCachedBitmap().Pixels();
    equation.Draw(&dc, CRect(0, 0, 50, 50));
    EXPECT_NE(equation.GetCachedBitmap().Pixels(), red) << "so is another width";

    // On a printing device the cache option has no effect: nothing is kept or copied, and "1" and
    // "3" are drawn straight as two texts.
    CRecordingDC printer(8, 600, true);
    CGraphicEquation printed;
    printed.m_useBitmapCache = true;
    ASSERT_TRUE(printed.SetEquation("{1\xF7" "3}"));
    printed.Draw(&printer, CRect(0, 0, 1000, 1000));
    EXPECT_TRUE(printed.GetCachedBitmap().IsEmpty());
    EXPECT_TRUE(printer.CallsOf(EDrawOp::TransparentBlt).empty());
    EXPECT_EQ(printer.CallsOf(EDrawOp::TextOut).size(), 2u);
}
