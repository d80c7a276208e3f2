// Typeset equations on 96-dpi images and a PDF page: a golden sheet with exact probes on a
// fraction bar and a radical sign's first segment, and the screen rendering kept and copied.

#include "framework/drawing/GraphicText.h"
#include "platform/gdi/FontCollection.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/PdfDC.h"
#include "reports/equations/GraphicEquation.h"
#include "reports/equations/GraphicExpressionFormat.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 160);

// What the equation font measures on the device: plain text, or a name with its markup.
int TextWidth(CDC& dc, const CString& text)
{
    CLogFont font;
    CGraphicText measured(text, &dc, GetEquationFontCache().GetFont(*font.GetLogFont(&dc), TRUE));
    return measured.GetWidth();
}

void DrawEquation(CDC& dc, const char* text, CGraphicExpressionFormat& format, CPoint at, int splitAtEquals = 0)
{
    CGraphicEquation equation;
    equation.SetFormat(&format);
    equation.m_splitAtEquals = splitAtEquals;
    ASSERT_TRUE(equation.SetEquation(text)) << text;
    equation.Draw(&dc, CRect(at.x, at.y, 500, 240));
}

} // namespace

TEST(TypesetEquations, TheSpecimenSheet)
{
    CImageDC dc(CSize(500, 240), 96);
    CGraphicExpressionFormat format;
    format.m_color = kInk;
    DrawEquation(dc, "{1\xF7" "3}*[4-{M\xF7{V*d}}]", format, CPoint(20, 20));
    DrawEquation(dc, "\xA7" "f\xBB" "cV\xBBn = 2*\xA5" "f'\xBB" "c*b\xBBw*d", format, CPoint(20, 90));
    DrawEquation(dc, "M\xBBu = a + b = 12.5 + 3 = 15.5", format, CPoint(20, 140), 1);

    // The first fraction leads its line: its bar on the row below the numerator's 16-pixel
    // cell, one pixel apart, as wide as the wider of "1" and "3".
    const int barWidth = std::max(TextWidth(dc, "1"), TextWidth(dc, "3"));
    for (const int x : {20, 20 + barWidth / 2, 20 + barWidth - 1})
        EXPECT_EQ(dc.GetPixel(x, 20 + 16 + 1), kInk) << "the bar at " << x;
    EXPECT_EQ(dc.GetPixel(20 + barWidth, 37), kPaper) << "the bar ends at the fraction's width";
    EXPECT_EQ(dc.GetPixel(20 + barWidth / 2, 36), kPaper);
    EXPECT_EQ(dc.GetPixel(20 + barWidth / 2, 38), kPaper);

    // The square root stands tallest on its line (16 + trunc(0.05 x 96) = 20), so its top is the
    // line's top; its first segment runs at half the gap of 4 over the radicand, from the
    // root's right edge back to the radicand's left.
    const int rootLeft = 20 + TextWidth(dc, "\xA7" "f\xBB" "cV\xBBn ") + TextWidth(dc, " = ") + TextWidth(dc, " 2") + TextWidth(dc, " ");
    const int radicandWidth = TextWidth(dc, "f'\xBB" "c");
    const int radicandLeft = rootLeft + static_cast<int>(0.4 * 16);
    for (const int x : {radicandLeft, radicandLeft + radicandWidth / 2, radicandLeft + radicandWidth})
        EXPECT_EQ(dc.GetPixel(x, 90 + 2), kInk) << "the radical's first segment at " << x;
    EXPECT_EQ(dc.GetPixel(radicandLeft + radicandWidth / 2, 90 + 1), kPaper);
    EXPECT_EQ(dc.GetPixel(radicandLeft - 1, 90 + 2), kPaper) << "the segment starts at the radicand";

    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/typeset-equations.png", ZV_TEST_OUTPUT_DIR));
}

TEST(TypesetEquations, OnScreenTheRenderingIsCopiedOverWhatLiesBelow)
{
    CImageDC dc(CSize(200, 80), 96);
    dc.FillSolidRect(CRect(0, 0, 200, 80), RGB(255, 255, 200));
    CGraphicExpressionFormat format;
    format.m_color = kInk;
    CGraphicEquation equation;
    equation.SetFormat(&format);
    equation.m_useBitmapCache = true;
    ASSERT_TRUE(equation.SetEquation("{1\xF7" "3}"));
    equation.Draw(&dc, CRect(10, 10, 110, 70));
    const auto rendering = equation.GetCachedBitmap().Pixels();
    ASSERT_NE(rendering, nullptr);
    equation.Draw(&dc, CRect(10, 10, 110, 70));
    EXPECT_EQ(equation.GetCachedBitmap().Pixels(), rendering) << "rendered once";
    EXPECT_EQ(dc.GetPixel(10, 10 + 16 + 1), kInk) << "the bar";
    EXPECT_EQ(dc.GetPixel(60, 30), RGB(255, 255, 200)) << "the ground shows through";
    EXPECT_EQ(dc.GetPixel(10, 60), RGB(255, 255, 200));

    format.m_color = RGB(200, 0, 0);
    equation.Draw(&dc, CRect(10, 10, 110, 70));
    EXPECT_NE(equation.GetCachedBitmap().Pixels(), rendering);
    EXPECT_EQ(dc.GetPixel(10, 10 + 16 + 1), RGB(200, 0, 0));
}

TEST(TypesetEquations, PrintingDrawsDirectly)
{
    const std::filesystem::path folder = std::filesystem::path(ZV_TEST_OUTPUT_DIR) / "equations";
    std::filesystem::create_directories(folder);
    CPdfDC dc((folder / "equation.pdf").string().c_str());
    CGraphicEquation equation;
    equation.m_useBitmapCache = true;
    ASSERT_TRUE(equation.SetEquation("{1\xF7" "3}*\xA5x"));
    equation.Draw(&dc, CRect(600, 600, 3000, 3000));
    EXPECT_TRUE(equation.GetCachedBitmap().IsEmpty());
    EXPECT_TRUE(dc.EndDoc());
}
