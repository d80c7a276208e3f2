// Values the items take that lie far outside any drawing: every item of the wall drawer draws
// them on the recording device, its device coordinates held at the limits of an int (the
// sanitizer of the test build stops at any overflow).

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

class WallDrawerExtremesTest : public DefaultProjectDrawingTest {
protected:
    // Draws every item at a page's size.
    void DrawEveryItem()
    {
        CWallDrawer drawer;
        SetUpDrawer(drawer);
        for (int id = 0; id < 128; ++id) {
            CRecordingDC dc;
            drawer.Draw(&dc, CRect(0, 0, 720, 960), id, 0);
        }
    }
};

} // namespace

// The depth the damaged document of the document harness held, made positive as the item allows.
TEST_F(WallDrawerExtremesTest, AHugeBackfillDepthWithALineLoadDraws)
{
    LoadSet().m_LineStripType = LINE_STRIP_LINE;
    Edit(LoadSet(), LoadSet().m_BackfillDepth, 3.8e59);
    Project().Calculate();
    DrawEveryItem();
}
