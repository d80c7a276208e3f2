/*
 * Draws the pass and fail marks and one large sample of GDI calls into images, then checks them in
 * two ways. Single pixels are probed where the geometry gives an exact answer, and the whole image
 * is compared with a stored one for the rest. The drawing functions leave their pens, brushes and
 * fonts selected, so each test starts with an image of its own.
 */
#include "platform/gdi/Gradient.h"
#include "platform/qt/ImageDC.h"
#include "platform/qt/tests/QtTestImages.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// One step off white, so that the white strokes of a mark can be told from the ground by an exact
// comparison.
constexpr COLORREF kMarkGround = RGB(254, 254, 254);
constexpr UINT kSampleStripId = 60011;

std::string Golden(const char* name)
{
    return std::string(ZV_TEST_DATA_DIR) + "/" + name;
}

// A pass or fail mark of the checks summary, 0.16 inch at 96 pixels per inch: a 15-pixel square,
// an inset of int(15 x 0.15) = 2, so the circle's rectangle C is (2, 2, 13, 13).
void DrawMark(CImageDC& dc, bool pass)
{
    const CRect square(0, 0, 15, 15);
    const CRect circle(2, 2, 13, 13);
    dc.FillSolidRect(square, kMarkGround);
    dc.SelectObject(CPen(PS_SOLID, 1, pass ? RGB(0, 175, 0) : RGB(200, 0, 0)));
    dc.SelectObject(CBrush(pass ? RGB(0, 200, 0) : RGB(255, 0, 0)));
    dc.Ellipse(circle);
    if (pass) {
        LOGFONT tick;
        tick.lfHeight = 15;
        tick.lfCharSet = DEFAULT_CHARSET;
        // Without antialiasing the tick is made of pure white pixels, which the test of the pass
        // mark relies on.
        tick.lfQuality = NONANTIALIASED_QUALITY;
        tick.SetFaceName("Wingdings");
        dc.SelectObject(CFont(tick));
        dc.SetTextColor(kWhite);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(2, 2, "\xFC");
        return;
    }
    dc.SelectObject(CPen(PS_SOLID, 1, kWhite));
    // LineTo leaves out its end point: from (5, 5) towards (10, 10) it sets the pixels 5 to 9. The
    // other stroke starts at (9, 5) and stops before (4, 10), so the two arms mirror each other
    // over the same 5 by 5 square.
    dc.MoveTo(circle.left + 3, circle.top + 3);
    dc.LineTo(circle.right - 3, circle.bottom - 3);
    dc.MoveTo(circle.right - 4, circle.top + 3);
    dc.LineTo(circle.left + 2, circle.bottom - 3);
}

TEST(Marks, TheFailMarkHasThePlatformsGeometry)
{
    CImageDC dc(CSize(15, 15));
    DrawMark(dc, false);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dc.GetPixel(5 + i, 5 + i), kWhite) << i;
        EXPECT_EQ(dc.GetPixel(9 - i, 5 + i), kWhite) << i;
    }
    // The end points of both strokes, which must stay undrawn.
    EXPECT_NE(dc.GetPixel(10, 10), kWhite);
    EXPECT_NE(dc.GetPixel(4, 10), kWhite);
    for (const CPoint corner : {CPoint(0, 0), CPoint(14, 0), CPoint(0, 14), CPoint(14, 14)})
        EXPECT_EQ(dc.GetPixel(corner.x, corner.y), kMarkGround);
    // The middle of the circle's top edge, where the outline has the pen's darker red and not the
    // brush's.
    EXPECT_EQ(dc.GetPixel(7, 2), RGB(200, 0, 0));
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), Golden("fail-mark.png"), ZV_TEST_OUTPUT_DIR));
}

TEST(Marks, ThePassMarkIsATickWithoutGreyEdges)
{
    CImageDC dc(CSize(15, 15));
    DrawMark(dc, true);
    int white = 0;
    // Covers the circle's rectangle, columns and rows 2 to 12. Apart from the tick's white, a
    // pixel may have the fill, the outline or the ground colour; a blend of two of them means that
    // an edge was smoothed.
    for (int y = 2; y < 13; ++y) {
        for (int x = 2; x < 13; ++x) {
            const COLORREF pixel = dc.GetPixel(x, y);
            white += pixel == kWhite ? 1 : 0;
            EXPECT_TRUE(pixel == kWhite || pixel == RGB(0, 200, 0) || pixel == RGB(0, 175, 0) || pixel == kMarkGround)
                << "antialiased pixel at " << x << ", " << y;
        }
    }
    // The colour check alone would also pass with no tick at all, so a minimum of white pixels is
    // asked for.
    EXPECT_GT(white, 8);
    EXPECT_EQ(dc.GetPixel(0, 0), kMarkGround);
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), Golden("pass-mark.png"), ZV_TEST_OUTPUT_DIR));
}

// A negative height is an em and a positive one a cell height; the sample uses both.
LOGFONT SampleFont(const char* face, LONG height)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.SetFaceName(face);
    return logFont;
}

// Pens, brushes with every hatch in both background modes, rounded rectangle, ellipse, filled
// and framed regions, a clip region, each text alignment, DrawText flags, an image strip and a
// colour-key copy.
void DrawSample(CImageDC& dc)
{
    dc.FillSolidRect(CRect(0, 0, 400, 300), RGB(255, 255, 255));
    const int penStyles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_INSIDEFRAME};
    for (int i = 0; i < 4; ++i) {
        // The last style, PS_INSIDEFRAME, gets a width of 3 and the others a width of 1.
        dc.SelectObject(CPen(penStyles[i], i == 3 ? 3 : 1, RGB(0, 0, 160)));
        dc.MoveTo(10, 10 + 8 * i);
        dc.LineTo(110, 10 + 8 * i);
    }
    const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    dc.SetBkColor(RGB(255, 255, 160));
    for (int i = 0; i < 6; ++i) {
        // The upper row of cells is opaque and fills the gaps between hatch lines with the yellow
        // background colour; the lower row is transparent. Cells are 20 pixels wide, 22 apart.
        for (int mode = 0; mode < 2; ++mode) {
            dc.SetBkMode(mode == 0 ? OPAQUE : TRANSPARENT);
            const CBrush hatch(hatches[i], RGB(160, 0, 0));
            dc.FillRect(CRect(120 + 22 * i, 8 + 22 * mode, 140 + 22 * i, 28 + 22 * mode), &hatch);
        }
    }
    dc.SetBkMode(OPAQUE);
    dc.SelectObject(CPen(PS_SOLID, 2, RGB(0, 100, 0)));
    dc.SelectObject(CBrush(RGB(200, 255, 200)));
    dc.RoundRect(CRect(10, 50, 90, 90), CPoint(20, 20));
    dc.Ellipse(CRect(100, 56, 160, 96));
    CRgn left, right, both;
    left.CreateRectRgn(270, 10, 320, 50);
    const POINT triangle[] = {{300, 30}, {390, 30}, {345, 90}};
    right.CreatePolygonRgn(triangle, 3, ALTERNATE);
    // CombineRgn needs a region that already exists as its target, so an empty one is made first.
    both.CreateRectRgn(0, 0, 0, 0);
    both.CombineRgn(&left, &right, RGN_OR);
    const CBrush fill(RGB(200, 200, 255)), frame(RGB(0, 0, 120));
    dc.FillRgn(&both, &fill);
    dc.FrameRgn(&both, &frame, 1, 1);

    CRgn clip;
    clip.CreateRoundRectRgn(180, 60, 260, 100, 30, 30);
    dc.SelectClipRgn(&clip);
    // The gradient's rectangle reaches 10 pixels beyond the clip region on each side, so the
    // rounded outline seen in the image comes from the clipping alone.
    FillVerticalGradient(&dc, CRect(170, 50, 270, 110), RGB(255, 200, 0), RGB(200, 0, 120));
    // Removes the clip; otherwise everything drawn below would be cut to the rounded rectangle.
    dc.SelectClipRgn(nullptr);

    dc.SelectObject(CFont(SampleFont("Arial", -13)));
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(CPen(PS_SOLID, 1, RGB(200, 0, 0)));
    const UINT aligns[] = {TA_LEFT | TA_TOP, TA_CENTER | TA_BASELINE, TA_RIGHT | TA_BOTTOM};
    for (int i = 0; i < 3; ++i) {
        const int x = 60 + 110 * i;
        // A cross of 7 by 7 pixels centred on (x, 130) marks the reference point, so the image
        // shows how each alignment places the text around it. The end values are one further
        // because LineTo omits its last pixel.
        dc.MoveTo(x - 3, 130);
        dc.LineTo(x + 4, 130);
        dc.MoveTo(x, 127);
        dc.LineTo(x, 134);
        dc.SetTextAlign(aligns[i]);
        dc.TextOut(x, 130, "Stem & Heel");
    }
    // DrawText expects left and top alignment, so the last setting of the loop must not remain.
    dc.SetTextAlign(TA_LEFT | TA_TOP);
    dc.SelectObject(CFont(SampleFont("Times New Roman", 16)));
    CRect wrapped(10, 150, 140, 210);
    dc.Draw3dRect(wrapped, RGB(128, 128, 128), RGB(128, 128, 128));
    // The doubled ampersand draws one, and the single one underlines the letter after it. The next
    // text turns this off with DT_NOPREFIX.
    dc.DrawText("Toe length && heel &length of the footing", wrapped, DT_WORDBREAK | DT_CENTER);
    CRect ellipsis(150, 150, 260, 170);
    dc.Draw3dRect(ellipsis, RGB(128, 128, 128), RGB(128, 128, 128));
    dc.DrawText("A text that is cut with dots", ellipsis, DT_SINGLELINE | DT_END_ELLIPSIS | DT_VCENTER | DT_NOPREFIX);
    CRect path(150, 180, 260, 200);
    dc.DrawText("C:\\Projects\\Walls\\North\\wall.vxl", path, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_RIGHT);

    // The strip must be registered before Create looks it up by its id; magenta is its transparent
    // colour.
    RegisterTestImage(kSampleStripId, TwoImageStrip());
    CImageList strip;
    strip.Create(kSampleStripId, 16, 0, RGB(255, 0, 255));
    dc.FillSolidRect(CRect(280, 150, 340, 180), RGB(230, 230, 230));
    strip.Draw(&dc, 0, CPoint(285, 157));
    strip.Draw(&dc, 1, CPoint(305, 157), ILD_NORMAL);

    CBitmap keyed;
    keyed.CreateCompatibleBitmap(&dc, 40, 40);
    const std::unique_ptr<CDC> memory = dc.CreateCompatibleDC();
    memory->SelectObject(&keyed);
    // Blue fills the corners around the ellipse and is the key of the copy below, so just the
    // orange ellipse arrives.
    memory->FillSolidRect(CRect(0, 0, 40, 40), RGB(0, 0, 255));
    memory->SelectObject(CBrush(RGB(255, 128, 0)));
    memory->Ellipse(CRect(0, 0, 40, 40));
    DrawTransparentBitmap(&dc, &keyed, 300, 220, RGB(0, 0, 255));
}

TEST(SampleDrawing, MatchesItsReviewedImage)
{
    CImageDC dc(CSize(400, 300));
    DrawSample(dc);
    // Probes from the drawing's own numbers: the opaque horizontal hatch fills its gaps, the
    // transparent one leaves them white; the colour key leaves the copy's corners alone.
    EXPECT_EQ(dc.GetPixel(125, 9), RGB(255, 255, 160));
    EXPECT_EQ(dc.GetPixel(125, 31), RGB(255, 255, 255));
    // Row 32 is a line of the transparent hatch, so the white found above it is a gap and not a
    // missing brush.
    EXPECT_EQ(dc.GetPixel(125, 32), RGB(160, 0, 0));
    EXPECT_EQ(dc.GetPixel(301, 221), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(320, 240), RGB(255, 128, 0));
    EXPECT_TRUE(MatchesGolden(*dc.SourceImage(), Golden("sample-drawing.png"), ZV_TEST_OUTPUT_DIR));
}

} // namespace
