// The drawer's headings and notes with real fonts, where they do not fit on one line: the
// factored load drawings' heading naming a concrete and a masonry combination, and the toe
// page's note in a narrow Checks View, on paper and at two screen scales. Every line is written
// whole inside the drawing, none over another text.

#include "graphics/wall/WallDrawer.h"

#include "graphics/tests/qt/LayoutRecordingDC.h"
#include "graphics/tests/qt/TextBoxDC.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"
#include "reports/items/DrawingItemIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class FittedHeadingsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }

    // The texts the item writes into the frame on a device of that resolution that prints at
    // 600 dots per inch.
    std::vector<TTextRun> Written(int itemId, const TDrawingSize& size)
    {
        CLayoutRecordingImageDC dc(size.Page(), size.dpi, size.dpi >= kPrinterDpi);
        m_drawer.Draw(&dc, size.Frame(), itemId, 0);
        for (const TCutText& cut : dc.cut)
            ADD_FAILURE() << itemId << " at " << size.dpi << " dpi: \"" << cut.text << "\" is " << cut.width
                          << " wide in " << cut.room;
        return dc.runs;
    }

    // The lines from the one that begins with the first text to the one that ends with the
    // last, each inside the frame and apart from every other text; joined with blanks.
    static std::string ExpectWholeAndApart(const std::vector<TTextRun>& runs, const CRect& frame, const std::string& first,
                                           const std::string& last)
    {
        std::string joined;
        bool within = false;
        for (const TTextRun& run : runs) {
            within = within || run.text.rfind(first, 0) == 0;
            if (!within)
                continue;
            joined += (joined.empty() ? "" : " ") + run.text;
            CRect inside;
            inside.IntersectRect(run.extent, frame);
            EXPECT_TRUE(inside == run.extent) << "\"" << run.text << "\" leaves the drawing";
            for (const TTextRun& other : runs) {
                CRect both;
                if (&other != &run) {
                    EXPECT_FALSE(both.IntersectRect(run.extent, other.extent))
                        << "\"" << run.text << "\" and \"" << other.text << "\"";
                }
            }
            if (run.text.size() >= last.size() && run.text.compare(run.text.size() - last.size(), last.size(), last) == 0)
                within = false;
        }
        return joined;
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_F(FittedHeadingsTest, TheFactoredLoadsHeadingOfTwoCombinationsBreaksBetweenThem)
{
    Edit(Wall(), Wall().m_StemType, STEM_MULTI_SECTION);
    Wall().m_StemSections[0]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    // A live surcharge puts L into both combinations.
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Project().Calculate();
    SetUpDrawer(m_drawer);
    const std::string heading = static_cast<const char*>(Results()->GetStrengthResults(0)->name);
    const std::size_t gap = heading.find(" (concrete)    ");
    ASSERT_NE(gap, std::string::npos) << heading;
    const std::string concrete = heading.substr(0, gap + 11);
    const std::string masonry = heading.substr(gap + 15);
    // The report's drawing, in the printer's fonts, has room for it on one line; the Checks
    // View's, at two scales in the screen's larger fonts, breaks it between the combinations.
    struct TCase {
        TDrawingSize size;
        bool broken;
    };
    for (const TCase& c : {TCase{{kPrinterDpi, 3.25, 1.5}, false}, TCase{{96, 3.0, 1.75}, true},
                           TCase{{144, 3.0, 1.75}, true}}) {
        for (const int id : {DRAWING_TOE_FACTORED_LOADS, DRAWING_HEEL_FACTORED_LOADS}) {
            SCOPED_TRACE(std::to_string(id) + " at " + std::to_string(c.size.dpi) + " dpi");
            const std::vector<TTextRun> runs = Written(id, c.size);
            EXPECT_EQ(ExpectWholeAndApart(runs, c.size.Frame(), concrete, masonry),
                      c.broken ? concrete + " " + masonry : heading);
        }
    }
}

TEST_F(FittedHeadingsTest, TheToesFactoredShearWrapsInANarrowChecksView)
{
    // As a window wide enough writes it, on one line.
    const std::vector<TTextRun> wide = Written(DRAWING_TOE_PAGE, TDrawingSize{96, 12.0, 15.0});
    const auto one = std::find_if(wide.begin(), wide.end(),
                                  [](const TTextRun& run) { return run.text.rfind("Factored shear at d = ", 0) == 0; });
    ASSERT_NE(one, wide.end());
    const std::string note = one->text;
    const std::string factor = note.substr(note.rfind(' ') + 1);
    EXPECT_NE(note.find(", bearing pressure load factor = "), std::string::npos) << note;
    for (const int dpi : {96, 144}) {
        for (const double inches : {3.0, 6.0}) {
            SCOPED_TRACE(std::to_string(inches) + " in at " + std::to_string(dpi) + " dpi");
            const TDrawingSize window{dpi, inches, 15.0};
            const std::vector<TTextRun> runs = Written(DRAWING_TOE_PAGE, window);
            EXPECT_EQ(ExpectWholeAndApart(runs, window.Frame(), "Factored shear at d", factor), note);
        }
    }
}
