/*
 * Checks report items by drawing them on devices that record calls instead of painting, then
 * comparing the recorded rectangles, texts and flags with sizes worked out by hand. Sizes are
 * given in inches and turn into device units through the resolution handed to the recording
 * device. Tests that depend on text widths first create a recording screen, which stays alive
 * while the items measure. A fake drawing target and small property and string sources supply the
 * content, so each test sets up its own data and shares no state with the others.
 */
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/properties/TextPropertyItem2.h"
#include "framework/report/LabeledValuesReportItem.h"
#include "framework/report/NotesReportItem.h"
#include "framework/report/PropertyReportItem.h"
#include "framework/report/RemoteDrawReportItem.h"
#include "framework/report/SimpleTextReportItem.h"
#include "framework/util/StringProvider.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A target that measures (or declines to) and records what it is asked to draw.
class CFakeDrawingTarget : public CRemoteDrawReportItemTarget {
public:
    // Keeps the rectangle and parameter exactly as passed, in call order, so a test can tell which
    // state belonged to which draw.
    void DrawItem(int itemId, CDC*, CRect rect, INT_PTR param) override { drawn.push_back({itemId, rect, param}); }
    // Returning false leaves both outputs untouched, which makes the item fall back on the size
    // given to its constructor.
    bool MeasureItem(int itemId, double* width, double* height, INT_PTR) override
    {
        if (!measures)
            return false;
        *width = 2.0;
        *height = 1.0;
        return true;
    }

    struct TDraw {
        int itemId;
        CRect rect;
        INT_PTR param;
    };
    // Set to false before the item is measured to exercise the fallback size.
    bool measures = true;
    std::vector<TDraw> drawn;
};

// A labelled value line of a property page.
class CValueItem : public CTextPropertyItem2 {
public:
    // Writes the label and text members directly, so a test needs no editing step to obtain a
    // filled property line.
    CValueItem(const char* label, const char* value)
    {
        m_label = label;
        m_text = value;
    }
};

class CNotes : public CStringProvider {
public:
    // At 30 characters the text is long enough to wrap at 1 in and short enough for one line at 4
    // in.
    CString GetString() const override { return "Backfill placed in 8 in lifts."; }
};

} // namespace

TEST(RemoteDrawReportItem, KeepsItsMeasuredSizeCentredUnlessItFills)
{
    struct TCase {
        CRect rect;
        bool fill;
        CRect drawn;
    };
    // The target measures 2 x 1 in, 192 x 96 units at 96 dpi. In the first case (384 - 192) / 2
    // leaves 96 units on either side; in the third, 196 units of height leave 50 above and below,
    // giving 70 to 166. A 96-unit rectangle is narrower than the drawing, so the width is cut to
    // it.
    const TCase cases[] = {
        {{0, 0, 384, 96}, false, {96, 0, 288, 96}},
        {{0, 0, 96, 96}, false, {0, 0, 96, 96}},
        {{10, 20, 394, 216}, false, {106, 70, 298, 166}},
        {{0, 0, 384, 96}, true, {0, 0, 384, 96}},
    };
    CRecordingDC dc(8, 96);
    for (const TCase& c : cases) {
        CFakeDrawingTarget target;
        // The 3 x 3 in default differs from the measured 2 x 1 in on purpose: a draw that used the
        // default would miss the expected rectangles.
        CRemoteDrawReportItem item(&target, 93, 3.0, 3.0, 7);
        item.m_fill = c.fill ? TRUE : FALSE;
        item.DrawContent(&dc, c.rect, 0);
        ASSERT_EQ(target.drawn.size(), 1u);
        EXPECT_TRUE(target.drawn[0].rect == c.drawn)
            << target.drawn[0].rect.left << ", " << target.drawn[0].rect.top << ", " << target.drawn[0].rect.right << ", "
            << target.drawn[0].rect.bottom;
        EXPECT_EQ(target.drawn[0].itemId, 93);
        EXPECT_EQ(target.drawn[0].param, 7);
    }

    CFakeDrawingTarget declining;
    declining.measures = false;
    CRemoteDrawReportItem item(&declining, 40, 3.0, 1.5, 0);
    // The target refuses to measure, so the constructor's 3.0 x 1.5 in come back.
    EXPECT_EQ(item.MeasureContent(0).width, 3.0);
    EXPECT_EQ(item.MeasureContent(0).height, 1.5);

    // No target: the default size, nothing drawn, the callback still told.
    CRemoteDrawReportItem orphan(nullptr, 18, 1.0, 0.5, 0);
    int calls = 0;
    orphan.m_beforeDraw = [&calls](INT_PTR) { ++calls; };
    orphan.DrawContent(&dc, CRect(0, 0, 96, 96), 0);
    EXPECT_EQ(orphan.MeasureContent(0).height, 0.5);
    EXPECT_EQ(calls, 1);
}

// The callback records how many draws the target has seen so far. A count of 0 and then 1 proves
// that it runs ahead of the draw it belongs to, not after it.
TEST(RemoteDrawReportItem, TheCallbackRunsBeforeEveryDrawWithTheParamOfThatMoment)
{
    CFakeDrawingTarget target;
    int record = 0;
    CRemoteDrawReportItem item(&target, 19, 1.0, 1.0, 3);
    std::vector<std::pair<INT_PTR, std::size_t>> seen;
    item.m_beforeDraw = [&](INT_PTR param) { seen.emplace_back(param, target.drawn.size()); };
    CRecordingDC dc(8, 96);
    item.DrawContent(&dc, CRect(0, 0, 96, 96), 0);
    // The parameter is wide enough to carry a pointer, here the address of a local. The next
    // callback and the next draw must both see it, so neither may use a value remembered from
    // construction.
    item.SetParam(reinterpret_cast<INT_PTR>(&record));
    item.DrawContent(&dc, CRect(0, 0, 96, 96), 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(INT_PTR{3}, std::size_t{0})) << "before the first draw";
    EXPECT_EQ(seen[1], std::make_pair(reinterpret_cast<INT_PTR>(&record), std::size_t{1}));
    EXPECT_EQ(target.drawn[1].param, reinterpret_cast<INT_PTR>(&record));
}

TEST(LabeledValuesReportItem, PairsFillRowsUnderAnOptionalHeader)
{
    CLogFont text;
    text.SetHeight(0.12);
    CLabeledValuesReportItem plain({{"Friction", "0.45"}, {"Bearing", "3000 psf"}, {"Weight", "120 pcf"}}, &text,
                                   nullptr, false);
    EXPECT_EQ(plain.GetRowCount(), 3);
    EXPECT_EQ(plain.GetHeaderRowCount(), 0);
    EXPECT_EQ(plain.GetText(3, 2), "120 pcf");
    // No width was set, so the column has the table's default of 0.75 in.
    EXPECT_EQ(plain.GetColumn(1).width, 0.75);
    EXPECT_NEAR(plain.GetRowHeight(1), 0.12, 1e-12) << "the text font's height";
    EXPECT_EQ(plain.GetSlot(1, 1)->format->GetBorderSides(), CCellFormat::BORDER_NONE);
    EXPECT_FALSE(plain.GetSlot(1, 1)->format->IsFilled());

    CLabeledValuesReportItem shaded({{"Friction", "0.45"}}, nullptr, nullptr, true);
    shaded.SetHeaderText("Soil");
    // Replacing the pairs after the header was set must keep the header: the rows are rebuilt,
    // while the header row and its text stay.
    shaded.SetValues({{"Friction", "0.45"}, {"Cohesion", "0"}});
    EXPECT_EQ(shaded.GetHeaderRowCount(), 1);
    EXPECT_EQ(shaded.GetHeaderText(1, 1), "Soil");
    // The single header cell covers both the label and the value column.
    EXPECT_EQ(shaded.GetHeaderSlot(1, 1)->columnSpan, 2);
    EXPECT_TRUE(shaded.GetSlot(2, 1)->format->IsFilled());
    EXPECT_EQ(shaded.GetSlot(2, 1)->format->GetFillColor(), RGB(225, 230, 255));
    // Shading belongs to the label column; the value beside it keeps an unfilled format.
    EXPECT_FALSE(shaded.GetSlot(2, 2)->format->IsFilled());

    // Shading one table leaves the next one's labels unfilled.
    const CLabeledValuesReportItem later({{"Height", "6 ft"}}, nullptr, nullptr, false);
    EXPECT_FALSE(later.GetSlot(1, 1)->format->IsFilled());
    shaded.SetValues({});
    EXPECT_EQ(shaded.GetRowCount(), 0);
}

// Groups are flattened: a visible group contributes its visible items as rows and no row for its
// own title. That leaves the code and the friction lines out of everything added to the page.
TEST(PropertyReportItem, ListsTheVisibleItemsAGroupDeep)
{
    CValueItem code("Design code for concrete", "ACI");
    // Its text is longer than the other values, so counting this hidden item would also upset the
    // column widths checked below.
    CValueItem hidden("Hidden value", "a value much longer than the others");
    hidden.m_hidden = 1;
    CPropertyItemGroup2 soil("Soil group title");
    CValueItem friction("Friction", "0.45");
    soil.AddItem(&friction);
    soil.AddItem(&hidden);
    CPropertyItemGroup2 hiddenGroup("Hidden group");
    hiddenGroup.m_hidden = 1;
    // The item itself is visible; its hidden group alone must keep it out of the table.
    CValueItem underHidden("Visible under hidden", "x");
    hiddenGroup.AddItem(&underHidden);
    CPropertyItemGroup2 allHidden("All hidden");
    allHidden.AddItem(&hidden);
    CPropertyCollection page;
    // The same hidden item sits in two groups and on the page itself. The items are locals added
    // by address, so they must outlive the table's use of the page.
    for (CPropertyItem2* item : std::initializer_list<CPropertyItem2*>{&code, &soil, &hiddenGroup, &allHidden, &hidden})
        page.AddItem(item);

    CPropertyReportItem table;
    table.SetPropertyProvider(&page);
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(table.GetText(1, 1), "Design code for concrete");
    EXPECT_EQ(table.GetText(2, 1), "Friction");
    EXPECT_EQ(table.GetText(2, 2), "0.45");
    EXPECT_EQ(table.GetHeaderRowCount(), 1);
    EXPECT_EQ(table.GetHeaderText(1, 1), "");
    // Longest label 24 characters, longest value 4: 6.0 in to 1.0 in.
    EXPECT_DOUBLE_EQ(table.GetColumn(1).width, 6.0);
    EXPECT_DOUBLE_EQ(table.GetColumn(2).width, 1.0);

    // The page as it is now, the same table again.
    table.Rebuild();
    EXPECT_EQ(table.GetRowCount(), 2);
    // Hiding an item does not reach the table by itself; the row goes when Rebuild reads the page
    // again.
    code.m_hidden = 1;
    table.Rebuild();
    EXPECT_EQ(table.GetRowCount(), 1);

    // No values: the default columns; nothing visible: no rows and no header.
    CValueItem noValue("Label", "");
    // With an empty value the longest value has 0 characters, so there is no ratio of label to
    // value to size the columns by.
    CPropertyCollection empty;
    empty.AddItem(&noValue);
    table.SetPropertyProvider(&empty);
    EXPECT_EQ(table.GetColumn(1).width, 0.75);
    EXPECT_EQ(table.GetColumn(2).width, 0.75);
    noValue.m_hidden = 1;
    table.Rebuild();
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetHeaderRowCount(), 0);
    table.SetPropertyProvider(nullptr);
    EXPECT_EQ(table.GetRowCount(), 0);
}

TEST(PropertyReportItem, WrapsATextWiderThanItsColumnAtItsBlanks)
{
    // 8-pixel characters at 96 dpi: the value column (1 in) holds 12 characters, the label
    // column 12 x 38 / 27 = 16.9.
    CRecordingScreen screen;
    CValueItem basis("Use basic criteria from common project", "Yes");
    CValueItem standard("Code", "IBC Retaining Wall Standard");
    CPropertyCollection page;
    page.AddItem(&basis);
    page.AddItem(&standard);
    CPropertyReportItem table;
    table.SetPropertyProvider(&page);
    ASSERT_EQ(table.GetRowCount(), 2);
    // "Use basic criteria" would need 18 characters and "criteria from common" 20, both above
    // 16.9, so each breaks before its last word.
    EXPECT_EQ(table.GetText(1, 1), "Use basic\ncriteria from\ncommon project");
    EXPECT_EQ(table.GetText(1, 2), "Yes");
    EXPECT_EQ(table.GetText(2, 1), "Code");
    // "IBC Retaining" is 13 characters against the 12 that fit, as is "Wall Standard", so each
    // word ends up on a line of its own.
    EXPECT_EQ(table.GetText(2, 2), "IBC\nRetaining\nWall\nStandard");
    const double line = CTextCellFormat(0).GetTextHeight();
    // The cell with more lines sets the row's height: three label lines against one here, four
    // value lines against one in the next row.
    EXPECT_DOUBLE_EQ(table.GetRowHeight(1), 3 * line);
    EXPECT_DOUBLE_EQ(table.GetRowHeight(2), 4 * line);

    // Given 1.5 in, the columns keep room for their widest words ("criteria", "Retaining") and
    // the texts wrap again, a word a line where the label column leaves no more.
    table.SetContentWidth(1.5);
    EXPECT_DOUBLE_EQ(table.GetColumn(1).width + table.GetColumn(2).width, 1.5);
    EXPECT_EQ(table.GetText(1, 1), "Use\nbasic\ncriteria\nfrom\ncommon\nproject");
    EXPECT_EQ(table.GetText(2, 2), "IBC\nRetaining\nWall\nStandard");
    EXPECT_DOUBLE_EQ(table.GetRowHeight(1), 6 * line);
    // Room enough: both columns grow by the same, as a drawn table stretches them, and no text wraps.
    table.SetContentWidth(6.0);
    EXPECT_DOUBLE_EQ(table.GetColumn(1).width + table.GetColumn(2).width, 6.0);
    // Equal growth keeps the difference the columns had before, 38/27 in less 1 in. The 3.59 in to
    // spare give about 1.80 in to each, or 3.20 and 2.80 in, enough for 38 and 27 characters at 12
    // to the inch.
    EXPECT_NEAR(table.GetColumn(1).width - table.GetColumn(2).width, 38.0 / 27.0 - 1.0, 1e-9);
    EXPECT_EQ(table.GetText(1, 1), "Use basic criteria from common project");
    EXPECT_EQ(table.GetText(2, 2), "IBC Retaining Wall Standard");
    EXPECT_DOUBLE_EQ(table.GetRowHeight(2), line);
}

TEST(NotesReportItem, TheBlankColumnWithoutBulletsWritesNothing)
{
    CNotesReportItem notes;
    // Set before the notes, because SetNotes builds the rows with the bullet setting in force at
    // that time.
    notes.SetBullets(false);
    CStringArray lines;
    lines.Add("1.2D + 1.6H");
    notes.SetNotes(lines);
    CRecordingDC printer(48, 600, true);
    notes.Draw(&printer, CRect(0, 0, 1200, 600), 0);
    std::vector<std::string> written;
    for (const TDrawCall& call : printer.Calls()) {
        // Calls with DT_CALCRECT only measure a text. They are recorded as DrawText too and must
        // be left out to see what is really written.
        if (call.op == EDrawOp::DrawText && (call.format & DT_CALCRECT) == 0)
            written.push_back(call.text.str());
    }
    EXPECT_EQ(written, std::vector<std::string>({"Notes", "1.2D + 1.6H"}));
}

TEST(SimpleTextReportItem, MeasuredOnTheScreenDrawnAtTheSameWidth)
{
    CRecordingScreen screen;
    CSimpleTextReportItem text(false);
    CNotes notes;
    text.SetTextFrom(&notes);
    EXPECT_EQ(text.GetText(), "Backfill placed in 8 in lifts.");
    EXPECT_EQ(text.GetFont().GetHeightInches(), 9.0 / 72.0);
    // 30 characters at 8 pixels: one line at 4 in (48 characters), three at 1 in (12); a line
    // of 9 points is 12 pixels at 96 dpi.
    const int lineHeight = 12;
    const TSizeInches wide = text.MeasureContent(0);
    EXPECT_EQ(wide.width, 4.0);
    EXPECT_NEAR(wide.height, lineHeight / 96.0, 1e-12);
    // At 12 characters a line the text breaks into "Backfill", "placed in 8" and "in lifts.".
    text.SetContentWidth(1.0);
    EXPECT_NEAR(text.MeasureContent(0).height, 3 * lineHeight / 96.0, 1e-12);
    EXPECT_TRUE(text.NeedsRemeasure());

    // On a printer the lines are drawn from the top-left corner at 1 in, wrapping as there,
    // not clipped to the measured height.
    CRecordingDC printer(48, 600, true);
    text.DrawContent(&printer, CRect(100, 200, 5000, 210), 0);
    // One call in all means the text was neither measured again on the printer nor split into
    // lines beforehand; DrawText does the wrapping.
    ASSERT_EQ(printer.Calls().size(), 1u);
    const TDrawCall& call = printer.Calls()[0];
    // 1 in at 600 dpi is 600 units, so the right edge is 700 although the rectangle offers 5000.
    // At 48 units a character that still holds 12 characters, as on the screen.
    EXPECT_TRUE(call.rect == CRect(100, 200, 700, 210)) << call.rect.right;
    EXPECT_EQ(call.format & (DT_WORDBREAK | DT_EDITCONTROL | DT_NOCLIP), DT_WORDBREAK | DT_EDITCONTROL | DT_NOCLIP);
}
