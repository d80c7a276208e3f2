#pragma once
// Buttons (push, default push, check box, automatic check box, group box) and static texts.
// BN_CLICKED goes to the parent when the user clicks a button or presses Space on it, never
// on the program's SetCheck; STN_CLICKED when the user clicks a static of the SS_NOTIFY style.

#include "platform/wnd/Controls.h"
#include "platform/wnd/Wnd.h"

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

struct TButtonState : CControlState {
    int check = BST_UNCHECKED;
};

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
};

class CStatic : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

// A button's check by handle (for windows whose object is not a CButton): BST_UNCHECKED for
// any other window.
int ButtonCheck(HWND button);
void SetButtonCheck(HWND button, int check);
// Checks an automatic radio button and unchecks the other automatic radio buttons of its
// parent (one group a parent).
void CheckRadioOfGroup(HWND button);
// The user clicked the button: an automatic check box toggles, an automatic radio button is
// checked and its group's others are not, then BN_CLICKED.
void UserClickedButton(HWND button);
// A static's part of a mouse message: under SS_NOTIFY a left press holds the mouse for the
// static, and its release over the static is a click (STN_CLICKED to the parent). A window of
// the program's own that stands for a static hands its mouse messages here too.
void StaticClickInput(HWND window, UINT message, LPARAM lParam);
// The button's kind (BS_PUSHBUTTON ... BS_GROUPBOX) from its style.
DWORD ButtonKind(HWND button);
