/*
 * Checks the drawing items and the background drawer by what they draw. Each drawing test hands a
 * recording device context to Draw and compares the recorded calls, or the rectangles its probe
 * items received, with figures worked out by hand at 96 pixels per inch. Tests that measure text
 * or images first set up a recording screen, because sizes come from the screen and not from the
 * context drawn on. Conversions from inches drop the fraction, which is why expected values such
 * as 19 for 19.2 recur.
 */
#include "app/controls/BackgroundDrawingItem.h"
#include "app/controls/ImageListDrawingItem.h"
#include "app/controls/LayoutDrawingItems.h"
#include "app/controls/MultiBackgroundDrawer.h"
#include "app/controls/TextDrawingItem.h"

#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/wnd/Cursor.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// An item of a given size mode and extent that remembers where it was drawn.
class CProbeItem : public CDrawingItem {
public:
    // Sets the base class's size directly, so a test can give any mix of modes without real
    // content.
    explicit CProbeItem(TSizeSpec spec) { m_sizeSpec = spec; }
    void Draw(CDC*, CRect rect) override { drawn = rect; }
    // No expected rectangle has these values, so a probe that was never drawn fails the
    // comparison.
    CRect drawn{-1, -1, -1, -1};
};

// Width comes before height, whichever way the stack runs; in a vertical one the second pair is
// the direction of layout.
constexpr TSizeSpec Spec(int widthMode, double width, int heightMode, double height)
{
    return {widthMode, width, heightMode, height};
}

// All figures at 96 pixels per inch: 0.5 in = 48 px, 0.25 in = 24 px, 1 in = 96 px.
TEST(SeriesDrawingItem, SharesWhatIsLeftOverAmongTheChildrenThatMayGrow)
{
    // In the first case the sizes add up to 96 pixels and leave 204: the stretching child gets 48
    // + 204 = 252 and the flexible one keeps its 48. In the second, each of two flexible children
    // gets 48 + 102 = 150.
    const struct {
        const char* what;
        bool vertical;
        bool centred;
        // The third case starts at (10, 20) rather than the origin, to show that both offsets
        // reach the children.
        CRect rect;
        // In the fourth case 96 + 24 + 48 = 168 pixels meet a width of 100. The flexible child
        // takes the whole difference, 24 - 68 = -44, so its right edge lies at 52, left of its
        // left edge at 96, and the last child ends at 100 exactly.
        std::vector<TSizeSpec> children;
        // In the last case nothing grows along the row, so 204 pixels stay empty at its end.
        // Across, the fixed child sits at (100 - 24) / 2 = 38 and the flexible one ignores its 0.1
        // inch and fills the height.
        std::vector<CRect> drawn;
    } cases[] = {
        {"stretching takes all of 300 - 96", true, false, CRect(0, 0, 200, 300),
         {Spec(kSizeStretching, 0, kSizeStretching, 0.5), Spec(kSizeFlexible, 0, kSizeFlexible, 0.5)},
         {CRect(0, 0, 200, 252), CRect(0, 252, 200, 300)}},
        {"flexible ones share 204 without a stretching one", true, false, CRect(0, 0, 200, 300),
         {Spec(kSizeFlexible, 0, kSizeFlexible, 0.5), Spec(kSizeFlexible, 0, kSizeFlexible, 0.5)},
         {CRect(0, 0, 200, 150), CRect(0, 150, 200, 300)}},
        {"fixed ones leave the rest empty, fixed across", true, false, CRect(10, 20, 210, 320),
         {Spec(kSizeFixed, 1.0, kSizeFixed, 0.5), Spec(kSizeFixed, 0.25, kSizeFixed, 0.25)},
         {CRect(10, 20, 106, 68), CRect(10, 68, 34, 92)}},
        {"fixed ones run past a narrow stack, the flexible one shrinks by 100 - 168", false, false, CRect(0, 0, 100, 40),
         {Spec(kSizeFixed, 1.0, kSizeFlexible, 0), Spec(kSizeFlexible, 0.25, kSizeFlexible, 0), Spec(kSizeFixed, 0.5, kSizeFlexible, 0)},
         {CRect(0, 0, 96, 40), CRect(96, 0, 52, 40), CRect(52, 0, 100, 40)}},
        {"a centred row centres a fixed height and fills a flexible one", false, true, CRect(0, 0, 300, 100),
         {Spec(kSizeFixed, 0.5, kSizeFixed, 0.25), Spec(kSizeFixed, 0.5, kSizeFlexible, 0.1)},
         {CRect(0, 38, 48, 62), CRect(48, 0, 96, 100)}},
    };
    for (const auto& c : cases) {
        CSeriesDrawingItem stack(c.vertical, c.centred);
        std::vector<CProbeItem*> probes;
        for (const TSizeSpec& spec : c.children) {
            // The stack owns the probes; the pointers kept here are good until the stack goes at
            // the end of the pass.
            probes.push_back(new CProbeItem(spec));
            stack.AddItem(probes.back(), true);
        }
        // A null child must leave no trace, which the count of children below confirms.
        stack.AddItem(nullptr, true);
        CRecordingDC dc;
        stack.Draw(&dc, c.rect);
        ASSERT_EQ(stack.GetChildren().size(), c.drawn.size()) << c.what;
        for (std::size_t i = 0; i < c.drawn.size(); ++i) {
            // The rectangle passed to Draw and the one kept for hit tests must agree, or clicks
            // would land beside what is seen.
            EXPECT_EQ(probes[i]->drawn, c.drawn[i]) << c.what << ", child " << i;
            EXPECT_EQ(stack.GetChildren()[i].rect, c.drawn[i]) << c.what << ", child " << i;
        }
    }
}

TEST(SeriesDrawingItem, MeasuresTheSumAlongAndTheLargestAcross)
{
    CSeriesDrawingItem row(false, true);
    // Along the row 0.5 + 0.25 = 0.75; across it the larger of 0.3 and 0.1 counts.
    row.AddItem(new CProbeItem(Spec(kSizeFixed, 0.5, kSizeFixed, 0.3)), true);
    row.AddItem(new CProbeItem(Spec(kSizeFlexible, 0.25, kSizeFlexible, 0.1)), true);
    const TSizeSpec spec = row.GetSizeSpec();
    // One flexible child is enough to make the row flexible along its direction.
    EXPECT_EQ(spec.widthMode, kSizeFlexible);
    EXPECT_DOUBLE_EQ(spec.width, 0.75);
    // A fixed child makes the row fixed across, unless one stretches.
    EXPECT_EQ(spec.heightMode, kSizeFixed);
    EXPECT_DOUBLE_EQ(spec.height, 0.3);

    // A stretching child of size zero changes the modes in both directions, though it adds nothing
    // to the size.
    row.AddItem(new CProbeItem(Spec(kSizeStretching, 0, kSizeStretching, 0)), true);
    EXPECT_EQ(row.GetSizeSpec().widthMode, kSizeStretching);
    EXPECT_EQ(row.GetSizeSpec().heightMode, kSizeStretching);
}

TEST(SeriesDrawingItem, HitsAnswerTheDeepestItemOfTheLastLayout)
{
    CSeriesDrawingItem column(true, false);
    // Takes the upper 48 pixels of the column at full width, being flexible across.
    auto* top = new CProbeItem(Spec(kSizeFlexible, 0, kSizeFixed, 0.5));
    CSeriesDrawingItem* inner = new CSeriesDrawingItem(false, false);
    auto* left = new CProbeItem(Spec(kSizeFixed, 0.5, kSizeFlexible, 0));
    inner->AddItem(left, true);
    // The border takes over the modes of the row inside: fixed in width, flexible in height. It
    // therefore gets the 200 - 48 = 152 pixels that are left.
    auto* border = new CBorderDrawingItem(inner, 0.125, 0.0, true);
    column.AddItem(top, true);
    column.AddItem(border, true);
    CRecordingDC dc;
    // Hit tests read the rectangles stored by this draw; without it they would find no child.
    column.Draw(&dc, CRect(0, 0, 200, 200));

    CRect rect(0, 0, 200, 200);
    // Row 47 is the last one inside the top item, whose bottom edge is 48.
    EXPECT_EQ(column.HitTest(10, 47, &rect), top);
    EXPECT_EQ(rect, CRect(0, 0, 200, 48));
    // The border is fixed across, 0.5 + 2 x 0.125 in (72 pixels), its margin 12 pixels; the
    // left item fills what is inside it.
    rect = CRect(0, 0, 200, 200);
    // Passes through column, border and inner row. Each level replaces the rectangle, so the one
    // of the left item remains.
    EXPECT_EQ(column.HitTest(12, 100, &rect), left);
    EXPECT_EQ(rect, CRect(12, 48, 60, 200));
    rect = CRect(0, 0, 200, 200);
    // Left of the 12 pixel margin's end the border answers for itself, with the rectangle the
    // column set for it.
    EXPECT_EQ(column.HitTest(5, 100, &rect), border);
    EXPECT_EQ(rect, CRect(0, 48, 72, 200));
    // Right and bottom edges are outside.
    rect = CRect(0, 0, 200, 200);
    // Beyond the border's 72 pixels the column has no child, so it answers itself.
    EXPECT_EQ(column.HitTest(72, 100, &rect), &column);
    EXPECT_EQ(column.HitTest(60, 100, &rect), border);
}

TEST(BorderDrawingItem, WithoutAnInnerItemDrawsNothingAndMeasuresFlexibleMargins)
{
    // Asking for ownership of a null item is allowed; there is simply nothing to delete.
    CBorderDrawingItem border(nullptr, 0.1, 0.2, true);
    const TSizeSpec spec = border.GetSizeSpec();
    // An empty size specification is flexible in both directions, and the margins count twice: 2 x
    // 0.1 and 2 x 0.2.
    EXPECT_EQ(spec.widthMode, kSizeFlexible);
    EXPECT_EQ(spec.heightMode, kSizeFlexible);
    EXPECT_DOUBLE_EQ(spec.width, 0.2);
    EXPECT_DOUBLE_EQ(spec.height, 0.4);
    CRecordingDC dc;
    border.Draw(&dc, CRect(0, 0, 100, 100));
    EXPECT_TRUE(dc.Calls().empty());
    CRect rect;
    // Without an inner item the whole border is margin, and it answers for whatever point is
    // asked.
    EXPECT_EQ(border.HitTest(50, 50, &rect), &border);
}

TEST(OverlayDrawingItem, DrawsEveryChildInOneRectangleAndAsksOnlyTheTopOne)
{
    COverlayDrawingItem overlay;
    // Without children the rectangle is not written, so a null pointer does no harm here. With a
    // child it would be dereferenced.
    EXPECT_EQ(overlay.HitTest(1, 1, nullptr), &overlay);
    CProbeItem below(Spec(kSizeFixed, 1.0, kSizeStretching, 0.2));
    CProbeItem above(Spec(kSizeFlexible, 0.5, kSizeStretching, 0.4));
    // The children live on the stack, so they must not be handed over as owned.
    overlay.AddItem(&below, false);
    overlay.AddItem(&above, false);
    const TSizeSpec spec = overlay.GetSizeSpec();
    // The smaller mode and the larger size are chosen separately: the width takes both from the
    // lower child, while the height takes its 0.4 from the upper one.
    EXPECT_EQ(spec.widthMode, kSizeFixed);
    EXPECT_DOUBLE_EQ(spec.width, 1.0);
    EXPECT_EQ(spec.heightMode, kSizeStretching);
    EXPECT_DOUBLE_EQ(spec.height, 0.4);

    CRecordingDC dc;
    overlay.Draw(&dc, CRect(5, 5, 50, 50));
    EXPECT_EQ(below.drawn, CRect(5, 5, 50, 50));
    EXPECT_EQ(above.drawn, CRect(5, 5, 50, 50));
    // The overlay keeps no rectangles, so the one handed on is empty.
    CRect rect(5, 5, 50, 50);
    // The point lies in both children, yet the lower one is not asked.
    EXPECT_EQ(overlay.HitTest(10, 10, &rect), &above);
    EXPECT_TRUE(rect.IsRectNull());
}

TEST(BackgroundDrawingItem, ShadesFromTheEdgeOneRingAPixel)
{
    CRecordingDC dc;
    // A shading depth of 0 leaves one plain shape in the fill colour, drawn without an outline.
    CBackgroundDrawingItem flat(CBackgroundDrawingItem::kRectangle, RGB(230, 230, 255), RGB(200, 200, 200), 0.0);
    flat.Draw(&dc, CRect(0, 0, 50, 40));
    ASSERT_EQ(dc.CallsOf(EDrawOp::Rectangle).size(), 1u);
    EXPECT_EQ(dc.Calls()[0].brush.GetColor(), RGB(230, 230, 255));
    EXPECT_EQ(dc.Calls()[0].pen.GetStyle(), PS_NULL);
    // The pen used for the shape must not stay selected.
    EXPECT_EQ(dc.GetCurrentPen(), CPen());

    // 0.1 in at 96 dpi: 9 rings, channel = trunc(edge + (fill - edge) x i / 9).
    dc.Clear();
    CBackgroundDrawingItem shaded(CBackgroundDrawingItem::kRoundedRectangle, RGB(230, 230, 255), RGB(200, 200, 200), 0.1);
    shaded.Draw(&dc, CRect(0, 0, 50, 40));
    const std::vector<TDrawCall> rings = dc.CallsOf(EDrawOp::RoundRect);
    ASSERT_EQ(rings.size(), 9u);
    EXPECT_EQ(rings[0].brush.GetColor(), RGB(200, 200, 200));
    // 200 + 30 / 9 = 203.3 for red and green and 200 + 55 / 9 = 206.1 for blue, both cut to whole
    // numbers.
    EXPECT_EQ(rings[1].brush.GetColor(), RGB(203, 203, 206));
    // The innermost ring stops one step short of the fill colour, as i goes up to 8 of 9.
    EXPECT_EQ(rings[8].brush.GetColor(), RGB(226, 226, 248));
    // Each ring lies one pixel further in on all sides, so the ninth is 8 pixels from the edge.
    EXPECT_EQ(rings[8].rect, CRect(8, 8, 42, 32));
    EXPECT_EQ(rings[0].points[0], CPoint(20, 20));

    dc.Clear();
    // The value 2 is no known shape, and nothing is drawn for it.
    CBackgroundDrawingItem unknown(2, RGB(1, 2, 3), RGB(4, 5, 6), 0.0);
    unknown.Draw(&dc, CRect(0, 0, 50, 40));
    EXPECT_TRUE(dc.Calls().empty());
}

TEST(LinkDrawingItem, TurnsRedAndUnderlinedWhileHotAndTellsItsIdWhenPressed)
{
    // Must exist before the link, whose constructor already measures the text.
    CRecordingScreen screen;
    CLinkDrawingItem link(7, "Gravity Wall", 0.2, "Arial", RGB(0, 0, 128));
    // 12 characters of 8 pixels on the screen: 1 inch, fixed; 0.2 in high.
    const TSizeSpec spec = link.GetSizeSpec();
    EXPECT_EQ(spec.widthMode, kSizeFixed);
    EXPECT_DOUBLE_EQ(spec.width, 1.0);
    EXPECT_EQ(spec.heightMode, kSizeFixed);
    // 0.2 x 96 = 19.2, cut to 19.
    EXPECT_EQ(link.GetFont().GetLogFontRecord().lfHeight, 19);
    EXPECT_EQ(link.GetCursorId(), static_cast<int>(IDC_HAND));

    // The steps run on one link and build on each other. Entering answers repaint and capture (1 +
    // 2 = 3), leaving repaint alone (1), and a repeated event 0 because nothing changes. A press
    // puts the id 7 in the upper 16 bits and adds 4.
    const struct {
        int event;
        DWORD answer;
        COLORREF color;
        BYTE underline;
    } steps[] = {
        {kItemEntered, 3, RGB(255, 0, 0), TRUE},
        {kItemEntered, 0, RGB(255, 0, 0), TRUE},
        {kItemPressed, (7u << 16) + 4, RGB(255, 0, 0), TRUE},
        {kItemLeft, 1, RGB(0, 0, 128), FALSE},
        {kItemLeft, 0, RGB(0, 0, 128), FALSE},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(link.OnMouseEvent(step.event), step.answer) << step.event;
        // A fresh context per step, so the one recorded text belongs to the state just reached.
        CRecordingDC dc;
        link.Draw(&dc, CRect(0, 0, 96, 19));
        ASSERT_EQ(dc.DrawnTexts().size(), 1u);
        EXPECT_EQ(dc.DrawnTexts()[0].textColor, step.color);
        EXPECT_EQ(dc.DrawnTexts()[0].font.GetLogFontRecord().lfUnderline, step.underline);
        EXPECT_EQ(dc.DrawnTexts()[0].bkMode, TRANSPARENT);
    }
}

TEST(TextDrawingItem, StretchesAcrossAtItsFixedHeight)
{
    CRecordingScreen screen;
    CTextDrawingItem text(" Create a New Design", 0.18, "Arial Black", RGB(0, 0, 128));
    const TSizeSpec spec = text.GetSizeSpec();
    EXPECT_EQ(spec.widthMode, kSizeStretching);
    // The text has 20 characters, its leading space included, of 8 pixels each.
    EXPECT_DOUBLE_EQ(spec.width, 20 * 8 / 96.0);
    EXPECT_EQ(spec.heightMode, kSizeFixed);
    EXPECT_DOUBLE_EQ(spec.height, 0.18);
    EXPECT_EQ(text.GetFont().GetLogFontRecord().lfHeight, 17);
    EXPECT_STREQ(text.GetFont().GetLogFontRecord().lfFaceName, "Arial Black");
    // A plain text keeps the base behaviour: no answer to a press and the arrow as cursor.
    EXPECT_EQ(text.OnMouseEvent(kItemPressed), 0u);
    EXPECT_EQ(text.GetCursorId(), static_cast<int>(IDC_ARROW));
}

// A PNG header that says 72 x 24: three images of 24 pixels.
constexpr BYTE kThreeIconsPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 72, 0, 0, 0, 24};
constexpr UINT kThreeIcons = 60431;

TEST(ImageListDrawingItem, DrawsItsImagesInARowCentredVertically)
{
    // The item loads its strip in the constructor, so the resource has to be registered first.
    RegisterBitmapResource(kThreeIcons, kThreeIconsPng);
    CRecordingScreen screen;
    CImageListDrawingItem icons(kThreeIcons, 24, RGB(255, 0, 255), false);
    // Out of order on purpose: the images must appear in the order of this list, not of the strip.
    icons.m_imageIndexes = {2, 0};
    // Two images and one gap of trunc(9.6) pixels.
    const TSizeSpec spec = icons.GetSizeSpec();
    EXPECT_EQ(spec.widthMode, kSizeFixed);
    // 2 x 24 + 9 = 57 pixels, told in inches.
    EXPECT_DOUBLE_EQ(spec.width, 57 / 96.0);
    EXPECT_DOUBLE_EQ(spec.height, 0.25);

    CRecordingDC dc;
    icons.Draw(&dc, CRect(10, 0, 100, 41));
    const std::vector<TDrawCall> drawn = dc.CallsOf(EDrawOp::DrawImage);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].image, 2);
    // The middle of 0 to 41 is 20 in whole numbers, less half an image gives 8.
    EXPECT_EQ(drawn[0].points[0], CPoint(10, 8));
    EXPECT_EQ(drawn[1].image, 0);
    // 10 + 24 + 9 = 43.
    EXPECT_EQ(drawn[1].points[0], CPoint(43, 8));

    // Until an id is set a press is ignored, even though the images are drawn.
    EXPECT_EQ(icons.OnMouseEvent(kItemPressed), 0u);
    icons.SetClickId(2);
    EXPECT_EQ(icons.OnMouseEvent(kItemPressed), (2u << 16) + 4);
    // Other events stay unanswered on a clickable row too, so hovering causes no repaint.
    EXPECT_EQ(icons.OnMouseEvent(kItemEntered), 0u);
    EXPECT_EQ(icons.GetCursorId(), static_cast<int>(IDC_HAND));

    // No strip is registered under this number, so the image list stays empty. Drawing then does
    // nothing, while the size still answers in the flexible mode asked for.
    CImageListDrawingItem missing(60432, 24, RGB(255, 0, 255), true);
    missing.m_imageIndexes = {0};
    dc.Clear();
    missing.Draw(&dc, CRect(0, 0, 50, 50));
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_EQ(missing.GetSizeSpec().widthMode, kSizeFlexible);
}

// Picks the recorded lines by pen colour, so lines in other colours do not count. Their order is
// kept, which the comparison by position relies on.
std::vector<TDrawCall> BrickLines(const CRecordingDC& dc, COLORREF colour)
{
    std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    std::erase_if(lines, [colour](const TDrawCall& line) { return line.pen.GetColor() != colour; });
    return lines;
}

TEST(MultiBackgroundDrawer, LaysBricksFromTheDeviceOriginInTheDefaultScheme)
{
    CMultiBackgroundDrawer drawer;
    drawer.m_style = CMultiBackgroundDrawer::kBandsOnly;
    CRecordingDC dc;
    // Two bricks wide and three rows high: 76 = 2 x 38 and 57 = 3 x 19.
    drawer.Draw(&dc, CRect(0, 0, 76, 57));
    // The default scheme replaced the constructor's colours.
    EXPECT_EQ(drawer.m_band2EndColour, RGB(212, 160, 160));
    EXPECT_EQ(drawer.m_tabColour, RGB(128, 0, 0));

    // Bricks 19 high and 38 long: bed lines at 19, 38, 57, head joints at 19, 57, 95 in odd
    // rows and 38, 76 in even ones (the last step may pass the width).
    std::vector<std::vector<CPoint>> expected;
    for (const auto& [top, y, joints] : {std::tuple{0, 19, std::vector{19, 57, 95}}, std::tuple{19, 38, std::vector{38, 76}},
             std::tuple{38, 57, std::vector{19, 57, 95}}}) {
        // The bed line of a row is drawn before its joints, so the expected list has the same
        // order: 3 bed lines and 8 joints in all.
        expected.push_back({CPoint(0, y), CPoint(76, y)});
        for (int x : joints)
            expected.push_back({CPoint(x, top), CPoint(x, y)});
    }
    const std::vector<TDrawCall> lines = BrickLines(dc, RGB(212, 160, 160));
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].points, expected[i]) << i;
    // The style with bands alone has no tab and hence no title.
    EXPECT_TRUE(dc.DrawnTexts().empty());

    dc.Clear();
    // A rectangle without height gets no bricks at all, not even the first row.
    drawer.Draw(&dc, CRect(0, 0, 76, 0));
    EXPECT_TRUE(BrickLines(dc, RGB(212, 160, 160)).empty());
}

TEST(MultiBackgroundDrawer, TitlesItsTabOverThePageAndDrawsNoBricksInCustomColours)
{
    CMultiBackgroundDrawer drawer;
    drawer.m_customColours = true;
    drawer.m_title = "Checks View";
    CRecordingDC dc;
    // A pen unlike the default one, so that its return after the draw can be told from a reset.
    const CPen kept = dc.SelectObject(CPen(PS_SOLID, 3, RGB(1, 2, 3)));
    drawer.Draw(&dc, CRect(0, 0, 600, 400));
    EXPECT_TRUE(BrickLines(dc, drawer.m_band2EndColour).empty());
    // With custom colours set, the constructor's values must survive the draw.
    EXPECT_EQ(drawer.m_tabColour, RGB(121, 136, 160));
    EXPECT_EQ(dc.GetCurrentPen(), CPen(PS_SOLID, 3, RGB(1, 2, 3)));

    // Tab from 0.875 in (84) to 600 - 2 in (408), from 0.125 in (12) to 0.525 in (50); the
    // title 0.25 in (24) in from the tab's left, in Tahoma of 0.32 in.
    EXPECT_EQ(drawer.GetTitleRect(), CRect(108, 12, 408, 50));
    ASSERT_EQ(dc.DrawnTexts().size(), 1u);
    const TDrawCall title = dc.DrawnTexts()[0];
    EXPECT_EQ(title.text, "Checks View");
    EXPECT_EQ(title.textColor, RGB(255, 255, 255));
    EXPECT_EQ(title.format, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    EXPECT_STREQ(title.font.GetLogFontRecord().lfFaceName, "Tahoma");
    // 0.8 of the 0.4 inch header is 0.32 inch, 30.72 pixels, cut to 30.
    EXPECT_EQ(title.font.GetLogFontRecord().lfHeight, 30);
    const std::vector<TDrawCall> fills = dc.CallsOf(EDrawOp::FillSolidRect);
    // Searched for rather than counted, so other solid fills do not disturb the test. The page
    // begins where the tab ends, at 50, and runs down to the bottom.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](const TDrawCall& fill) {
        return fill.rect == CRect(84, 50, 408, 400) && fill.color == RGB(255, 255, 255);
    }));
    (void)kept;
}

TEST(MultiBackgroundDrawer, OtherStylesDrawNothing)
{
    CMultiBackgroundDrawer drawer;
    // Neither of the two styles: no bands, bricks, page or title may be recorded.
    drawer.m_style = 2;
    CRecordingDC dc;
    drawer.Draw(&dc, CRect(0, 0, 600, 400));
    EXPECT_TRUE(dc.Calls().empty());
}

} // namespace
