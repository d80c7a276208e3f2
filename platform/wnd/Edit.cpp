/*
 * Keeps an edit's selection, margins and scroll position in its TEditState and its text in the
 * window record, and carries changes both ways. SetSel and SetMargins store what the program asks
 * for and then pass it on with ShowControlChange. The User functions store what the user did, and
 * those for edits and scrolling may notify the parent. Without an edit state the selection calls
 * do nothing or report zeros.
 */
#include "platform/wnd/Edit.h"

#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <utility>

namespace {

void StoreSelection(HWND edit, int start, int end)
{
    TEditState* state = ControlStateOf<TEditState>(edit);
    const TWindowRecord* record = WindowSystem().Find(edit);
    if (state == nullptr)
        return;
    // The ends may come in either order and lie beyond the text: (7, 3) in a text of 5 characters
    // is stored as 3 to 5.
    const int length = record->text.GetLength();
    state->selStart = std::clamp(std::min(start, end), 0, length);
    state->selEnd = std::clamp(std::max(start, end), 0, length);
}

} // namespace

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_EDIT, "", style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL)
{
    SetEditSelection(m_hWnd, start, end);
}

void SetEditSelection(HWND edit, int start, int end)
{
    const TEditState* state = IsWindowOfClass(edit, WC_EDIT) ? ControlStateOf<TEditState>(edit) : nullptr;
    if (state == nullptr)
        return;
    // Tested before the end, so (-1, -1) collapses the selection to its end instead of running to
    // the end of the text.
    if (start == -1)
        start = end = state->selEnd;
    else if (end == -1)
        end = WindowSystem().Find(edit)->text.GetLength();
    StoreSelection(edit, start, end);
    ShowControlChange(edit, CONTROL_SELECTION);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    // The words go through short so that 0xFFFF arrives as -1, which SetEditSelection treats
    // specially; unsigned it would be 65535.
    SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
}

void CEdit::GetSel(int& start, int& end) const
{
    const TEditState* state = ControlStateOf<TEditState>(m_hWnd);
    start = state != nullptr ? state->selStart : 0;
    end = state != nullptr ? state->selEnd : 0;
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
}

void CEdit::SetMargins(UINT left, UINT right)
{
    if (TEditState* state = ControlStateOf<TEditState>(m_hWnd)) {
        state->leftMargin = static_cast<int>(left);
        state->rightMargin = static_cast<int>(right);
        ShowControlChange(m_hWnd, CONTROL_VALUES);
    }
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    return readOnly ? ModifyStyle(0, ES_READONLY) : ModifyStyle(ES_READONLY, 0);
}

void UserEditedText(HWND edit, const CString& text, int selStart, int selEnd)
{
    TWindowRecord* record = WindowSystem().Find(edit);
    if (record == nullptr)
        return;
    // The text goes in first, because StoreSelection clamps to the length of the stored text; the
    // parent is told last, when both are current.
    record->text = text;
    StoreSelection(edit, selStart, selEnd);
    NotifyParent(edit, EN_CHANGE);
}

void UserReplaceSel(HWND edit, const CString& text)
{
    TWindowRecord* record = WindowSystem().Find(edit);
    const TEditState* state = ControlStateOf<TEditState>(edit);
    if (record == nullptr || state == nullptr || (record->style & ES_READONLY))
        return;
    const CString& old = record->text;
    // Text and caret are worked out before anything changes: typing "X" over positions 1 to 3 of
    // "hello" gives "hXlo" with the caret at 2.
    const CString edited = old.Left(state->selStart) + text + old.Mid(state->selEnd);
    const int caret = state->selStart + text.GetLength();
    record->peer->SetText(edited);
    UserEditedText(edit, edited, caret, caret);
}

void UserMovedSelection(HWND edit, int selStart, int selEnd)
{
    StoreSelection(edit, selStart, selEnd);
}

void UserScrolledEdit(HWND edit, int maximum, int page, int position)
{
    TEditState* state = ControlStateOf<TEditState>(edit);
    if (state == nullptr)
        return;
    state->scrollMaximum = maximum;
    state->scrollPage = page;
    state->scrollPosition = position;
    const TWindowRecord* record = WindowSystem().Find(edit);
    if (record != nullptr && (record->style & ES_READONLY))
        NotifyParent(edit, EN_VSCROLL);
}

bool EditShowsLastLine(HWND edit)
{
    const TEditState* state = ControlStateOf<TEditState>(edit);
    if (state == nullptr || state->scrollMaximum < 0)
        return false;
    const int distance = state->scrollMaximum - state->scrollPosition;
    // With maximum 100 and page 20, position 80 leaves a distance of 20 and counts as the end,
    // while 79 leaves 21 and does not.
    return distance < 0 || state->scrollPage >= distance;
}
