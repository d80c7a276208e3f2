// The geometry each kind draws, computed by hand from the recording device's metrics: 8 pixels
// a character, text rows 16 pixels high, 96 pixels per inch.

#include "PropertyTestSupport.h"

#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/FilePathPropertyItem2.h"
#include "framework/properties/FontPropertyItem2.h"
#include "framework/properties/ParagraphPropertyItem2.h"
#include "platform/gdi/SysColors.h"

namespace {

// Format of the one-line labels and values. Path cells add DT_PATH_ELLIPSIS to it, and wrapped
// texts do not use it.
constexpr UINT kOneLine = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Draws items onto the recording device and compares the recorded calls. The helpers filter the
// calls by kind, so an index such as Texts().at(1) counts within that kind: in a value row, text 0
// is the label and text 1 the value.
class ItemDrawingTest : public HeadlessGridTest {
protected:
    std::vector<TDrawCall> Calls(EDrawOp op) const { return m_dc.CallsOf(op); }
    std::vector<TDrawCall> Texts() const { return m_dc.DrawnTexts(); }

    // The expected text is added to the rectangle and format messages so that a failure tells
    // which of several drawn texts was misplaced.
    static void ExpectText(const TDrawCall& call, const char* text, const CRect& rect, UINT format)
    {
        EXPECT_EQ(call.text, text);
        EXPECT_EQ(call.rect, rect) << text;
        EXPECT_EQ(call.format, format) << text;
    }
    // Checks a cell or box drawn as one Rectangle call, where the pen gives the frame and the
    // brush the fill.
    static void ExpectFramed(const TDrawCall& call, const CRect& rect, const CPen& pen, COLORREF fill)
    {
        EXPECT_EQ(call.rect, rect);
        EXPECT_EQ(call.pen, pen);
        EXPECT_EQ(call.brush.GetColor(), fill);
    }
};

} // namespace

TEST_F(ItemDrawingTest, ValueRowPutsTheLabelLeftOfTheSplitAndTheValueInAFramedCell)
{
    CEditPropertyItem2 item("Depth");
    Show(item);
    EXPECT_EQ(item.Measure(&m_dc, 300, 120), 16);
    // A split outside the row, here 301 or -1 for a width of 300, leaves no place for a label and
    // a value, so the row takes no height.
    EXPECT_EQ(item.Measure(&m_dc, 300, 301), 0);
    EXPECT_EQ(item.Measure(&m_dc, 300, -1), 0);
    // Drops what measuring may have recorded, so that the counts below belong to Draw.
    m_dc.Clear();

    // Measure takes the split relative to the row, Draw takes it as an x on the device: 120 in a
    // row that starts at 10 becomes 130.
    item.Draw(&m_dc, CRect(10, 20, 310, 36), 130);
    const std::vector<TDrawCall> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    ExpectText(texts[0], "Depth", CRect(10, 20, 130, 36), kOneLine);
    EXPECT_EQ(texts[0].font, m_grid.m_font);
    EXPECT_EQ(texts[0].bkMode, TRANSPARENT);
    // The value text keeps 2 pixels from both sides of the cell: 130 + 2 = 132 and 310 - 2 = 308.
    ExpectText(texts[1], "Sample text", CRect(132, 20, 308, 36), kOneLine);
    ASSERT_EQ(Calls(EDrawOp::Rectangle).size(), 1u);
    ExpectFramed(Calls(EDrawOp::Rectangle)[0], CRect(130, 20, 310, 36), CPen(PS_SOLID, 1, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(item.GetValueRect(), CRect(130, 20, 310, 36));
    // The device's state is put back.
    EXPECT_EQ(m_dc.GetCurrentFont(), CFont());
    EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);

    m_dc.Clear();
    item.m_readOnly = 1;
    item.Draw(&m_dc, CRect(10, 20, 310, 36), 130);
    // A read-only item is told apart by its grey fill instead of white.
    EXPECT_EQ(Calls(EDrawOp::Rectangle)[0].brush.GetColor(), RGB(240, 240, 240));

    m_dc.Clear();
    // Here the splits 5 and 311 lie on either side of the row's 10..310. Draw then records no call
    // at all, which agrees with the zero height from Measure.
    item.Draw(&m_dc, CRect(10, 20, 310, 36), 5);
    item.Draw(&m_dc, CRect(10, 20, 310, 36), 311);
    EXPECT_TRUE(m_dc.Calls().empty());
}

TEST_F(ItemDrawingTest, CheckBoxIsASquareWithACrossAndTheLabelBesideIt)
{
    CCheckboxPropertyItem2 item("Has Key");
    Show(item);
    // A check box has no value cell, so a split far outside the row does not reduce its height.
    EXPECT_EQ(item.Measure(&m_dc, 300, 999), 16);
    m_dc.Clear();

    item.Draw(&m_dc, CRect(10, 20, 310, 36), 130);
    // The box is the row height less one pixel above and below, 16 - 2 = 14 square. The label
    // follows 3 pixels after it, at 24 + 3 = 27.
    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(10, 21, 24, 35), CPen(PS_SOLID, 1, RGB(150, 150, 150)), RGB(255, 255, 255));
    EXPECT_TRUE(Calls(EDrawOp::Line).empty());
    ExpectText(Texts().at(0), "Has Key", CRect(27, 20, 310, 36), kOneLine);

    m_dc.Clear();
    item.SetChecked(true);
    item.m_selected = 1;
    item.m_readOnly = 1;
    item.Draw(&m_dc, CRect(10, 20, 310, 36), 130);
    // Selection changes the frame to black, read-only changes the fill to grey; both states are
    // set at once and show up independently.
    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(10, 21, 24, 35), CPen(PS_INSIDEFRAME, 1, kBlack), RGB(220, 220, 220));
    // The box deflated by 3 is (13, 24, 21, 32).
    const std::vector<TDrawCall> lines = Calls(EDrawOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The first stroke starts one pixel outside the deflated box, at (12, 23), while the second
    // runs exactly from its top right to its bottom left corner.
    EXPECT_EQ(lines[0].points, (std::vector<CPoint>{CPoint(12, 23), CPoint(21, 32)}));
    EXPECT_EQ(lines[1].points, (std::vector<CPoint>{CPoint(21, 24), CPoint(13, 32)}));
    EXPECT_EQ(lines[0].pen, CPen(PS_SOLID, 2, kBlack));
}

TEST_F(ItemDrawingTest, DropListButtonIsARowHighSquareWithAnArrow)
{
    CDropListPropertyItem2 item("Key Position");
    Show(item);
    item.AddString("Heel End");
    item.AddString("Toe End");
    item.SetCurSel(1);
    item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);

    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(120, 0, 300, 16), CPen(PS_SOLID, 1, RGB(200, 200, 200)), RGB(255, 255, 255));
    // The button is as wide as the row is high, at the right end of the cell: 300 - 16 = 284.
    EXPECT_EQ(item.GetButtonRect(), CRect(284, 0, 300, 16));
    const TDrawCall frame = Calls(EDrawOp::Draw3dRect).at(0);
    EXPECT_EQ(frame.rect, CRect(284, 0, 300, 16));
    EXPECT_EQ(frame.color, RGB(200, 200, 200));
    EXPECT_EQ(frame.color2, RGB(200, 200, 200));
    const TDrawCall face = Calls(EDrawOp::FillSolidRect).at(0);
    // The face lies one pixel inside the frame on all four sides, so the frame stays visible.
    EXPECT_EQ(face.rect, CRect(285, 1, 299, 15));
    EXPECT_EQ(face.color, GetSysColor(COLOR_3DFACE));
    const TDrawCall arrow = Calls(EDrawOp::Polygon).at(0);
    // The arrow is 8 wide and 4 high. Its tip at x 292 is the middle of 284..300, and y 6 to 10 is
    // centred on 8.
    EXPECT_EQ(arrow.points, (std::vector<CPoint>{CPoint(288, 6), CPoint(296, 6), CPoint(292, 10)}));
    EXPECT_EQ(arrow.pen, CPen(PS_SOLID, 1, RGB(128, 128, 128)));
    EXPECT_EQ(arrow.brush.GetColor(), RGB(128, 128, 128));
    // The value text stops 2 pixels before the button, at 284 - 2 = 282, instead of at the cell's
    // edge.
    ExpectText(Texts().at(1), "Toe End", CRect(122, 0, 282, 16), kOneLine);
    EXPECT_EQ(item.GetItemHeight(), 16);

    m_dc.Clear();
    item.m_selected = 1;
    item.m_readOnly = 1;
    item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);
    // Selected and read-only together give a black frame around a grey cell, as the two states
    // affect different parts.
    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(120, 0, 300, 16), CPen(PS_SOLID, 1, kBlack), RGB(240, 240, 240));
}

TEST_F(ItemDrawingTest, EllipsisButtonHasThreeDotsAndTheCellTextStopsBeforeIt)
{
    CFilePathPropertyItem2 item("Logo");
    Show(item);
    item.SetPath("C:\\Images\\logo.bmp");
    item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);

    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(120, 0, 300, 16), CPen(PS_SOLID, 1, RGB(200, 200, 200)), RGB(255, 255, 255));
    // 1.2 x 16 = 19 pixels wide; its centre is (290, 8).
    EXPECT_EQ(item.GetButtonRect(), CRect(281, 0, 300, 16));
    const TDrawCall frame = Calls(EDrawOp::Draw3dRect).at(0);
    // The raised edge is drawn one pixel inside the button rectangle, light at the top left and
    // dark at the bottom right, and the face lies one pixel further in.
    EXPECT_EQ(frame.rect, CRect(282, 1, 299, 15));
    EXPECT_EQ(frame.color, GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(frame.color2, GetSysColor(COLOR_3DDKSHADOW));
    const std::vector<TDrawCall> fills = Calls(EDrawOp::FillSolidRect);
    // One fill for the face and three for the dots. The face comes first, as it would otherwise
    // cover them.
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].rect, CRect(283, 2, 298, 14));
    EXPECT_EQ(fills[0].color, GetSysColor(COLOR_3DFACE));
    // Dots of 2 x 2 pixels, 4 apart, with the middle one around the centre: x 289..291 about 290
    // and y 7..9 about 8.
    const CRect dots[] = {CRect(285, 7, 287, 9), CRect(289, 7, 291, 9), CRect(293, 7, 295, 9)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fills[static_cast<size_t>(i) + 1].rect, dots[i]);
        EXPECT_EQ(fills[static_cast<size_t>(i) + 1].color, kBlack);
    }
    // The text ends 2 pixels before the button, at 281 - 2 = 279. DT_PATH_ELLIPSIS shortens a long
    // path in its middle, which keeps the file name readable.
    ExpectText(Texts().at(1), "C:\\Images\\logo.bmp", CRect(122, 0, 279, 16), kOneLine | DT_PATH_ELLIPSIS);
    // The popup hangs directly below the cell and has the cell's width.
    EXPECT_EQ(item.GetPopupRect(), CRect(120, 16, 300, 16 + 192));

    m_dc.Clear();
    CFontPropertyItem2 font("Title Font");
    Show(font);
    font.m_selected = 1;
    font.Draw(&m_dc, CRect(0, 0, 300, 16), 120);
    EXPECT_EQ(Calls(EDrawOp::Rectangle).at(0).pen, CPen(PS_SOLID, 1, kBlack));
    // The font's description uses the plain one-line format, as the path ellipsis belongs to file
    // paths. The default height of 0.17 inch is 12.24 points, shown as 12.
    ExpectText(Texts().at(1), "Arial, 12 pt", CRect(122, 0, 279, 16), kOneLine);
}

TEST_F(ItemDrawingTest, ColourFillsItsCell)
{
    CColorPropertyItem2 item("Line Colour");
    Show(item);
    item.SetColor(RGB(10, 20, 30));
    item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);
    // The cell's brush carries the value itself. No value text is drawn over it, which is why the
    // label is the one text recorded.
    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(120, 0, 300, 16), CPen(PS_SOLID, 1, RGB(200, 200, 200)), RGB(10, 20, 30));
    ASSERT_EQ(Texts().size(), 1u);
    ExpectText(Texts()[0], "Line Colour", CRect(0, 0, 120, 16), kOneLine);
    EXPECT_EQ(item.GetLabel(), "");
}

TEST_F(ItemDrawingTest, ParagraphPutsItsBoxBelowTheLabelLine)
{
    CParagraphPropertyItem2 item("Notes");
    Show(item);
    item.SetText("Some notes");
    item.Draw(&m_dc, CRect(0, 0, 300, 96), 120);
    const std::vector<TDrawCall> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    // The label may use the full row width, since the value is below it and not beside it; the
    // split at 120 plays no part.
    ExpectText(texts[0], "Notes", CRect(0, 0, 300, 16), kOneLine);
    // The box (16, 16, 300, 96) less 2 pixels on each side. The text wraps here instead of ending
    // in an ellipsis.
    ExpectText(texts[1], "Some notes", CRect(18, 18, 298, 94), DT_WORDBREAK | DT_NOPREFIX);
    // The button sits at the right end of the label line, above the box, with the same 19-pixel
    // width as on a one-line row.
    EXPECT_EQ(item.GetButtonRect(), CRect(281, 0, 300, 16));
    EXPECT_EQ(Calls(EDrawOp::Draw3dRect).at(0).rect, CRect(282, 1, 299, 15));
    ExpectFramed(Calls(EDrawOp::Rectangle).at(0), CRect(16, 16, 300, 96), CPen(PS_SOLID, 1, RGB(200, 200, 200)), RGB(255, 255, 255));
}
