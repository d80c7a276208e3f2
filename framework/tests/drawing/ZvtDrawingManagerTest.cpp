/*
 * Checks how a drawing manager passes items to its Draw override, works out partial rectangles and
 * places message texts. DrawRemoteItem looks at the item id and hands the rest to the virtual
 * Draw, which the test subclass replaces with a list of what arrived. The rectangle and inset
 * checks use a recorder at 96 dpi, so an inch is 96 pixels.
 */
#include "framework/drawing/ZvtDrawingManager.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CCountingManager : public CZvtDrawingManager {
public:
    void Draw(CDC*, CRect rect, int itemId, INT_PTR param) override { drawn.push_back({rect, itemId, param}); }

    struct TDrawn {
        CRect rect;
        int itemId;
        INT_PTR param;
    };
    std::vector<TDrawn> drawn;
};

} // namespace

TEST(ZvtDrawingManager, TheNoDrawingItemNeverReachesDraw)
{
    CCountingManager manager;
    CRecordingDC dc;
    int record = 0;
    // An address needs the full width of INT_PTR, so a narrower type on the way to Draw could cut
    // it.
    const INT_PTR address = reinterpret_cast<INT_PTR>(&record);
    manager.DrawRemoteItem(&dc, CRect(0, 0, 10, 10), CZvtDrawingManager::kNoDrawing, 0);
    EXPECT_TRUE(manager.drawn.empty());
    manager.DrawRemoteItem(&dc, CRect(1, 2, 3, 4), 18, address);
    ASSERT_EQ(manager.drawn.size(), 1u);
    EXPECT_EQ(manager.drawn[0].rect, CRect(1, 2, 3, 4));
    EXPECT_EQ(manager.drawn[0].itemId, 18);
    EXPECT_EQ(manager.drawn[0].param, address) << "a pointer passes whole";
    EXPECT_EQ(manager.m_window, nullptr);
    EXPECT_EQ(manager.m_suspendDrawing, 0);
    EXPECT_EQ(manager.m_preparingPrint, 0);
}

TEST(ZvtDrawingManager, SubRectanglesTakeInchesOrFractions)
{
    CRecordingDC dc(8, 96);
    // Four inch values come first, then four fractions, both as left, top, right, bottom. An inch
    // value above zero wins over its fraction: the top is 0.2 x 96 = 19.2, cut to 19, and its 0.9
    // is ignored. Otherwise the fraction counts: 0.3 x 672 = 201.6, cut to 201.
    const CRect page(0, 0, 672, 960);
    // left 0.3 of 672, top 0.2 in, right 0.6 of 672, bottom 1.8 in
    EXPECT_EQ(CZvtDrawingManager::CalcSubRect(&page, &dc, 0.0, 0.2, 0.0, 1.8, 0.3, 0.9, 0.6, 0.9), CRect(201, 19, 403, 172));
    const CRect moved(100, 50, 300, 150);
    // The left side is measured from the rectangle's own edge, 100 + 96 = 196. The -1.0 inch on
    // the right is not used; fraction 1.0 gives 100 + 200 = 300.
    EXPECT_EQ(CZvtDrawingManager::CalcSubRect(&moved, &dc, 1.0, 0.0, -1.0, 0.0, 0.0, 0.5, 1.0, 1.0), CRect(196, 100, 300, 150));
    EXPECT_EQ(CZvtDrawingManager::CalcSubRect(&moved, &dc, 0.0, 0.0, 0.0, 0.0, 0.25, 0.25, 0.75, 0.75), CRect(150, 75, 250, 125));
    const CRect inverted(100, 100, 0, 0);  // negative width and height: fractions count back
    EXPECT_EQ(CZvtDrawingManager::CalcSubRect(&inverted, &dc, 0.0, 0.0, 0.0, 0.0, 0.5, 0.5, 1.0, 1.0), CRect(50, 50, 0, 0));
}

TEST(ZvtDrawingManager, MessagesAreInsetByHalfAnInchAndAQuarterPerStep)
{
    struct TCase {
        int n;
        CRect expected;
    };
    // Half an inch is 48 pixels on the four sides. The steps of 24 pixels move top and bottom
    // alone: n = 2 gives 48 + 2 x 24 = 96 and 960 - 96 = 864.
    const TCase cases[] = {{0, CRect(48, 48, 624, 912)}, {2, CRect(48, 96, 624, 864)}};
    for (const TCase& c : cases) {
        CCountingManager manager;
        CRecordingDC dc(8, 96);
        const CRect page(0, 0, 672, 960);
        manager.DrawMessage(&dc, &page, "Passive pressure has been neglected for this load case.", c.n);
        const std::vector<TDrawCall> texts = dc.DrawnTexts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rect, c.expected) << c.n;
        EXPECT_EQ(texts[0].format, DT_CENTER | DT_WORDBREAK);
        EXPECT_STREQ(texts[0].font.GetLogFontRecord().lfFaceName, "Segoe UI");
        EXPECT_EQ(dc.GetCurrentFont(), CFont());
    }
}

TEST(ZvtDrawingManager, AMessageWithoutARectangleOrWindowDrawsNothing)
{
    CCountingManager manager;
    CRecordingDC dc;
    // With m_window still null, a null rectangle leaves the device untouched: no call of any kind
    // is recorded, not merely no text.
    manager.DrawMessage(&dc, nullptr, "Text", 0);
    EXPECT_TRUE(dc.Calls().empty());
}
