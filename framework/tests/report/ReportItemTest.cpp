/*
 * Checks the behaviour that single report items share: the room for title and padding, measuring,
 * fitting, drawing and the list of living items. GetSize adds the title's and the padding's room
 * to the measured content and keeps the result until ForgetAllSizes is called, unless the item
 * asks to be measured again. Draw takes the same room off the given rectangle and passes the rest
 * to the content. CFixedItem returns a set size, counts its measurements and records where it was
 * drawn, which makes both paths visible.
 */
#include "framework/report/ReportItem.h"

#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The default title font is 0.17 in high: 16 units at 96 dpi.
constexpr double kTitleHeight = 0.17;

TEST(ReportItem, TitleAndPaddingTakeTheirRoom)
{
    struct TCase {
        const char* what;
        const char* title;
        int style;
        double paddingX, paddingY;
        double width, height;
    };
    // A title above the content adds height alone, while a group box adds room on both axes. An
    // empty title takes no room in any style, which leaves twice the padding: 0.1 and 0.2.
    const TCase cases[] = {
        // Three title heights on both sides, twice the padding: 0.51 + 0.1 and 0.51 + 0.2.
        {"group box", "Results", CReportItemImpl::TITLE_GROUP_BOX, 0.05, 0.1, 0.61, 0.71},
        {"underlined", "Results", CReportItemImpl::TITLE_UNDERLINED, 0.0, 0.0, 0.0, kTitleHeight},
        {"above", "Results", CReportItemImpl::TITLE_ABOVE, 0.05, 0.0, 0.1, kTitleHeight},
        {"no title drawn", "Results", CReportItemImpl::TITLE_NONE, 0.0, 0.0, 0.0, 0.0},
        {"an empty title", "", CReportItemImpl::TITLE_GROUP_BOX, 0.05, 0.1, 0.1, 0.2},
    };
    for (const TCase& c : cases) {
        CFixedItem item(2.0, 1.0);
        item.SetTitle(c.title, nullptr, c.style, 0, 0);
        item.SetPadding(c.paddingX, c.paddingY);
        const TSizeInches room = item.GetTitleAndPaddingSize();
        EXPECT_NEAR(room.width, c.width, 1e-12) << c.what;
        EXPECT_NEAR(room.height, c.height, 1e-12) << c.what;
        // Without a screen the title's text has no width: the content and the room alone.
        const TSizeInches size = item.GetSize(0);
        EXPECT_NEAR(size.width, 2.0 + c.width, 1e-12) << c.what;
        EXPECT_NEAR(size.height, 1.0 + c.height, 1e-12) << c.what;
    }
}

TEST(ReportItem, TheWholeItemIsAsWideAsItsTitleAndKeepsItsSize)
{
    // 8 units a character at 96 dpi: a title of 30 characters is 240 / 96 = 2.5 in wide.
    CRecordingScreen screen;
    // The content is 2.0 in wide, less than the title, so the title decides the width of the whole
    // item.
    CFixedItem item(2.0, 1.0);
    item.SetTitle(CString('T', 30), nullptr, CReportItemImpl::TITLE_NONE, 0, 0);
    EXPECT_DOUBLE_EQ(item.GetSize(0).width, 2.5) << "no room, but the title's width";
    // This value has 1 in both halves, the piece made of unit 1 alone. Its size is the plain
    // content.
    EXPECT_DOUBLE_EQ(item.GetSize(0x00010001).width, 2.0) << "a piece is not widened";
    // One measurement for the whole item and one for the piece; asking again for either size would
    // not add to it.
    EXPECT_EQ(item.m_measured, 2);

    // Changing the content does not drop the kept size by itself, so the old height comes back and
    // the count stays at 2.
    item.m_size = {3.0, 4.0};
    EXPECT_DOUBLE_EQ(item.GetSize(0).height, 1.0) << "kept";
    EXPECT_EQ(item.m_measured, 2);
    // After this the item is measured anew. Its width of 3.0 now exceeds the title's 2.5 and
    // decides.
    CReportItemImpl::ForgetAllSizes();
    EXPECT_DOUBLE_EQ(item.GetSize(0).width, 3.0);
    EXPECT_DOUBLE_EQ(item.GetSize(0).height, 4.0);
    EXPECT_EQ(item.m_measured, 3);
}

TEST(ReportItem, ATitleAboveWiderThanTheItemWrapsAtItsBlanks)
{
    // 8 units a character at 96 dpi: 3.0 in hold 36 characters.
    CRecordingScreen screen;
    CFixedItem item(2.0, 1.0);
    item.SetTitle("Main vertical stem bars - Development Length Calculation (13.3.6.1\xBB)", nullptr,
                  CReportItemImpl::TITLE_ABOVE, 0, 0);
    item.SetWidth(3.0);
    // The first line ends after 25 characters, since \"Development\" would bring it to 37. The
    // second has 30, and the section number would bring it to 42.
    EXPECT_NEAR(item.GetTitleAndPaddingSize().height, 3 * kTitleHeight, 1e-12);
    const TSizeInches size = item.GetSize(0);
    EXPECT_DOUBLE_EQ(size.width, 30.0 / 12.0) << "its widest line, \"Development Length Calculation\"";
    EXPECT_NEAR(size.height, 1.0 + 3 * kTitleHeight, 1e-12);

    CRecordingDC dc;
    item.Draw(&dc, CRect(0, 0, 288, 150), 0);
    const std::vector<TDrawCall> titles = dc.DrawnTexts();
    ASSERT_EQ(titles.size(), 1u);
    // The wrapped title goes out in a single call, with line breaks in place of the blanks.
    EXPECT_EQ(titles[0].text, "Main vertical stem bars -\nDevelopment Length Calculation\n(13.3.6.1\xBB)");
    EXPECT_EQ(titles[0].rect.Height(), 3 * 16) << "a band of three title lines";

    // A title that fits keeps its line.
    item.SetTitle("Main vertical stem bars", nullptr, CReportItemImpl::TITLE_ABOVE, 0, 0);
    EXPECT_NEAR(item.GetTitleAndPaddingSize().height, kTitleHeight, 1e-12);
}

// An item whose content changes between measurements.
class CChangingItem : public CFixedItem {
public:
    CChangingItem() : CFixedItem(1.0, 1.0) {}
    // Answering true bypasses the kept size, so the change to m_size below shows without
    // ForgetAllSizes.
    bool NeedsRemeasure() override { return true; }
};

TEST(ReportItem, AnItemThatSaysSoIsMeasuredEveryTime)
{
    CChangingItem item;
    item.GetSize(0);
    item.m_size = {1.0, 2.5};
    EXPECT_DOUBLE_EQ(item.GetSize(0).height, 2.5);
    EXPECT_EQ(item.m_measured, 2);
}

TEST(ReportItem, ASizeThatIsNoLengthCountsAsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Neither an infinite, a negative nor an undefined measure may reach the layout. They count as
    // 0, which leaves twice the padding, 0.5 by 1.0.
    for (const TSizeInches measured : {TSizeInches{nan, infinity}, TSizeInches{-infinity, -3.0}}) {
        CFixedItem item(measured.width, measured.height);
        item.SetPadding(0.25, 0.5);
        const TSizeInches size = item.GetSize(0);
        EXPECT_DOUBLE_EQ(size.width, 0.5);
        EXPECT_DOUBLE_EQ(size.height, 1.0);
        // A plain item is placed whole, so whatever piece goes in, 0 comes out. The height comes
        // back as the needed 1.0, more than the free 0.75.
        DWORD piece = 7;
        double height = 0.75;
        EXPECT_FALSE(item.FitPiece(piece, height));
        EXPECT_EQ(piece, 0u);
        EXPECT_DOUBLE_EQ(height, 1.0);
    }
}

TEST(ReportItem, AWholeItemFitsWhenItIsNoTallerThanTheFreeHeight)
{
    CFixedItem item(1.0, 2.0);
    // Here an exact match fits, unlike the strict comparison a column uses for its children. The
    // needed height of 2.0 is returned in both cases.
    for (const double free : {2.0, 1.999}) {
        DWORD piece = 5;
        double height = free;
        EXPECT_EQ(item.FitPiece(piece, height), free >= 2.0 ? TRUE : FALSE) << free;
        EXPECT_EQ(piece, 0u);
        EXPECT_DOUBLE_EQ(height, 2.0);
    }
}

TEST(ReportItem, GapsKeepTheirLastValidValue)
{
    CFixedItem item(1.0, 1.0);
    item.SetGaps(0.1, 0.2);
    // Both values are invalid, one negative and one not a number, and both earlier gaps stay.
    item.SetGaps(-1.0, std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(item.GetHorizontalGap(), 0.1);
    EXPECT_DOUBLE_EQ(item.GetVerticalGap(), 0.2);
}

// At 96 dpi the title band of the 0.17 in font is 16 units, its rule one unit above its bottom;
// padding of (0.05, 0.1) in takes 4 and 9 units.
TEST(ReportItem, AnUnderlinedTitleStandsAboveItsContentWithARuleBelowIt)
{
    CRecordingDC dc(8, 96);
    CFixedItem item(1.0, 1.0);
    item.SetTitle("Results", nullptr, CReportItemImpl::TITLE_UNDERLINED, DT_CENTER, 0);
    item.SetTitleColor(RGB(0, 0, 200));
    item.SetPadding(0.05, 0.1);
    // An unusual colour, so that the last check can tell whether Draw restored it after using the
    // title's own.
    dc.SetTextColor(RGB(1, 2, 3));
    item.Draw(&dc, CRect(10, 20, 210, 120), 0);

    ASSERT_EQ(item.m_drawn.size(), 1u);
    // The content starts below the title band, 20 + 16 = 36, and the padding is then taken from
    // what remains.
    EXPECT_EQ(item.m_drawn[0].rect, CRect(14, 36 + 9, 206, 120 - 9));
    const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::DrawText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Results");
    // The title band and the rule span the whole rectangle; the padding insets the content alone.
    EXPECT_EQ(texts[0].rect, CRect(10, 20, 210, 36));
    EXPECT_EQ(texts[0].format, DT_CENTER);
    EXPECT_EQ(texts[0].textColor, RGB(0, 0, 200));
    EXPECT_EQ(texts[0].font.GetLogFontRecord().lfHeight, 16);
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{CPoint(10, 35), CPoint(210, 35)}));
    EXPECT_EQ(lines[0].pen.GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3)) << "the device's state is put back";
}

TEST(ReportItem, AGroupBoxTitleFramesTheContent)
{
    CRecordingDC dc(8, 96);
    CFixedItem item(1.0, 1.0);
    // The last argument is the colour of the title's lines, here the frame.
    item.SetTitle("Results", nullptr, CReportItemImpl::TITLE_GROUP_BOX, 0, RGB(100, 100, 100));
    item.Draw(&dc, CRect(0, 0, 200, 100), 0);
    // The frame stands half a font height (8) inside, the content three halves (24).
    ASSERT_EQ(item.m_drawn.size(), 1u);
    EXPECT_EQ(item.m_drawn[0].rect, CRect(24, 24, 176, 76));
    const std::vector<TDrawCall> lines = dc.CallsOf(EDrawOp::Line);
    // Without this check the loop would pass when no frame was drawn.
    ASSERT_FALSE(lines.empty());
    for (const TDrawCall& line : lines)
        EXPECT_EQ(line.pen.GetColor(), RGB(100, 100, 100));
}

TEST(ReportItem, NothingIsDrawnWithoutRoomOrResolution)
{
    struct TCase {
        const char* what;
        int pixelsPerInch;
        CRect rect;
    };
    const TCase cases[] = {
        {"no resolution", 0, CRect(0, 0, 100, 100)},
        {"bottom above top", 96, CRect(0, 100, 100, 0)},
        {"right left of left", 96, CRect(100, 0, 0, 100)},
    };
    for (const TCase& c : cases) {
        CRecordingDC dc(8, c.pixelsPerInch);
        CFixedItem item(1.0, 1.0, "name");
        item.SetTitle("Results", nullptr, CReportItemImpl::TITLE_UNDERLINED, 0, 0);
        // Title and content are both skipped, so the device records no call.
        item.Draw(&dc, c.rect, 0);
        EXPECT_TRUE(item.m_drawn.empty()) << c.what;
        EXPECT_TRUE(dc.Calls().empty()) << c.what;
    }
    CFixedItem item(1.0, 1.0);
    // A null device is accepted and draws nothing.
    item.Draw(nullptr, CRect(0, 0, 10, 10), 0);
    EXPECT_TRUE(item.m_drawn.empty());
}

TEST(ReportItem, PaddingLargerThanTheRectangleLeavesAContentLineInItsMiddle)
{
    CRecordingDC dc(8, 96);
    CFixedItem item(1.0, 1.0);
    item.SetPadding(1.0, 1.0);
    item.Draw(&dc, CRect(0, 0, 100, 50), 0);
    ASSERT_EQ(item.m_drawn.size(), 1u);
    // The padding of 96 units moves the left edge to 96 and the right one to 4. Edges that cross
    // are both set to their middle, 50, and in the same way 25 for top and bottom.
    EXPECT_EQ(item.m_drawn[0].rect, CRect(50, 25, 50, 25));

    // The left edge 10 lies beyond the right edge 4, so both become 7; top and bottom are in order
    // and stay.
    RECT turned{10, 0, 4, 5};
    NormalizeRect(&turned);
    EXPECT_EQ(CRect(turned.left, turned.top, turned.right, turned.bottom), CRect(7, 0, 7, 5));
}

TEST(ReportItem, EveryLivingItemIsListedUntilItGoes)
{
    // The list is shared by the whole process, so the test starts by emptying it.
    CReportItemImpl::ResetLivingItems();
    {
        CFixedItem first(1.0, 1.0);
        CReportItemContainer second;
        EXPECT_EQ(CReportItemImpl::GetLivingItemCount(), 2);
        // This empties the list without destroying the items: first and second live on but are no
        // longer counted.
        CReportItemImpl::ResetLivingItems();
        CFixedItem third(1.0, 1.0);
        EXPECT_EQ(CReportItemImpl::GetLivingItemCount(), 1);
    }
    // Of the three items that went, one was listed, and the count still ends at 0 rather than
    // below it.
    EXPECT_EQ(CReportItemImpl::GetLivingItemCount(), 0) << "items no longer listed go quietly";
}

} // namespace
