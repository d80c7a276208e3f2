/*
 * Draws lines, shapes, text, hatches, image strips and blits on in-memory CImageDC surfaces and
 * compares single pixels with the colours the GDI rules give. The table-driven tests make a new
 * surface for each case, run the case's draw step and hand its probes to ExpectProbes. Text is
 * checked by the box of its dark pixels, which InkBounds finds, or by the colour of its cell.
 * Image tests first register their data under an id and then load it by the same id, so the ids
 * must not collide. Pixels that nothing was drawn on are expected to be kWhite.
 */
#include "platform/qt/ImageDC.h"
#include "platform/qt/tests/QtTestImages.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// RegisterTestImage and CImageList::Create have to use the same id. The missing-picture test
// counts on 60099 having no image at all, so no test here may register that one.
constexpr UINT kStripId = 60001;

struct TProbe {
    int x;
    int y;
    COLORREF expected;
};

// Uses EXPECT rather than ASSERT, so one wrong pixel does not hide the others of the case. The
// label and the coordinates go into the message because every failure is reported from this one
// statement, whichever case it came from.
void ExpectProbes(const CImageDC& dc, std::initializer_list<TProbe> probes, const char* what)
{
    for (const TProbe& probe : probes)
        EXPECT_EQ(dc.GetPixel(probe.x, probe.y), probe.expected) << what << " at (" << probe.x << ", " << probe.y << ")";
}

// Right and bottom edges are exclusive, and a line leaves out its end point: from (10, 10) to (20,
// 10) it inks columns 10 to 19, and column 20 stays white. Rectangles and fills given with swapped
// corners must cover the same pixels as the ordered ones, and a rectangle of zero width draws
// nothing.
TEST(PixelRules, LinesAndRectanglesCoverTheirPlatformPixels)
{
    struct TCase {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; each has
        // to set up its pen and brush on the device it is given.
        void (*draw)(CDC&);
        // An initializer_list only refers to its elements. They live as long as the table that is
        // initialised with them, so a TCase copied out of the table must not outlive it.
        std::initializer_list<TProbe> probes;
    };
    const TCase cases[] = {
        {"line", [](CDC& dc) { dc.MoveTo(10, 10); dc.LineTo(20, 10); },
         {{10, 10, kBlack}, {19, 10, kBlack}, {20, 10, kWhite}, {9, 10, kWhite}}},
        {"vertical line", [](CDC& dc) { dc.MoveTo(10, 10); dc.LineTo(10, 20); },
         {{10, 10, kBlack}, {10, 19, kBlack}, {10, 20, kWhite}}},
        {"rectangle", [](CDC& dc) { dc.SelectStockObject(NULL_BRUSH); dc.Rectangle(CRect(10, 10, 20, 20)); },
         {{10, 10, kBlack}, {19, 19, kBlack}, {19, 10, kBlack}, {20, 20, kWhite}, {15, 15, kWhite}}},
        {"reversed rectangle", [](CDC& dc) { dc.SelectStockObject(NULL_BRUSH); dc.Rectangle(CRect(20, 20, 10, 10)); },
         {{10, 10, kBlack}, {19, 19, kBlack}, {20, 20, kWhite}}},
        {"filled rectangle", [](CDC& dc) { dc.FillSolidRect(CRect(10, 10, 20, 20), RGB(255, 0, 0)); },
         {{10, 10, RGB(255, 0, 0)}, {19, 19, RGB(255, 0, 0)}, {20, 19, kWhite}, {19, 20, kWhite}}},
        {"reversed fill", [](CDC& dc) { dc.FillSolidRect(CRect(20, 20, 10, 10), RGB(255, 0, 0)); },
         {{10, 10, RGB(255, 0, 0)}, {19, 19, RGB(255, 0, 0)}, {20, 20, kWhite}}},
        {"ellipse", [](CDC& dc) { dc.SelectObject(CBrush(RGB(0, 0, 255))); dc.Ellipse(CRect(10, 10, 30, 30)); },
         {{20, 10, kBlack}, {20, 29, kBlack}, {20, 30, kWhite}, {20, 20, RGB(0, 0, 255)}, {10, 10, kWhite}}},
        {"inside-frame pen", [](CDC& dc) {
             // A pen of this style keeps its whole width within the rectangle. With width 4 and a
             // left edge at 10, columns 10 to 13 are blue and 14 is white again; on the right, 29
             // is the last blue column. A pen centred on the edge would spill over to column 9.
             dc.SelectObject(CPen(PS_INSIDEFRAME, 4, RGB(0, 0, 255)));
             dc.SelectStockObject(NULL_BRUSH);
             dc.Rectangle(CRect(10, 10, 30, 30));
         },
         {{10, 20, RGB(0, 0, 255)}, {13, 20, RGB(0, 0, 255)}, {14, 20, kWhite}, {9, 20, kWhite}, {29, 20, RGB(0, 0, 255)}, {30, 20, kWhite}}},
        {"empty rectangle", [](CDC& dc) { dc.Rectangle(CRect(10, 10, 10, 20)); }, {{10, 10, kWhite}, {10, 15, kWhite}}},
    };
    for (const TCase& test : cases) {
        // A new device for each case, so that neither pixels nor a selected pen or brush carry
        // over to the next one.
        CImageDC dc(CSize(40, 40));
        test.draw(dc);
        ExpectProbes(dc, test.probes, test.what);
    }
}

// The star's edges cross, so the outline winds twice around the centre (50, 50) but only once
// around the upper tip at (50, 20). WINDING fills every area with a non-zero count, so both are
// black; ALTERNATE fills only odd counts, so the centre stays white.
TEST(PixelRules, TheFillModeDecidesTheCentreOfAStar)
{
    const CPoint star[] = {{50, 5}, {79, 95}, {2, 39}, {98, 39}, {21, 95}};
    for (int mode : {WINDING, ALTERNATE}) {
        CImageDC dc(CSize(100, 100));
        // Without an outline, a black pixel can only come from the fill under test.
        dc.SelectStockObject(NULL_PEN);
        dc.SelectObject(CBrush(kBlack));
        dc.SetPolyFillMode(mode);
        dc.Polygon(star, 5);
        EXPECT_EQ(dc.GetPixel(50, 50), mode == WINDING ? kBlack : kWhite);
        EXPECT_EQ(dc.GetPixel(50, 20), kBlack);
    }
}

// The bounding box of the inked pixels, those darker than mid grey: the faint antialiasing
// fringe of a glyph's overshoot beyond the rounded descent is not ink.
CRect InkBounds(const CImageDC& dc, CSize size)
{
    // Starts inside out, so the first inked pixel replaces all four edges. Right and bottom are
    // one past the last inked pixel. If nothing is inked the box stays inverted: for 200 x 200 its
    // width is -1 - 200 = -201, which fails the width checks instead of passing unnoticed.
    CRect bounds(size.cx, size.cy, -1, -1);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            if (GetRValue(dc.GetPixel(x, y)) < 128)
                bounds = CRect(std::min<int>(bounds.left, x), std::min<int>(bounds.top, y), std::max<int>(bounds.right, x + 1),
                               std::max<int>(bounds.bottom, y + 1));
        }
    }
    return bounds;
}

TEST(PixelRules, TextStandsWhereItsAlignmentPutsIt)
{
    LOGFONT logFont;
    // A negative height asks for the em size, a positive one for the height of the whole cell.
    logFont.lfHeight = -20;
    logFont.SetFaceName("Arial");
    CImageDC dc(CSize(200, 200));
    dc.SelectObject(CFont(logFont));
    dc.SetBkMode(TRANSPARENT);
    // The point given to TextOut becomes the bottom right corner of the text's cell. The "gy" in
    // the text has descenders, so the check of the bottom edge covers them too.
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    dc.TextOut(100, 100, "Wall gy");
    const CRect ink = InkBounds(dc, CSize(200, 200));
    EXPECT_LE(ink.right, 100);
    EXPECT_LE(ink.bottom, 100);
    EXPECT_GT(ink.Width(), 30);

    CImageDC rotated(CSize(200, 200));
    // Escapement counts tenths of a degree counter-clockwise, so 900 makes the text run straight
    // up. The ink then has to be taller than it is wide, and its last row may be at most 150, the
    // row of the starting point.
    logFont.lfEscapement = 900;
    rotated.SelectObject(CFont(logFont));
    rotated.SetBkMode(TRANSPARENT);
    rotated.TextOut(100, 150, "Wall");
    const CRect up = InkBounds(rotated, CSize(200, 200));
    EXPECT_LE(up.bottom, 151);
    EXPECT_GT(up.Height(), up.Width());
}

// The background mode is left at its default, which must be opaque here. With a positive height of
// 20 the cell starting at row 10 covers rows 10 to 29, so row 29 has the background colour and row
// 30 is untouched.
TEST(PixelRules, OpaqueTextFillsItsCell)
{
    LOGFONT logFont;
    logFont.lfHeight = 20;
    CImageDC dc(CSize(100, 40));
    dc.SelectObject(CFont(logFont));
    dc.SetBkColor(RGB(255, 255, 0));
    dc.TextOut(10, 10, "i");
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(10, 29), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetPixel(10, 30), kWhite);
}

TEST(PixelRules, AFocusFrameDrawnTwiceLeavesTheImageAsItWas)
{
    CImageDC dc(CSize(40, 40));
    // Fills only the left half, so that the frame from 5 to 30 crosses two different colours and
    // both have to come back.
    dc.FillSolidRect(CRect(0, 0, 20, 40), RGB(10, 120, 200));
    // A deep copy, so that the later drawing cannot change the image it is compared with.
    const QImage before = dc.SourceImage()->copy();
    dc.DrawFocusRect(CRect(5, 5, 30, 30));
    EXPECT_NE(*dc.SourceImage(), before);
    // The frame inverts what is under it: (10, 120, 200) becomes (255 - 10, 255 - 120, 255 - 200)
    // = (245, 135, 55). Inverting a second time restores the original.
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(245, 135, 55));
    dc.DrawFocusRect(CRect(5, 5, 30, 30));
    EXPECT_EQ(*dc.SourceImage(), before);
}

TEST(PixelRules, HatchesRepeatEveryEightPixelsFromTheDeviceOrigin)
{
    for (int mode : {OPAQUE, TRANSPARENT}) {
        CImageDC dc(CSize(40, 40));
        dc.FillSolidRect(CRect(0, 0, 40, 40), RGB(0, 255, 0));
        dc.SetBkMode(mode);
        dc.SetBkColor(RGB(255, 255, 0));
        // Moves the filled area to start at device pixel (3, 3) but must not move the pattern. The
        // lines stay on device rows 8 and 16; a pattern tied to the moved origin would put them on
        // 11 and 19.
        dc.SetViewportOrg(3, 3);
        const CBrush hatch(HS_HORIZONTAL, kBlack);
        dc.FillRect(CRect(0, 0, 30, 30), &hatch);
        EXPECT_EQ(dc.GetPixel(10, 8), kBlack);
        EXPECT_EQ(dc.GetPixel(10, 16), kBlack);
        // Between the lines, the opaque mode paints the background colour and the transparent mode
        // leaves the green fill visible.
        EXPECT_EQ(dc.GetPixel(10, 9), mode == OPAQUE ? RGB(255, 255, 0) : RGB(0, 255, 0));
    }
}

TEST(PixelRules, TheMaskColourOfAStripShowsTheBackgroundThrough)
{
    RegisterTestImage(kStripId, TwoImageStrip());
    CImageList images;
    ASSERT_TRUE(images.Create(kStripId, 16, 0, RGB(255, 0, 255)));
    CImageDC dc(CSize(40, 20));
    dc.FillSolidRect(CRect(0, 0, 40, 20), RGB(200, 200, 200));
    // Image 0 is drawn at (2, 2), so device pixel (2, 2) is its corner, which has the mask colour
    // and lets the grey through, and (8, 8) is its pixel (6, 6). For image 1 at (20, 2) it is the
    // other way round: the corner area is drawn and pixel (6, 6) is masked.
    EXPECT_TRUE(images.Draw(&dc, 0, CPoint(2, 2)));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(200, 200, 200));
    EXPECT_EQ(dc.GetPixel(8, 8), RGB(0, 0, 255));
    EXPECT_TRUE(images.Draw(&dc, 1, CPoint(20, 2)));
    EXPECT_EQ(dc.GetPixel(21, 3), RGB(0, 160, 0));
    EXPECT_EQ(dc.GetPixel(26, 8), RGB(200, 200, 200));
    // The strip holds two images, so index 2 is past the end and the draw has to report failure.
    EXPECT_FALSE(images.Draw(&dc, 2, CPoint(0, 0)));
}

TEST(PixelRules, AMemoryDeviceCopiesIntoAnotherAndSkipsAColourKey)
{
    CImageDC screen(CSize(40, 40));
    const std::unique_ptr<CDC> memory = screen.CreateCompatibleDC();
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 10, 10));
    memory->SelectObject(&bitmap);
    memory->FillSolidRect(CRect(0, 0, 10, 10), RGB(0, 0, 255));
    // Overwrites the left five columns, so the bitmap is green in columns 0 to 4 and blue in 5 to
    // 9. This lets one copy show both that the position is right and that the sides are not
    // swapped.
    memory->FillSolidRect(CRect(0, 0, 5, 10), RGB(0, 255, 0));
    EXPECT_TRUE(screen.BitBlt(20, 20, 10, 10, memory.get(), 0, 0, SRCCOPY));
    EXPECT_EQ(screen.GetPixel(20, 20), RGB(0, 255, 0));
    EXPECT_EQ(screen.GetPixel(29, 29), RGB(0, 0, 255));
    EXPECT_EQ(screen.GetPixel(30, 30), kWhite);

    // Green is the colour key: column 2 is skipped and the white screen stays, while column 7 is
    // copied. The bitmap is still selected into the memory device during this call.
    DrawTransparentBitmap(&screen, &bitmap, 0, 0, RGB(0, 255, 0));
    EXPECT_EQ(screen.GetPixel(2, 2), kWhite);
    EXPECT_EQ(screen.GetPixel(7, 2), RGB(0, 0, 255));
}

// A picture far larger than the device, as a window's drawing as large as its scroll extent:
// what lands on the device is what lies under it, wherever the device's origin is; a source
// rectangle past the picture's edge copies nothing-at-all pixels (0, black); a device copies
// from itself as from another.
TEST(PixelRules, ABlitPutsOnTheDeviceWhatLiesUnderItAndOnlyThat)
{
    CImageDC window(CSize(40, 30));
    const std::unique_ptr<CDC> memory = window.CreateCompatibleDC();
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&window, 400, 300));
    memory->SelectObject(&picture);
    memory->FillSolidRect(CRect(0, 0, 400, 300), RGB(0, 0, 255));
    memory->FillSolidRect(CRect(100, 100, 110, 105), RGB(0, 255, 0));
    memory->FillSolidRect(CRect(395, 295, 400, 300), RGB(255, 0, 0));

    // The device's origin at (-90, -90): device pixel (10, 10) shows logical (100, 100).
    window.SetViewportOrg(-90, -90);
    // Device coordinates are the logical ones minus 90, so the green block at 100 to 109 by 100 to
    // 104 lands on 10 to 19 by 10 to 14. Most of the 400 x 300 target lies outside the 40 x 30
    // device and has to be clipped without shifting the rest.
    EXPECT_TRUE(window.BitBlt(0, 0, 400, 300, memory.get(), 0, 0, SRCCOPY));
    window.SetViewportOrg(0, 0);
    ExpectProbes(window, {{10, 10, RGB(0, 255, 0)}, {19, 14, RGB(0, 255, 0)}, {20, 10, RGB(0, 0, 255)},
                          {10, 15, RGB(0, 0, 255)}, {0, 0, RGB(0, 0, 255)}, {39, 29, RGB(0, 0, 255)}},
                 "under the picture");

    // The picture's last 5 x 5 pixels at (0, 0), and what lies past its corner beside them.
    EXPECT_TRUE(window.BitBlt(0, 0, 10, 10, memory.get(), 395, 295, SRCCOPY));
    // Only 5 x 5 of the 10 x 10 source pixels exist, so 0 to 4 are red and 5 to 9 black. Pixel
    // (10, 10) is outside the target and still shows the green of the blit before.
    ExpectProbes(window, {{0, 0, RGB(255, 0, 0)}, {4, 4, RGB(255, 0, 0)}, {5, 5, kBlack}, {9, 0, kBlack},
                          {10, 10, RGB(0, 255, 0)}},
                 "past the picture's corner");

    // The device's own left half moved right by 20, as a scroll moves it.
    EXPECT_TRUE(window.BitBlt(20, 0, 20, 30, &window, 0, 0, SRCCOPY));
    // Each pixel reappears 20 columns to the right: red (0, 0) at (20, 0), black (5, 5) at (25,
    // 5), green (10, 10) at (30, 10). The source half keeps its content.
    ExpectProbes(window, {{20, 0, RGB(255, 0, 0)}, {25, 5, kBlack}, {30, 10, RGB(0, 255, 0)}, {10, 10, RGB(0, 255, 0)},
                          {39, 29, RGB(0, 0, 255)}},
                 "copied from itself");
}

// Covers two ways to fail, an id without a resource and a resource whose bytes are no picture.
// Both loads must return failure, and drawing with the empty bitmap or image list must then report
// failure as well.
TEST(PixelRules, MissingPicturesDrawNothing)
{
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(60099));
    EXPECT_TRUE(bitmap.IsEmpty());
    static const BYTE kNotAPng[] = {1, 2, 3, 4};
    RegisterBitmapResource(60098, kNotAPng);
    EXPECT_FALSE(bitmap.LoadBitmap(60098));
    CImageList images;
    EXPECT_FALSE(images.Create(60099, 16, 0, RGB(255, 0, 255)));
    CImageDC dc(CSize(10, 10));
    EXPECT_FALSE(images.Draw(&dc, 0, CPoint()));
    EXPECT_FALSE(dc.DrawBitmap(bitmap, CRect(0, 0, 5, 5)));
}

} // namespace

// The start and end points only give directions from the centre and need not lie on the circle.
// From the right (40, 20) counter-clockwise to the left (0, 20) passes over the top, so the upper
// half is drawn. Equal points give the whole circle. The probe (27, 13) is the 45 degree point: 20
// + 7.07 and 20 - 7.07, rounded.
TEST(PixelRules, ArcsGoCounterClockwiseFromTheStartRay)
{
    struct TCase {
        const char* what;
        CPoint start, end;
        std::initializer_list<TProbe> probes;
    };
    // The circle in (10, 10, 31, 31): centre (20, 20), radius 10.
    const TCase cases[] = {
        {"upper half", {40, 20}, {0, 20}, {{20, 10, kBlack}, {20, 30, kWhite}, {10, 19, kBlack}, {10, 21, kWhite}}},
        {"lower half", {0, 20}, {40, 20}, {{20, 30, kBlack}, {20, 10, kWhite}}},
        {"right quarter up", {40, 20}, {20, 0}, {{27, 13, kBlack}, {13, 13, kWhite}, {27, 27, kWhite}}},
        {"whole circle", {40, 20}, {40, 20}, {{20, 10, kBlack}, {20, 30, kBlack}, {10, 20, kBlack}, {30, 20, kBlack}}},
    };
    for (const TCase& test : cases) {
        CImageDC dc(CSize(40, 40));
        dc.Arc(CRect(10, 10, 31, 31), test.start, test.end);
        ExpectProbes(dc, test.probes, test.what);
    }
}
