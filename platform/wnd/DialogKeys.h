#pragma once
// A dialog's keys, taken before the control with the focus sees them: Tab and Shift+Tab move
// the focus along the visible, enabled tab-stop controls in their order, wrapping; Enter clicks
// the focused push button, else the default button (BS_DEFPUSHBUTTON, else id 1); Esc sends
// IDCANCEL; Alt and a letter clicks the button whose text marks that letter with "&" (a label
// so marked passes the focus to the control after it). A control keeps the keys it asks for
// with WM_GETDLGCODE, and a window that eats a key in its own PreTranslateMessage keeps it from
// the dialog.

#include "platform/wnd/Messages.h"

// Gives the control the focus as the dialog's keys do: an edit's whole text is selected.
void FocusDialogControl(HWND control);
// The dialog's next (previous) visible, enabled tab-stop control after the one that holds
// `from` (from the start, or the end, when none does), wrapping; NULL when it has none.
HWND NextTabStop(HWND dialog, HWND from, bool previous);
// The letter a text marks with "&" for the keyboard, upper-cased ("&&" is an ampersand); 0
// for none.
char MnemonicOf(const CString& text);
// Acts on the key message when it is one of the dialog's keys and answers TRUE; FALSE leaves
// it to the window it is for.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
