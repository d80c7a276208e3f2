#pragma once
// The edit control: one line (automatic horizontal scroll, read-only) or several (Enter makes
// a new line; the text's lines end in "\r\n"). The text is the window's text. EN_CHANGE goes to
// the parent after each edit of the user and after SetWindowText on a single-line edit.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

struct TEditState : CControlState {
    int selStart = 0;
    int selEnd = 0;
    int leftMargin = 0;
    int rightMargin = 0;
    // The vertical scroll as the toolkit last reported it (a scroll bar's maximum, page and
    // position); maximum -1 until it reports.
    int scrollMaximum = -1;
    int scrollPage = 0;
    int scrollPosition = 0;
};

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // (0, -1) selects all; an end of -1 runs to the end; a start of -1 takes the selection away.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void SetMargins(UINT left, UINT right);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
};

// Selects in the edit as SetSel does, by handle (for windows whose object is not a CEdit).
void SetEditSelection(HWND edit, int start, int end);

// The user's edits, from a peer: the new text and selection, then EN_CHANGE.
void UserEditedText(HWND edit, const CString& text, int selStart, int selEnd);
// The user typed text over the selection (a character, or "" to delete it).
void UserReplaceSel(HWND edit, const CString& text);
// The user moved the caret or the selection.
void UserMovedSelection(HWND edit, int selStart, int selEnd);
// The toolkit's vertical scroll of the edit changed (the user scrolled, or the text or the
// size did): stored, then EN_VSCROLL to the parent of a read-only edit, whose view moves only
// as its reader scrolls.
void UserScrolledEdit(HWND edit, int maximum, int page, int position);
// Whether the edit's last line is in view as its toolkit last reported: the distance from the
// position to the maximum is negative or within a page. False before any report.
bool EditShowsLastLine(HWND edit);
