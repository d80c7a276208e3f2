// The footing's drawings with real fonts: the heel's load drawings as the detailed report prints
// them (3.25 x 1.5 in on a 600-dpi page), whose load texts stand before the stem's face, and the
// bearing drawings printed and on screen; every text stays inside its drawing's frame and off
// its lines, and the resultant's place is dimensioned along the footing's base. The detailed
// report's section, whose footing bars' labels stand level with the footing, keeps its leaders
// and dimension lines off every label.

#include "graphics/wall/WallDrawer.h"

#include "framework/drawing/GraphicText.h"
#include "graphics/tests/qt/TextBoxDC.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "graphics/wall/WallDrawingItems.h"
#include "platform/gdi/DeviceUnits.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

class FootingLoadLabelsTest : public DefaultProjectDrawingTest {
protected:
    void SetUp() override
    {
        DefaultProjectDrawingTest::SetUp();
        SetUpDrawer(m_drawer);
    }

    CWallDrawer m_drawer;
};

} // namespace

TEST_F(FootingLoadLabelsTest, TheToesAndHeelsTextsStayInsideTheirFramesApartAndOffTheWall)
{
    // The load drawings at the detailed report's own size (3.25 x 1.5 in at 600 dots per inch)
    // and at their screen size (3 x 1.75 in at 96), and in narrower frames, printed (1.955 x
    // 1.5 in) and on screen (2.3 x 1.54 in), each frame an inch into a larger page, their texts
    // left unwritten: none runs over the wall's outline,
    // its bars, the dimensions and break lines, or the loads' and reactions' arrows and arcs.
    // The toe's shear acts down at the stem's face, its arrow's tail among the load rows' last
    // arrows; the heel is drawn thinner than its bars' call-out in a screen font. In the narrow
    // frames the toe's thickness dimension comes out short, its arrows reaching over and under
    // the footing, and the heel's moment label stands under the rows' texts.
    struct TFrame {
        TDrawingSize size;
        // The footing drawn too thin there to hold its bars' call-out, left out of the check.
        bool calloutUnchecked = false;
    };
    for (const TFrame& drawn : {TFrame{{kPrinterDpi, 3.25, 1.5}}, TFrame{{96, 3.0, 1.75}},
                                TFrame{{kPrinterDpi, 1.955, 1.5}}, TFrame{{96, 2.3, 1.54}, true}}) {
        const int dpi = drawn.size.dpi;
        const CRect frame = drawn.size.Frame();
        for (const int id : {94, 95, 99, 100}) {
            CTextBoxDC dc(drawn.size.Page(), dpi, true);
            m_drawer.Draw(&dc, frame, id, 0);
            // The device's colours, set by the drawing.
            const std::vector<COLORREF> lines = {m_drawer.GetColor(CWallDrawer::colorConcreteOutline),
                                                 m_drawer.GetColor(CWallDrawer::colorRebarSide),
                                                 m_drawer.GetColor(CWallDrawer::colorDimension),
                                                 m_drawer.GetColor(CWallDrawer::colorForcePressure)};
            const std::vector<TTextBox>& texts = dc.Boxes();
            int loadTexts = 0;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const TTextBox& text = texts[i];
                const std::string where = std::to_string(dpi) + " dpi, " + std::to_string(frame.Width()) + " wide, " +
                                          std::to_string(id) + ": " + text.text;
                loadTexts += text.text.find(" psf (") != std::string::npos ? 1 : 0;
                CRect inside;
                inside.IntersectRect(text.box, frame);
                EXPECT_TRUE(inside == text.box) << where;
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(text.inked, texts[j].inked)) << where << " and " << texts[j].text;
                }
                if (!(drawn.calloutUnchecked && text.text == "#5 @ 12 in")) {
                    EXPECT_EQ(CountPixels(dc, text.inked, lines), 0) << where;
                }
            }
            EXPECT_EQ(loadTexts, 2) << dpi << " dpi, " << id << ": the concrete's and the soil's weight";
        }
    }
}

TEST_F(FootingLoadLabelsTest, TheFactoredDrawingsShowEachLoadOnceAndTheReactionsAtTheStemsFace)
{
    // By hand, the toe's factored loads (1.2 D + 1.6 H) over its 4 ft: the bearing from
    // 1137 psf at its end to 1086 psf at the stem's face up, 180 + 360 psf down; the face holds
    // (1111.5 - 540) x 4 lb/ft of shear, 2.28 k/ft from the pressures unrounded (1136.8 and
    // 1085.6 psf), and (1086 x 4^2 / 2 + 51 x 4 / 2 x 8 / 3 - 540 x 4^2 / 2) lb ft/ft,
    // 4.64 ft k/ft. The heel's 1.2 x (150 + 900) psf over 5 ft: 6.3 k/ft and 15.75 ft k/ft.
    // The shear acts at the face's middle, its arrow 0.35 in long, and its label stands within
    // 0.1 in of the arrow's tail: over the toe, under the heel.
    struct TReactions {
        int id;
        const char* bearing;
        const char* shear;
        const char* moment;
        int engine;
        int face;
        int tailDirection;
    };
    const TDrawingSize size{kPrinterDpi, 3.25, 1.5};
    const CRect frame = size.Frame();
    for (const TReactions& expected :
         {TReactions{95, "1137 psf", "2.28 k/ft", "4.64 ft\xB7k/ft", 38, CRetWall::POINT_TOE_FACE_TOP, -1},
          TReactions{100, nullptr, "6.3 k/ft", "15.75 ft\xB7k/ft", 41, CRetWall::POINT_HEEL_FACE_TOP, 1}}) {
        CTextBoxDC dc(size.Page(), kPrinterDpi);
        m_drawer.Draw(&dc, frame, expected.id, 0);
        const auto count = [&](const char* text) {
            return std::count_if(dc.Boxes().begin(), dc.Boxes().end(),
                                 [text](const TTextBox& box) { return box.text == text; });
        };
        if (expected.bearing != nullptr) {
            EXPECT_EQ(count(expected.bearing), 1) << expected.id << ": the bearing drawn once";
        }
        EXPECT_EQ(count(expected.shear), 1) << expected.id;
        EXPECT_EQ(count(expected.moment), 1) << expected.id;
        const CRealPoint face = Wall().GetPoint(expected.face);
        CPoint tail = m_drawer.GetEngine(expected.engine).WorldToDevice(CRealPoint(face.x, face.y / 2.0));
        tail.y += expected.tailDirection * TruncToDeviceUnits(0.35 * kPrinterDpi);
        const auto shear = std::find_if(dc.Boxes().begin(), dc.Boxes().end(),
                                        [&](const TTextBox& box) { return box.text == expected.shear; });
        ASSERT_NE(shear, dc.Boxes().end()) << expected.id;
        CRect near = shear->box;
        near.InflateRect(kPrinterDpi / 10, kPrinterDpi / 10);
        EXPECT_TRUE(near.PtInRect(tail)) << expected.id << ": the tail (" << tail.x << ", " << tail.y << ") by its label";
    }
}

TEST_F(FootingLoadLabelsTest, TheBearingPagesDrawingsKeepTheirTextsInsideTheirFramesAndApart)
{
    // The report's page of 7.5 x 4.5 in at 600 dots per inch and the bearing tab on a 96-dpi
    // screen, each an inch into a larger page; each drawing of the top row drawn alone in the
    // part of the page it is given.
    struct TBearingPage {
        int id;
        int dpi;
        double height;
    };
    for (const TBearingPage& bearing : {TBearingPage{39, kPrinterDpi, 4.5}, TBearingPage{16, 96, 6.0}}) {
        const int dpi = bearing.dpi;
        const CRect page(dpi, dpi, dpi + TruncToDeviceUnits(7.5 * dpi), dpi + TruncToDeviceUnits(bearing.height * dpi));
        const TDrawingItem* item = FindDrawingItem(bearing.id);
        ASSERT_NE(item, nullptr);
        int drawings = 0;
        for (const TPageItem& part : item->parts) {
            if (part.id != 89 && part.id != 90 && part.id != 92)
                continue;
            ++drawings;
            CTextBoxDC dc(CSize(page.right + dpi, page.bottom + dpi), dpi);
            const CRect frame = PartOf(page, &dc, part);
            m_drawer.Draw(&dc, frame, part.id, 0);
            const std::vector<TTextBox>& texts = dc.Boxes();
            EXPECT_FALSE(texts.empty()) << part.id;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                CRect inside;
                inside.IntersectRect(texts[i].box, frame);
                EXPECT_TRUE(inside == texts[i].box) << dpi << " dpi, " << part.id << ": " << texts[i].text;
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(texts[i].box, texts[j].box))
                        << dpi << " dpi, " << part.id << ": " << texts[i].text << " and " << texts[j].text;
                }
            }
        }
        EXPECT_EQ(drawings, 3) << bearing.id;
    }
}

TEST_F(FootingLoadLabelsTest, TheHeelsNeglectedBearingNoteStaysClearOfTheOtherTextsAndTheDimension)
{
    // The heel's load drawings at their screen size (3 x 1.75 in) on a 96-dpi screen and at
    // their report size on a 600-dpi page, and in the report's narrower frames on each: the
    // note inside the frame, apart from the other texts, and no pixel of the dimensions' colour
    // within its inked part (the cut-away's break line, in that colour too, may run by its
    // leading blank).
    for (const TDrawingSize& size : {TDrawingSize{96, 3.0, 1.75}, TDrawingSize{kPrinterDpi, 3.25, 1.5},
                                     TDrawingSize{96, 2.3, 1.54}, TDrawingSize{kPrinterDpi, 1.955, 1.5}}) {
        const int dpi = size.dpi;
        const CRect frame = size.Frame();
        for (const int id : {99, 100}) {
            CTextBoxDC dc(size.Page(), dpi);
            m_drawer.Draw(&dc, frame, id, 0);
            const COLORREF dimension = m_drawer.GetColor(CWallDrawer::colorDimension);
            int notes = 0;
            for (const TTextBox& note : dc.Boxes()) {
                if (note.text.find("neglect bearing pressure") == std::string::npos)
                    continue;
                ++notes;
                CRect inside;
                inside.IntersectRect(note.box, frame);
                EXPECT_TRUE(inside == note.box) << dpi << " dpi, " << id;
                for (const TTextBox& other : dc.Boxes()) {
                    CRect both;
                    EXPECT_TRUE(&other == &note || !both.IntersectRect(note.inked, other.box))
                        << dpi << " dpi, " << id << ": " << other.text;
                }
                EXPECT_EQ(CountPixels(dc, note.inked, {dimension}), 0) << dpi << " dpi, " << id;
            }
            EXPECT_EQ(notes, 1) << dpi << " dpi, " << id;
        }
    }
}

TEST_F(FootingLoadLabelsTest, TheResultantsPlaceIsDimensionedLevelUnderTheFooting)
{
    // Item 90 as the report's bearing page prints it (2.5 x 1.5 in at 600 dots per inch) and as
    // the bearing tab shows it (2.5 x 2.0 in at 96). The resultant acts 1.373 in on the heel's
    // side of the footing's middle, 59 in from the toe: 60.37 in, 5.03 ft.
    const CRealPoint toe = Wall().GetPoint(CRetWall::POINT_TOE_BOTTOM);
    for (const TDrawingSize& size : {TDrawingSize{kPrinterDpi, 2.5, 1.5}, TDrawingSize{96, 2.5, 2.0}}) {
        const int dpi = size.dpi;
        const CRect frame = size.Frame();
        CTextBoxDC dc(size.Page(), dpi);
        m_drawer.Draw(&dc, frame, 90, 0);
        const CGraphicsEngine& engine = m_drawer.GetEngine(36);
        const CPoint start = engine.WorldToDevice(toe);
        const CPoint end = engine.WorldToDevice(CRealPoint(60.373, toe.y));
        const auto label = std::find_if(dc.Boxes().begin(), dc.Boxes().end(),
                                        [](const TTextBox& text) { return text.text == "5.03 ft"; });
        ASSERT_NE(label, dc.Boxes().end()) << dpi << " dpi";
        EXPECT_EQ(label->escapement, 0) << dpi << " dpi: written level";
        EXPECT_GT(label->box.top, start.y) << dpi << " dpi: under the footing's bottom";
        // No line of the wall or of the resultant's arrow runs through the label.
        const COLORREF wall = m_drawer.GetColor(CWallDrawer::colorConcreteLightOutline);
        const COLORREF force = m_drawer.GetColor(CWallDrawer::colorForcePressure);
        EXPECT_EQ(CountPixels(dc, label->box, {wall, force}), 0) << dpi << " dpi";
        // The dimension's line runs level at the label's height from the toe to the resultant
        // (its arrows' tips and tails leave a pixel or two).
        const COLORREF dimension = m_drawer.GetColor(CWallDrawer::colorDimension);
        const int y = label->box.CenterPoint().y;
        int inked = 0;
        for (int x = start.x; x <= end.x; ++x)
            inked += dc.GetPixel(x, y) == dimension ? 1 : 0;
        EXPECT_GE(inked, 9 * (end.x - start.x) / 10) << dpi << " dpi, at row " << y;
    }
}

TEST_F(FootingLoadLabelsTest, TheBearingDrawingsLabelsStandClearOfTheirLines)
{
    // The bearing page's drawings as the report prints them (2.5 x 1.5 in at 600 dots per inch)
    // and as the bearing tab shows them (2 x 2 in at 96), their texts left unwritten: no line of
    // a dimension (its ticks and arrows), of a force or of the wall runs through a text's box.
    // The eccentricity's dimension is far shorter than its label "e = 1.37 in", which spans both
    // its end ticks.
    for (const TDrawingSize& size : {TDrawingSize{kPrinterDpi, 2.5, 1.5}, TDrawingSize{96, 2.0, 2.0}}) {
        const int dpi = size.dpi;
        const CRect frame = size.Frame();
        for (const int id : {89, 90, 92}) {
            CTextBoxDC dc(size.Page(), dpi, true);
            m_drawer.Draw(&dc, frame, id, 0);
            const std::vector<COLORREF> lines = {m_drawer.GetColor(CWallDrawer::colorDimension),
                                                 m_drawer.GetColor(CWallDrawer::colorForcePressure),
                                                 m_drawer.GetColor(CWallDrawer::colorConcreteLightOutline)};
            EXPECT_FALSE(dc.Boxes().empty()) << dpi << " dpi, " << id;
            for (const TTextBox& text : dc.Boxes())
                EXPECT_EQ(CountPixels(dc, text.inked, lines), 0) << dpi << " dpi, " << id << ": " << text.text;
        }
    }
}

TEST_F(FootingLoadLabelsTest, TheFootingBarsCalloutsStandInsideTheFootingInTheBarLabelsFont)
{
    // The toe's and the heel's load drawings at report size (600 dots per inch) and at screen
    // size (96): each writes its bars' "#5 @ 12 in" once, inside the footing's drawn thickness
    // and over no more than half of it (a legible 0.1 in on the screen's thin heel); on paper
    // no higher than the bar labels' font writes it, nor lower than 0.1 in, not in a few pixels.
    struct TCallout {
        int id;
        int engine;
    };
    for (const TDrawingSize& size : {TDrawingSize{kPrinterDpi, 3.25, 1.5}, TDrawingSize{96, 3.0, 1.75}}) {
        const int dpi = size.dpi;
        for (const TCallout& callout : {TCallout{94, 38}, TCallout{95, 38}, TCallout{99, 41}, TCallout{100, 41}}) {
            CTextBoxDC dc(size.Page(), dpi, true);
            m_drawer.Draw(&dc, size.Frame(), callout.id, 0);
            std::vector<TTextBox> written;
            std::copy_if(dc.Boxes().begin(), dc.Boxes().end(), std::back_inserter(written),
                         [](const TTextBox& text) { return text.text == "#5 @ 12 in"; });
            ASSERT_EQ(written.size(), 1u) << dpi << " dpi, " << callout.id;
            const CRect& box = written.front().box;
            const CGraphicsEngine& engine = m_drawer.GetEngine(callout.engine);
            const int top = engine.WorldToDevice(CRealPoint(0.0, Wall().m_FootingThickness)).y;
            const int bottom = engine.WorldToDevice(CRealPoint(0.0, 0.0)).y;
            EXPECT_GT(box.top, top) << dpi << " dpi, " << callout.id;
            EXPECT_LT(box.bottom, bottom) << dpi << " dpi, " << callout.id;
            EXPECT_LE(box.Height(), std::max((bottom - top) / 2, dpi / 10)) << dpi << " dpi, " << callout.id;
            if (dpi == kPrinterDpi) {
                const int labelHeight = CGraphicText("#", &dc, m_drawer.GetFont(CWallDrawer::fontAnnotation)).GetHeight();
                EXPECT_LE(box.Height(), labelHeight) << callout.id;
                EXPECT_GE(box.Height(), dpi / 10) << callout.id;
            }
        }
    }
}

TEST_F(FootingLoadLabelsTest, AHookedHeelBarsCalloutStandsInTheHeelsViewWhereAStraightOnesDoes)
{
    // Heel bars hooked down run from the heel's end to the toe's, where they turn down, out of
    // the heel's view. Their call-out stands where that of bars across the footing's width
    // does: in the heel's view, between the stem's face and the heel's end, inside the footing.
    struct TCallout {
        std::string what;
        CRect box;
        // The heel's footing between the stem's face and the heel's end, as the drawing fitted it.
        CRect heel;
    };
    const auto callouts = [&] {
        std::vector<TCallout> drawn;
        for (const TDrawingSize& size : {TDrawingSize{kPrinterDpi, 3.25, 1.5}, TDrawingSize{96, 3.0, 1.75}}) {
            for (const int id : {99, 100}) {
                CTextBoxDC dc(size.Page(), size.dpi, true);
                m_drawer.Draw(&dc, size.Frame(), id, 0);
                const auto text = std::find_if(dc.Boxes().begin(), dc.Boxes().end(),
                                               [](const TTextBox& each) { return each.text == "#5 @ 12 in"; });
                const CGraphicsEngine& engine = m_drawer.GetEngine(41);
                const CPoint face = engine.WorldToDevice(Wall().GetPoint(CRetWall::POINT_HEEL_FACE_TOP));
                const CPoint end = engine.WorldToDevice(Wall().GetPoint(CRetWall::POINT_HEEL_BOTTOM));
                drawn.push_back({std::to_string(size.dpi) + " dpi, " + std::to_string(id),
                                 text == dc.Boxes().end() ? CRect() : text->box, CRect(face, end)});
            }
        }
        return drawn;
    };
    const std::vector<TCallout> straight = callouts();
    Edit(Wall(), Wall().m_HeelBarEmbedment, HEEL_BARS_HOOK_DOWN);
    Project().Calculate();
    SetUpDrawer(m_drawer);
    const std::vector<TCallout> hooked = callouts();
    ASSERT_EQ(hooked.size(), straight.size());
    for (std::size_t i = 0; i < hooked.size(); ++i) {
        const TCallout& callout = hooked[i];
        EXPECT_TRUE(callout.box == straight[i].box) << callout.what;
        EXPECT_GT(callout.box.left, callout.heel.left) << callout.what;
        EXPECT_LE(callout.box.right, callout.heel.right) << callout.what;
        EXPECT_GT(callout.box.top, callout.heel.top) << callout.what;
        EXPECT_LT(callout.box.bottom, callout.heel.bottom) << callout.what;
    }
}


TEST_F(FootingLoadLabelsTest, TheToesAndHeelsCheckListsPrintedInTheReportsSmallerFramesStayInsideThem)
{
    // The lists measure about 5.3 x 9.0 in in the printing fonts; the report's page gives them
    // about 4.4 x 8.6 in beside the load drawings. Their lines split and, still too tall, they
    // are set smaller: no text leaves the frame (into the loads' frames or the page's foot).
    const TDrawingSize size{kPrinterDpi, 4.4, 8.5};
    for (const int id : {97, 102}) {
        CTextBoxDC dc(size.Page(), size.dpi);
        m_drawer.Draw(&dc, size.Frame(), id, 0);
        const std::vector<TTextBox>& texts = dc.Boxes();
        ASSERT_GT(texts.size(), 100U) << id;
        int bottom = size.Frame().top;
        for (const TTextBox& text : texts) {
            if (text.text.find_first_not_of(' ') == std::string::npos)
                continue;
            CRect inside;
            inside.IntersectRect(text.inked, size.Frame());
            EXPECT_TRUE(inside == text.inked) << id << ": " << text.text;
            bottom = std::max<int>(bottom, text.box.bottom);
        }
        // Set smaller no more than it must: the list still fills most of its frame.
        EXPECT_GT(bottom, size.Frame().top + size.Frame().Height() * 3 / 4) << id;
    }
}

TEST_F(FootingLoadLabelsTest, TheDesignDetailsLeadersAndDimensionLinesRunThroughNoLabel)
{
    // The detailed report's "Design Detail" (7.5 x 3 in: the section and the stem's elevation)
    // printed at 600 dots per inch and on a 96-dpi screen, its texts left unwritten: no pixel of a
    // leader or a dimension lies in a dimension's label or a bar's call-out. The footing bars'
    // rows stand level with the heel's short thickness dimension, the elevation's leaders come
    // from the right, and on screen the footing's S/T leader runs past the heel's length.
    for (const TDrawingSize& size : {TDrawingSize{kPrinterDpi, 7.5, 3.0}, TDrawingSize{96, 7.5, 3.0}}) {
        const int dpi = size.dpi;
        CTextBoxDC dc(size.Page(), dpi, true);
        m_drawer.Draw(&dc, size.Frame(), 27, 0);
        const COLORREF dimension = m_drawer.GetColor(CWallDrawer::colorDimension);
        const COLORREF callout = m_drawer.GetColor(CWallDrawer::colorBarLabel);
        const std::vector<COLORREF> lines = {dimension, m_drawer.GetColor(CWallDrawer::colorBarLabelLeader)};
        for (const std::string expected : {"14 ft", "13 ft", "12 in", "5 ft", "Heel Bars:", "Toe Bars:", "Footing S/T Bars:"}) {
            const auto found = std::count_if(dc.Boxes().begin(), dc.Boxes().end(),
                                             [&](const TTextBox& text) { return text.text.rfind(expected, 0) == 0; });
            EXPECT_EQ(found, 1) << dpi << " dpi: " << expected;
        }
        int labels = 0;
        for (const TTextBox& text : dc.Boxes()) {
            if (text.color != dimension && text.color != callout)
                continue;
            ++labels;
            EXPECT_EQ(CountPixels(dc, text.inked, lines), 0) << dpi << " dpi: " << text.text;
        }
        EXPECT_GT(labels, 10) << dpi << " dpi";
    }
}

TEST_F(FootingLoadLabelsTest, SevenLoadRowsOverTheHeelStayUnderTheHeadingAndInsideTheFrame)
{
    // A heel under a 3:1 slope (its soil in two rows), both surcharges and seismic load, its
    // bearing counted: seven rows over it, unfactored and under 1.2D + 0.5L + 1.6H + 1.0E. At
    // their usual 0.15 in they and the heading (0.11 in) take 1.16 in of the report's 1.5 in
    // frame, and the factored shear's arrow (0.35 in) and label hang under the footing: the rows
    // close up, and the footing is fitted lower. Every text inside the frame, under the heading,
    // apart and off the lines. On screen the footing is drawn a few pixels thin: the moment's
    // label stands under the bearing's row, and the bearing's label at the heel's end under the
    // thickness dimension, whose arrows and turned label hang under the footing; the bars'
    // call-out, too small to read there, is left out of the lines' check.
    Edit(LoadSet(), LoadSet().m_BackfillSlope, std::atan(1.0 / 3.0));
    Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(LoadSet(), LoadSet().m_LineStripType, LINE_STRIP_STRIP);
    Edit(LoadSet(), LoadSet().m_LineStripDepth, 0.0);
    Edit(LoadSet(), LoadSet().m_LineStripDistance, 12.0);
    Edit(LoadSet(), LoadSet().m_StripWidth, 36.0);
    Edit(LoadSet(), LoadSet().m_StripPressure, 300.0 / 144.0);
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
    Project().Calculate();
    m_drawer.SetPreferencesProviders(GetScreenGraphicsPreferences(), GetPrinterGraphicsPreferences());
    m_drawer.SetDrawingContext(&Inputs(), Results(), 0, 2, 0);
    ASSERT_EQ(m_drawer.GetSelectedStrengthResults()->name, "1.2D + 0.5L + 1.6H + 1.0E");
    for (const TDrawingSize& size : {TDrawingSize{kPrinterDpi, 3.25, 1.5}, TDrawingSize{96, 3.0, 1.75}}) {
        const bool screen = size.dpi < kPrinterDpi;
        const CRect frame = size.Frame();
        for (const int id : {99, 100}) {
            CTextBoxDC dc(size.Page(), size.dpi, true);
            m_drawer.Draw(&dc, frame, id, 0);
            const int heading = frame.top + CGraphicText("0", &dc, m_drawer.GetFont(CWallDrawer::fontAnnotation)).GetHeight();
            const std::vector<COLORREF> lines = {m_drawer.GetColor(CWallDrawer::colorConcreteOutline),
                                                 m_drawer.GetColor(CWallDrawer::colorRebarSide),
                                                 m_drawer.GetColor(CWallDrawer::colorDimension),
                                                 m_drawer.GetColor(CWallDrawer::colorForcePressure)};
            const std::vector<TTextBox>& texts = dc.Boxes();
            int rows = 0;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const std::string where = std::to_string(size.dpi) + " dpi, " + std::to_string(id) + ": " + texts[i].text;
                rows += texts[i].text.find(" (") != std::string::npos ? 1 : 0;
                CRect inside;
                inside.IntersectRect(texts[i].box, frame);
                EXPECT_TRUE(inside == texts[i].box) << where;
                EXPECT_GE(texts[i].box.top, heading) << where;
                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                    CRect both;
                    EXPECT_FALSE(both.IntersectRect(texts[i].inked, texts[j].inked)) << where << " and " << texts[j].text;
                }
                if (!(screen && texts[i].text == "#5 @ 12 in")) {
                    EXPECT_EQ(CountPixels(dc, texts[i].inked, lines), 0) << where;
                }
            }
            // The factored view writes its bearing as a row, beside the shear's arrow.
            EXPECT_EQ(rows, id == 99 ? 7 : 8) << size.dpi << " dpi, " << id;
        }
    }
}
