/*
 * Exercises property items whose value is text, from a single-line edit cell to number, paragraph
 * and static text rows. A test shows an item in a headless grid, draws it so that its cell and
 * button rectangles exist, and then sends mouse clicks at fixed coordinates. A click in a cell
 * opens an edit control that the test host records, and EndEdit either commits or drops the typed
 * text. The checks then look at the bound variable, the text shown and the number of change
 * notifications, which together show whether a commit counted as a change.
 */
#include "PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/IntPropertyItem2.h"
#include "framework/properties/ParagraphPropertyItem2.h"
#include "framework/properties/TextPropertyItem2.h"
#include "platform/ui/WindowStyles.h"

namespace {

// Styles the tests expect on the in-place editors beside the ES_ styles that depend on the kind of
// item and its read-only state.
constexpr DWORD kWindowStyles = WS_CHILD | WS_VISIBLE | WS_BORDER;

class EditPropertyItemTest : public HeadlessGridTest {
protected:
    // Draws the item in a 300-pixel row at y 100 with the split at 120, then clicks its cell.
    CHeadlessEditCtrl* OpenEditor(CPropertyItem2& item)
    {
        // Drawing comes first because the click is tested against the cell laid out here: with the
        // split at 120 the cell is (120, 100, 300, 116), and (130, 105) falls inside it.
        item.Draw(&m_dc, CRect(0, 100, 300, 116), 120);
        if (!item.OnLButtonDown(0, 130, 105))
            return nullptr;
        // The editor is reached through the focus, so this also relies on the click having moved
        // the focus into it.
        return Host().GetFocusedEdit();
    }
};

} // namespace

TEST_F(EditPropertyItemTest, EditorSitsOverTheCellMovedByTheScrollPosition)
{
    CEditPropertyItem2 item("Name");
    Show(item);
    // Item coordinates are page coordinates, while the editor is placed in the window. Scrolling
    // by 40 moves the cell from y 100..116 to y 60..76, but the click is still given at y 105.
    m_grid.m_scroll = CPoint(0, 40);
    CHeadlessEditCtrl* editor = OpenEditor(item);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetRect(), CRect(120, 60, 300, 76));
    EXPECT_EQ(editor->GetStyle(), ES_AUTOHSCROLL | kWindowStyles);
    EXPECT_EQ(editor->GetMargins(), CSize(0, 0));
    EXPECT_EQ(editor->GetFont(), m_grid.m_font);
    EXPECT_EQ(editor->GetWindowText(), "Sample text");
    EXPECT_TRUE(editor->IsWindowVisible());
}

TEST_F(EditPropertyItemTest, CommitStoresTheTextAndNotifiesOnlyAChange)
{
    CEditPropertyItem2 item("Name");
    Show(item);
    CString name = "Wall 1";
    item.BindValue(&name);

    // EndEdit(FALSE) drops the typed text: the bound string keeps its value and the focus leaves
    // the editor.
    OpenEditor(item)->SetWindowText("Wall 2");
    EXPECT_TRUE(item.EndEdit(FALSE, 0));
    EXPECT_EQ(name, "Wall 1");
    EXPECT_EQ(Host().GetFocus(), nullptr);

    // The cancelled text has to be typed again, as the editor reopens on the bound value. With
    // TRUE the text reaches the bound string and one notification goes out.
    OpenEditor(item)->SetWindowText("Wall 2");
    item.EndEdit(TRUE, 0);
    EXPECT_EQ(name, "Wall 2");
    EXPECT_EQ(item.GetValueText(), "Wall 2");
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);

    // Committing the text as it was shown is no change, so the count stays at 1.
    OpenEditor(item);
    item.EndEdit(TRUE, 0);
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);

    // Without a binding the item falls back to its own text.
    item.BindValue(nullptr);
    EXPECT_EQ(item.GetText(), "Wall 2");   // the own text was written too
}

TEST_F(EditPropertyItemTest, EditorIsMadeAgainOnlyWhenItsReadOnlyStyleChanges)
{
    CEditPropertyItem2 item("Name");
    Show(item);
    OpenEditor(item);
    item.EndEdit(FALSE, 0);
    // Ending an edit keeps the window for the next one, so the second opening leaves the created
    // count at 1.
    OpenEditor(item);
    EXPECT_EQ(Host().GetCreatedCount(), 1);
    item.EndEdit(FALSE, 0);

    // A different read-only state needs other window styles, so the next opening creates a second
    // editor instead of reusing the first.
    item.m_readOnly = 1;
    CHeadlessEditCtrl* editor = OpenEditor(item);
    EXPECT_EQ(Host().GetCreatedCount(), 2);
    EXPECT_EQ(editor->GetStyle(), ES_AUTOHSCROLL | ES_READONLY | kWindowStyles);
}

TEST_F(EditPropertyItemTest, MouseOverTheCellShowsTheTextCursor)
{
    CEditPropertyItem2 item("Name");
    Show(item);
    item.Draw(&m_dc, CRect(0, 100, 300, 116), 120);
    // x 50 lies left of the split at 120, on the label, so the move is not handled. x 200 is in
    // the cell, and the single I-beam counted below comes from that move.
    EXPECT_FALSE(item.OnMouseMove(0, 50, 105));
    EXPECT_TRUE(item.OnMouseMove(0, 200, 105));
    EXPECT_EQ(m_grid.m_iBeamCount, 1);
    // A press on the label creates no editor window either.
    EXPECT_FALSE(item.OnLButtonDown(0, 50, 105));
    EXPECT_EQ(Host().GetCreatedCount(), 0);
}

TEST_F(EditPropertyItemTest, DoubleShowsTwoDecimalsAndChecksTheTypedNumberWhileEditing)
{
    CDoublePropertyItem2 item("Depth");
    Show(item);
    double depth = 3.14159;
    item.BindValue(&depth);
    EXPECT_EQ(item.GetValueText(), "3.14");
    EXPECT_EQ(item.GetValueString(), "3.14");
    // For this kind GetIntValue gives 0; it does not truncate 3.14159 to 3.
    EXPECT_EQ(item.GetIntValue(), 0);

    CHeadlessEditCtrl* editor = OpenEditor(item);
    EXPECT_EQ(editor->GetWindowText(), "3.14");
    // A selection of 0 to -1 is the edit control's way of selecting the whole text, so typing
    // replaces the old number.
    EXPECT_EQ(editor->GetSel(), CSize(0, -1));
    editor->SetWindowText("8.5");
    // While the editor is open the number is read from the typed text, before anything is
    // committed. After the cancel it comes from the bound variable again.
    EXPECT_DOUBLE_EQ(item.GetDoubleValue(), 8.5);
    item.EndEdit(FALSE, 0);
    EXPECT_DOUBLE_EQ(item.GetDoubleValue(), 3.14159);
}

TEST_F(EditPropertyItemTest, DoubleCommitOfTheShownTextKeepsTheExactNumber)
{
    CDoublePropertyItem2 item("Depth");
    Show(item);
    double depth = 3.14159;
    item.BindValue(&depth);

    OpenEditor(item);
    // The editor holds the rounded "3.14". Writing that back would cost the digits after it, so an
    // untouched text must leave 3.14159 as it is; the next check therefore compares exactly.
    item.EndEdit(TRUE, 0);
    EXPECT_EQ(depth, 3.14159);
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 0u);

    // Text without a leading number reads as 0. That differs from 3.14159, so it is stored and
    // notified like any other number.
    OpenEditor(item)->SetWindowText("abc");
    item.EndEdit(TRUE, 0);
    EXPECT_DOUBLE_EQ(depth, 0.0);
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 1u);

    item.BindValue(nullptr);
    EXPECT_DOUBLE_EQ(item.GetValue(), 0.0);
    // Storing a text does not change the number.
    item.SetValueText("9.75");
    EXPECT_DOUBLE_EQ(item.GetValue(), 0.0);
}

TEST_F(EditPropertyItemTest, NumberItemsNotifyExactlyWhenTheNumberChanges)
{
    CDoublePropertyItem2 depth("Depth");
    CIntPropertyItem2 count("Count");
    Show(depth);
    Show(count);
    // Types texts that differ from the usual display of the same numbers: 2 is shown as "2.00" and
    // 4 as "4", while "2" and "04" are typed.
    auto commitTwoAndFour = [&] {
        OpenEditor(depth)->SetWindowText("2");
        depth.EndEdit(TRUE, 0);
        OpenEditor(count)->SetWindowText("04");
        count.EndEdit(TRUE, 0);
    };
    depth.SetValue(2.0);
    count.SetValue(4);

    // Another text for the same number.
    commitTwoAndFour();
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 0u);

    // The text committed before, after a command changed the number.
    depth.SetValue(5.0);
    // The same two texts are now real changes, 5 to 2 and 7 to 4. Comparing with the text
    // committed last time would miss them; comparing numbers gives one notification from each
    // item.
    count.SetValue(7);
    commitTwoAndFour();
    EXPECT_EQ(depth.GetValue(), 2.0);
    EXPECT_EQ(count.GetValue(), 4);
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 2u);
}

TEST_F(EditPropertyItemTest, IntParsesLeadingDigits)
{
    CIntPropertyItem2 item("Count");
    Show(item);
    item.SetValue(4);
    EXPECT_EQ(item.GetValueText(), "4");
    // GetIntValue stays 0 here even though the item holds 4; GetDoubleValue is the one that
    // reports the number.
    EXPECT_EQ(item.GetIntValue(), 0);
    CHeadlessEditCtrl* editor = OpenEditor(item);
    // Parsing stops at the first character that is not a digit, so "12abc" gives 12 both during
    // the edit and after the commit.
    editor->SetWindowText("12abc");
    EXPECT_DOUBLE_EQ(item.GetDoubleValue(), 12.0);
    item.EndEdit(TRUE, 0);
    EXPECT_EQ(item.GetValue(), 12);
    EXPECT_DOUBLE_EQ(item.GetDoubleValue(), 12.0);
}

TEST_F(EditPropertyItemTest, ParagraphMeasuresItsLabelAndItsLines)
{
    CParagraphPropertyItem2 item("Notes");
    Show(item);
    EXPECT_EQ(item.GetEditStyle(), ES_MULTILINE | ES_AUTOVSCROLL);
    // One label row of 16 pixels plus a box of five 16-pixel lines, the default line count, makes
    // 96; with three lines it is 64.
    EXPECT_EQ(item.Measure(&m_dc, 300, 120), 16 + 5 * 16);
    item.m_lineCount = 3;
    EXPECT_EQ(item.Measure(&m_dc, 300, 120), 16 + 3 * 16);
}

TEST_F(EditPropertyItemTest, ParagraphButtonOpensTheTextDialog)
{
    CParagraphPropertyItem2 item("Notes");
    Show(item);
    CString notes = "First";
    item.BindValue(&notes);
    item.Draw(&m_dc, CRect(0, 0, 300, 96), 120);
    // The button rectangle is set by Draw, so it is read after drawing.
    const CRect button = item.GetButtonRect();

    Host().m_textEntryDialog.AnswerCancel();
    // The button opens a dialog instead of an in-place editor, hence FALSE whether the dialog is
    // cancelled or accepted.
    EXPECT_FALSE(item.OnLButtonDown(0, button.left + 1, button.top + 1));
    EXPECT_EQ(notes, "First");

    Host().m_textEntryDialog.AnswerOk("First\r\nSecond");
    EXPECT_FALSE(item.OnLButtonDown(0, button.left + 1, button.top + 1));
    EXPECT_EQ(notes, "First\r\nSecond");
    // Both openings start from "First" because the cancelled one stored nothing; for the same
    // reason just one notification is logged.
    EXPECT_EQ(Host().m_textEntryDialog.Requests(), (std::vector<CString>{"First", "First"}));
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&item, HINT_ITEM_VALUE_CHANGED, 0}}));
    EXPECT_EQ(m_grid.m_invalidated.back(), item.GetValueRect());

    // A click in the box edits in place, over several lines.
    ASSERT_TRUE(item.OnLButtonDown(0, 50, 50));
    // There is no ES_AUTOHSCROLL here, so long lines wrap in the box. The box starts 16 pixels in
    // and below the 16-pixel label line.
    EXPECT_EQ(Host().GetFocusedEdit()->GetStyle(), ES_MULTILINE | ES_AUTOVSCROLL | kWindowStyles);
    EXPECT_EQ(Host().GetFocusedEdit()->GetRect(), CRect(16, 16, 300, 96));
}

TEST_F(EditPropertyItemTest, TextLineWrapsOverTheWholeRow)
{
    CTextPropertyItem2 item;
    Show(item);
    item.m_text = "aaaa bbbb cccc";
    item.m_textColor = RGB(0, 0, 200);
    // At 8 pixels a character, 80 pixels hold 10 characters. "aaaa bbbb" takes 9 and "cccc" moves
    // to a second line, giving 2 x 16 = 32. The split at 500 lies outside the row and has no
    // effect on this kind.
    EXPECT_EQ(item.Measure(&m_dc, 80, 500), 32);
    // The text is fixed from the value side: SetValueText leaves m_text alone.
    item.SetValueText("ignored");
    EXPECT_EQ(item.GetValueText(), "aaaa bbbb cccc");
    item.Draw(&m_dc, CRect(10, 20, 90, 52), 500);
    const std::vector<TDrawCall> texts = m_dc.DrawnTexts();
    ASSERT_EQ(texts.size(), 1u);
    const TDrawCall& text = texts[0];
    EXPECT_EQ(text.rect, CRect(10, 20, 90, 52));
    EXPECT_EQ(text.format, DT_WORDBREAK | DT_NOPREFIX);
    EXPECT_EQ(text.textColor, RGB(0, 0, 200));
    EXPECT_EQ(text.bkMode, TRANSPARENT);
    EXPECT_EQ(text.font, m_grid.m_font);
}
