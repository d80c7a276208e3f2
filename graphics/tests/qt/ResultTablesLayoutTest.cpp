// The result tables of the default project as the drawer lays them out, on paper and on the
// screen, with the toolkit's real fonts: every text a table writes shows whole (no text wider
// or taller than the room it is given, none over another) and stays inside its frame (no text
// crosses a frame's side).

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/qt/LayoutRecordingDC.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TLayoutCase {
    int item;
    bool printing;
    int pixelsPerInch;
    const char* what;
};

void PrintTo(const TLayoutCase& c, std::ostream* out)
{
    *out << c.what;
}

class ResultTablesLayoutTest : public DefaultProjectDrawingTest, public testing::WithParamInterface<TLayoutCase> {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_P(ResultTablesLayoutTest, EveryTextShowsWholeInsideItsFrame)
{
    const TLayoutCase& c = GetParam();
    // The report's stability drawing is 7.5 in square.
    const int side = c.pixelsPerInch * 15 / 2;
    CLayoutRecordingImageDC dc(CSize(side, side), c.pixelsPerInch, c.printing);
    m_drawer.Draw(&dc, CRect(0, 0, side, side), c.item, 0);

    ASSERT_FALSE(dc.runs.empty()) << c.what;
    ASSERT_GE(dc.frameSides.size(), 2u) << c.what;
    for (const std::string& fault : LayoutFaults(dc, CRect(0, 0, side, side)))
        ADD_FAILURE() << c.what << ": " << fault;
}

INSTANTIATE_TEST_SUITE_P(StabilityAndBearingTables, ResultTablesLayoutTest,
                         testing::Values(TLayoutCase{18, true, 300, "the stability checks on paper"},
                                         TLayoutCase{18, false, 96, "the stability checks on the screen"},
                                         TLayoutCase{91, true, 300, "the bearing pressure table on paper"},
                                         TLayoutCase{91, false, 96, "the bearing pressure table on the screen"}));
