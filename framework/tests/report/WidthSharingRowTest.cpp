#include "framework/report/WidthSharingRow.h"

#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <vector>

TEST(WidthSharingRow, TheFirstChildTakesTheWidthTheOthersLeave)
{
    // Children 1.0 and 2.0 in wide after the first, 0.05 in spacing (4 units at 96 dpi) before
    // each and after the last: the first gets 7.5 - 3.0 - 4 x 0.05 = 4.3 in given 7.5 in, and
    // in a rectangle of 700 units 700 / 96 - 3.2 = 4.0917 in (392 units), the others 96 and 192
    // units. In 250 units the others do not fit, and the row shrinks all of them alike, as any
    // row: (250 / 96 - 0.2) / 5.0 = 0.4808 of 192, 96 and 192 units, truncated.
    struct TCase {
        const char* what;
        int width;
        std::vector<CRect> bands;
    };
    const TCase cases[] = {
        {"room left", 700, {CRect(4, 4, 396, 96), CRect(400, 4, 496, 96), CRect(500, 4, 692, 96)}},
        {"no room", 250, {CRect(4, 4, 96, 96), CRect(100, 4, 146, 96), CRect(150, 4, 242, 96)}},
    };
    for (const TCase& c : cases) {
        CWidthSharingRow row;
        std::vector<CFixedItem*> children;
        for (double width : {2.0, 1.0, 2.0}) {
            auto child = std::make_unique<CFixedItem>(width, 0.5);
            children.push_back(child.get());
            row.AddItem(std::move(child));
        }
        row.SetSpacing(0.05);
        row.SetWidth(7.5);
        EXPECT_DOUBLE_EQ(children[0]->m_contentWidth, 4.3) << c.what;
        EXPECT_DOUBLE_EQ(children[1]->m_contentWidth, 0.0) << c.what << ": the others keep their own width";
        CRecordingDC dc(8, 96);
        row.DrawContent(&dc, CRect(0, 0, c.width, 100), 0);
        for (std::size_t i = 0; i < children.size(); ++i) {
            ASSERT_EQ(children[i]->m_drawn.size(), 1u) << c.what;
            EXPECT_EQ(children[i]->m_drawn[0].rect, c.bands[i]) << c.what << " child " << i;
        }
    }
}
