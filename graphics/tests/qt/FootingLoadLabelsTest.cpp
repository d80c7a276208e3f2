// The footing's drawings with real fonts: the heel's load drawings as the detailed report prints
// them (3.25 x 1.5 in on a 600-dpi page), whose load texts stand before the stem's face, and the
// bearing drawings printed and on screen; every text stays inside its drawing's frame, and the
// resultant's place is dimensioned along the footing's base.

#include "graphics/wall/WallDrawer.h"

#include "framework/drawing/ZvtDrawingManager.h"
#include "graphics/tests/wall/DefaultProjectDrawingTest.h"
#include "graphics/wall/WallDrawingItems.h"
#include "platform/gdi/DeviceUnits.h"
#include "model/wall/RetWall.h"
#include "platform/qt/ImageDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kPrinterDpi = 600;

struct TTextBox {
    std::string text;
    CRect box;
    // The box without the text's leading blanks.
    CRect inked;
    // Tenths of a degree.
    int escapement = 0;
};

// A printer's page (or a screen, under 600 dots per inch) as an image that keeps the box of every
// text written on it.
class CTextBoxDC : public CImageDC {
public:
    CTextBoxDC(CSize size, int pixelsPerInch) : CImageDC(size, pixelsPerInch), m_printing(pixelsPerInch >= kPrinterDpi) {}

    BOOL IsPrinting() const override { return m_printing ? TRUE : FALSE; }

    BOOL TextOut(int x, int y, const CString& text) override
    {
        if (text.IsEmpty())
            return CImageDC::TextOut(x, y, text);
        const CRect box(CPoint(x, y), GetTextExtent(text));
        CRect inked = box;
        const std::string written(text);
        const std::size_t blanks = std::min(written.find_first_not_of(' '), written.size());
        inked.left += GetTextExtent(CString(written.substr(0, blanks).c_str())).cx;
        m_boxes.push_back({written, box, inked, static_cast<int>(GetCurrentFont().GetLogFontRecord().lfEscapement)});
        return CImageDC::TextOut(x, y, text);
    }

    const std::vector<TTextBox>& Boxes() const { return m_boxes; }

private:
    bool m_printing;
    std::vector<TTextBox> m_boxes;
};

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

TEST_F(FootingLoadLabelsTest, TheHeelsTextsStayBetweenTheDrawingsEdges)
{
    // The frame sits an inch into a larger page, so that a text beyond either edge is seen.
    const CRect frame(kPrinterDpi, kPrinterDpi, kPrinterDpi + 3.25 * kPrinterDpi, kPrinterDpi + 1.5 * kPrinterDpi);
    for (const int id : {99, 100}) {
        CTextBoxDC dc(CSize(frame.right + kPrinterDpi, frame.bottom + kPrinterDpi), kPrinterDpi);
        m_drawer.Draw(&dc, frame, id, 0);
        int loadTexts = 0;
        for (const TTextBox& text : dc.Boxes()) {
            loadTexts += text.text.find(" psf (") != std::string::npos ? 1 : 0;
            EXPECT_GE(text.box.left, frame.left) << id << ": " << text.text;
            EXPECT_LE(text.box.right, frame.right) << id << ": " << text.text;
        }
        EXPECT_EQ(loadTexts, 2) << id << ": the concrete's and the soil's weight";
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
            double inches[4] = {};
            double fractions[4] = {};
            for (int i = 0; i < 4; ++i)
                (part.edges[i].inches ? inches[i] : fractions[i]) = part.edges[i].value;
            const CRect frame = CZvtDrawingManager::CalcSubRect(&page, &dc, inches[0], inches[1], inches[2],
                                                               inches[3], fractions[0], fractions[1], fractions[2],
                                                               fractions[3]);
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
    // their report size on a 600-dpi page: the note inside the frame, apart from the other texts,
    // and no pixel of the dimensions' colour within its inked part (the cut-away's break line,
    // in that colour too, may run by its leading blank).
    struct TSize {
        int dpi;
        double width;
        double height;
    };
    for (const TSize& size : {TSize{96, 3.0, 1.75}, TSize{kPrinterDpi, 3.25, 1.5}}) {
        const int dpi = size.dpi;
        const CRect frame(dpi, dpi, dpi + TruncToDeviceUnits(size.width * dpi), dpi + TruncToDeviceUnits(size.height * dpi));
        for (const int id : {99, 100}) {
            CTextBoxDC dc(CSize(frame.right + dpi, frame.bottom + dpi), dpi);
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
                int crossings = 0;
                for (int y = note.inked.top; y < note.inked.bottom; ++y)
                    for (int x = note.inked.left; x < note.inked.right; ++x)
                        crossings += dc.GetPixel(x, y) == dimension ? 1 : 0;
                EXPECT_EQ(crossings, 0) << dpi << " dpi, " << id;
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
    struct TSize {
        int dpi;
        double width;
        double height;
    };
    const CRealPoint toe = Wall().GetPoint(CRetWall::POINT_TOE_BOTTOM);
    for (const TSize& size : {TSize{kPrinterDpi, 2.5, 1.5}, TSize{96, 2.5, 2.0}}) {
        const int dpi = size.dpi;
        const CRect frame(dpi, dpi, dpi + TruncToDeviceUnits(size.width * dpi), dpi + TruncToDeviceUnits(size.height * dpi));
        CTextBoxDC dc(CSize(frame.right + dpi, frame.bottom + dpi), dpi);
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
        int crossings = 0;
        for (int y = label->box.top; y < label->box.bottom; ++y)
            for (int x = label->box.left; x < label->box.right; ++x)
                crossings += dc.GetPixel(x, y) == wall || dc.GetPixel(x, y) == force ? 1 : 0;
        EXPECT_EQ(crossings, 0) << dpi << " dpi";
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
