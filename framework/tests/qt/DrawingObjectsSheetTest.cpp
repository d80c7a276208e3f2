// A specimen sheet of the drawing objects on a 96-dpi image, compared with its reviewed golden
// picture, with exact probes where the geometry is known by hand.

#include "framework/drawing/BreakLineSymbol.h"
#include "framework/drawing/GraphicArrowGroup.h"
#include "framework/drawing/GraphicCurvedArrow.h"
#include "framework/drawing/GraphicDimension.h"
#include "framework/drawing/GraphicText.h"
#include "platform/qt/ImageDC.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

constexpr COLORREF kSheetWhite = RGB(255, 255, 255);
constexpr COLORREF kArrowGrey = RGB(128, 128, 128);
constexpr COLORREF kBlue = RGB(0, 0, 200);

// Builds an Arial font from a LOGFONT. A positive height is the height of the character cell, and
// the escapement counts in tenths of a degree.
CFont SheetFont(int height, LONG escapement = 0)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfEscapement = escapement;
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.SetFaceName("Arial");
    return CFont(logFont);
}

void DrawAnchoredTexts(CDC& dc)
{
    // A 3 x 3 grid of anchor points, each marked by a small cross, its text placed by the anchor
    // of its number.
    for (int anchor = 0; anchor < 9; ++anchor) {
        // The remainder picks the column and the quotient the row: anchor 5 goes to column 2, row
        // 1, at (330, 85).
        const int x = 90 + 120 * (anchor % 3);
        const int y = 40 + 45 * (anchor / 3);
        dc.SelectObject(CPen(PS_SOLID, 1, RGB(255, 0, 0)));
        // LineTo leaves out its end point, so ending at x + 4 paints x - 3 to x + 3, a cross of
        // seven pixels centred on the anchor.
        dc.MoveTo(x - 3, y);
        dc.LineTo(x + 4, y);
        dc.MoveTo(x, y - 3);
        dc.LineTo(x, y + 4);
        // The literals are split because a hex escape takes in all the hex digits that follow.
        // Joined up, the 2, the f and the c would become part of the escapes before them.
        CGraphicText text("H\xBB" "2O \xA7" "f\xBB" "c", &dc, nullptr);
        text.SetFontHeight(18);
        text.m_anchor = anchor;
        text.DrawAt(x, y);
    }
}

void DrawArrows(CDC& dc)
{
    CGraphicArrow broken(&dc);
    // The tip comes first, then the tail. The probes in the test are worked out from these points,
    // so moving the arrow means working them out again.
    broken.SetPoints(420, 20, 420, 116);
    broken.m_break = 1;
    broken.Draw();

    // Two arcs on the same centre column, one in blue with the default direction and one clockwise
    // in the default colour, so that the sheet shows both directions.
    CGraphicCurvedArrow upper(&dc);
    upper.m_centreX = 520;
    upper.m_centreY = 80;
    upper.m_radius = 50;
    upper.m_color = kBlue;
    upper.Draw();
    CGraphicCurvedArrow lower(&dc);
    lower.m_centreX = 520;
    lower.m_centreY = 90;
    lower.m_radius = 50;
    lower.m_clockwise = 1;
    lower.Draw();

    CGraphicAngleDimension angle(&dc);
    angle.m_centreX = 440;
    angle.m_centreY = 260;
    angle.m_radius = 60;
    // Angles are in radians; a quarter turn matches the label, which is plain text and is not
    // derived from the angles.
    angle.SetAngles(0.0, std::numbers::pi / 2.0);
    angle.m_label = "90\xB0";
    angle.m_color = RGB(0, 128, 0);
    angle.Draw();
}

void DrawDimensions(CDC& dc)
{
    // The dimensions receive only a pointer to this font, so it is declared outside the loop and
    // outlives them all.
    CFont font = SheetFont(16);
    // A long horizontal line of 200 pixels, a short one of 50 that leaves little room for a label,
    // and a vertical one of 140 drawn from bottom to top.
    const struct {
        CPoint first, second;
    } lines[] = {{{40, 200}, {240, 200}}, {{40, 260}, {90, 260}}, {{300, 300}, {300, 160}}};
    for (const auto& line : lines) {
        // A new object for each line, so that nothing carries over from the previous one.
        CGraphicDimension dimension(&dc);
        dimension.m_labelFont = &font;
        dimension.m_color = RGB(0, 0, 0);
        dimension.SetPoints(line.first.x, line.first.y, line.second.x, line.second.y);
        dimension.Draw();
    }
}

void DrawLoadAndBreak(CDC& dc)
{
    CGraphicDistributedLoad load(&dc);
    load.SetHeadLine(80, 340, 280, 340);
    // The second end has half the value of the first, so the load is drawn uneven. The labels
    // below are separate text and must be changed together with these values.
    load.SetValues(1.0, 0.5);
    load.m_maxLength = 0.75;
    load.m_color = RGB(160, 0, 160);
    load.SetLabels("1.0 ksf", "0.5 ksf");
    load.m_labelFontHeight = 14;
    load.Draw();

    TBreakLineSymbol symbol(&dc);
    symbol.SetLine(360, 420, 560, 420);
    // Fills only one of the symbol's two triangles. The probes at (462, 423) and (458, 417) check
    // that one is black and the other still white.
    symbol.SetFirstFill(RGB(0, 0, 0));
    symbol.Draw();
}

// One pixel with a colour known from the geometry, and a description that is printed when it does
// not match.
struct TProbe {
    int x, y;
    COLORREF expected;
    const char* what;
};

} // namespace

TEST(DrawingObjectsSheet, TheSpecimenSheet)
{
    // Size and resolution are fixed because the golden picture and the probe coordinates hold only
    // for this image.
    CImageDC dc(CSize(600, 480), 96);
    // All groups share one image, so their areas are kept apart by hand; a new object needs a free
    // spot and a new golden picture.
    DrawAnchoredTexts(dc);
    DrawArrows(dc);
    DrawDimensions(dc);
    DrawLoadAndBreak(dc);

    const TProbe probes[] = {
        // The broken arrow (tip (420, 20), tail (420, 116)): head corners at (417, 30) and (423, 30),
        // gap rows 67-69 around the middle (420, 68), the shaft again from (420, 70).
        {420, 25, kArrowGrey, "inside the head"},
        {414, 30, kSheetWhite, "beside the head's base"},
        {420, 35, kArrowGrey, "shaft below the head"},
        {420, 68, kSheetWhite, "the break's gap"},
        {420, 100, kArrowGrey, "shaft near the tail"},
        // The break symbol, A (360, 420), B (560, 420): e, w, h = 19, 7, 9; its polyline vertices
        // (341, 420), (453, 420), (460, 411), (460, 429), (467, 420), (579, 420).
        {341, 420, RGB(0, 0, 0), "the line's start past A"},
        {453, 420, RGB(0, 0, 0), "the zig-zag's first corner"},
        {460, 411, RGB(0, 0, 0), "the zig-zag's top"},
        {460, 428, RGB(0, 0, 0), "the zig-zag's bottom"},
        {578, 420, RGB(0, 0, 0), "the line's last pixel past B"},
        {579, 420, kSheetWhite, "a line covers no end point"},
        {340, 420, kSheetWhite, "before the line"},
        {462, 423, RGB(0, 0, 0), "the filled triangle"},
        {458, 417, kSheetWhite, "the other triangle is not filled"},
    };
    // Expectations rather than assertions: a wrong pixel is reported by name, and the remaining
    // probes and the picture comparison still run.
    for (const TProbe& probe : probes)
        EXPECT_EQ(dc.GetPixel(probe.x, probe.y), probe.expected) << probe.what << " at (" << probe.x << ", " << probe.y << ")";
    // Covers what the probes leave out, such as text, arcs and labels, whose pixels are not worked
    // out by hand.
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), std::string(ZV_TEST_DATA_DIR) + "/drawing-objects.png", ZV_TEST_OUTPUT_DIR));
}
