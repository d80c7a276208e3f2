// The result tables of the default project as the drawer lays them out, on paper and on the
// screen, with the toolkit's real fonts: every text a table writes shows whole (no text wider
// than the room it is given) and stays inside its frame (no text crosses a frame's side).

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "platform/qt/ImageDC.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct TTextRun {
    std::string text;
    CRect extent;
};

struct TCutText {
    std::string text;
    int width = 0;
    int room = 0;
};

// An image device that keeps, in device units, every text run it writes, every text that
// did not fit the rectangle it was written into, and every vertical line longer than a
// quarter inch (the frames' sides: the tables rule only under rows).
class CLayoutRecordingDC : public CImageDC {
public:
    CLayoutRecordingDC(CSize size, int pixelsPerInch, bool printing) : CImageDC(size, pixelsPerInch), m_printing(printing)
    {
    }

    BOOL IsPrinting() const override { return m_printing ? TRUE : FALSE; }

    int DrawText(const CString& text, CRect& rect, UINT format) override
    {
        if ((format & DT_CALCRECT) == 0) {
            std::istringstream lines(text.str());
            for (std::string line; std::getline(lines, line);) {
                const int width = GetTextExtent(CString(line.c_str())).cx;
                if (width > rect.Width())
                    cut.push_back({line, width, rect.Width()});
            }
        }
        return CImageDC::DrawText(text, rect, format);
    }

    BOOL TextOut(int x, int y, const CString& text) override
    {
        const CSize size = GetTextExtent(text);
        const UINT horizontal = GetTextAlign() & (TA_CENTER | TA_RIGHT);
        const int left = horizontal == TA_CENTER ? x - size.cx / 2 : horizontal == TA_RIGHT ? x - size.cx : x;
        Keep(text, CRect(left, y - size.cy, left + size.cx, y + size.cy));
        return CImageDC::TextOut(x, y, text);
    }

    std::vector<TTextRun> runs;
    std::vector<TCutText> cut;
    std::vector<std::pair<int, std::pair<int, int>>> frameSides;  // x, and the y range

protected:
    void DrawLine(const CPoint& from, const CPoint& to) override
    {
        const CPoint origin = GetViewportOrg();
        if (from.x == to.x && std::abs(to.y - from.y) > PixelsPerInch() / 4)
            frameSides.push_back({from.x + origin.x, {std::min(from.y, to.y) + origin.y, std::max(from.y, to.y) + origin.y}});
        CImageDC::DrawLine(from, to);
    }

    void DrawTextLine(const CString& line, int underline, const CPoint& topLeft, const CRect* clip) override
    {
        const CSize size = GetTextExtent(line);
        Keep(line, CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy));
        CImageDC::DrawTextLine(line, underline, topLeft, clip);
    }

private:
    void Keep(const CString& text, CRect extent)
    {
        const CPoint origin = GetViewportOrg();
        extent.OffsetRect(origin.x, origin.y);
        runs.push_back({text.str(), extent});
    }

    bool m_printing;
};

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
    CLayoutRecordingDC dc(CSize(side, side), c.pixelsPerInch, c.printing);
    m_drawer.Draw(&dc, CRect(0, 0, side, side), c.item, 0);

    ASSERT_FALSE(dc.runs.empty()) << c.what;
    ASSERT_GE(dc.frameSides.size(), 2u) << c.what;
    for (const TCutText& cut : dc.cut)
        ADD_FAILURE() << c.what << ": \"" << cut.text << "\" is " << cut.width << " wide in " << cut.room;
    for (const TTextRun& run : dc.runs) {
        const bool shortened = run.text.size() > 3 && run.text.compare(run.text.size() - 3, 3, "...") == 0;
        EXPECT_FALSE(shortened) << c.what << ": \"" << run.text << "\" cut short";
        EXPECT_TRUE(run.extent.left >= 0 && run.extent.right <= side) << c.what << ": \"" << run.text << "\" off the drawing";
        for (const auto& [x, range] : dc.frameSides) {
            const bool across = run.extent.left < x && x < run.extent.right;
            const bool beside = run.extent.top < range.second && range.first < run.extent.bottom;
            EXPECT_FALSE(across && beside) << c.what << ": \"" << run.text << "\" (" << run.extent.left << " to "
                                           << run.extent.right << ") crosses the frame side at " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StabilityAndBearingTables, ResultTablesLayoutTest,
                         testing::Values(TLayoutCase{18, true, 300, "the stability checks on paper"},
                                         TLayoutCase{18, false, 96, "the stability checks on the screen"},
                                         TLayoutCase{91, true, 300, "the bearing pressure table on paper"},
                                         TLayoutCase{91, false, 96, "the bearing pressure table on the screen"}));
