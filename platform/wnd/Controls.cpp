/*
 * Holds what the native controls have in common: telling a control by its class name, registering
 * those classes, sending notifications to the parent, and the default processing that depends on
 * the kind of control. CWnd::DefWindowProc calls in here, through ControlInput for keys and mouse,
 * ControlDefault after it has stored a new text or font, and ControlDialogCode for dialog keys.
 * Functions take a handle and look its record up afresh, because a notification can run program
 * code that destroys the window.
 */
#include "platform/wnd/Controls.h"

#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ComboBox.h"
#include "platform/wnd/Edit.h"
#include "platform/wnd/TreeCtrl.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/Wnd.h"

const CFont& ControlFontOf(const TWindowRecord& record)
{
    // Built on the first call and kept for the run, so the returned reference stays good. A
    // negative height asks for the character height without internal leading: 8 points at 96 dpi
    // are 8 * 96 / 72, about 11 pixels.
    static const CFont dialogFont = [] {
        LOGFONT logFont;
        logFont.lfHeight = -11;
        logFont.lfWeight = FW_NORMAL;
        logFont.SetFaceName("MS Shell Dlg");
        return CFont(logFont);
    }();
    return record.font ? *record.font : dialogFont;
}

void ShowControlChange(HWND control, UINT changes)
{
    if (const TWindowRecord* record = WindowSystem().Find(control))
        record->peer->ShowControlChange(changes);
}

bool IsWindowOfClass(HWND window, const char* className)
{
    const TWindowRecord* record = WindowSystem().Find(window);
    // Class names compare without regard to case, as on the platform, so "EDIT" matches "Edit".
    return record != nullptr && record->windowClass->name.CompareNoCase(className) == 0;
}

void NotifyParent(HWND control, UINT code)
{
    const TWindowRecord* record = WindowSystem().Find(control);
    // The id goes into the low word and the code into the high word: id 5 with EN_CHANGE (0x0300)
    // makes 0x03000005. A control that sits directly on the desktop has nobody to tell.
    if (record != nullptr && record->parent != WindowSystem().DesktopHandle())
        ::SendMessage(record->parent, WM_COMMAND, MAKEWPARAM(static_cast<int>(record->id), static_cast<int>(code)),
                      reinterpret_cast<LPARAM>(control));
}

LRESULT NotifyParent(HWND control, NMHDR& header)
{
    const TWindowRecord* record = WindowSystem().Find(control);
    if (record == nullptr || record->parent == WindowSystem().DesktopHandle())
        return 0;
    // Only the sender's fields are filled in here; the caller sets the code, and any larger
    // structure the header begins, before the call.
    header.hwndFrom = control;
    header.idFrom = record->id;
    return ::SendMessage(record->parent, WM_NOTIFY, record->id, reinterpret_cast<LPARAM>(&header));
}

void RegisterControlClasses()
{
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    // The classes have no background brush, so the default WM_ERASEBKGND paints nothing for a
    // control and answers FALSE.
    RegisterWindowClass({WC_EDIT, CS_DBLCLKS, LoadCursor(nullptr, IDC_IBEAM), std::nullopt});
    for (const char* name : {WC_BUTTON, WC_LISTBOX, WC_COMBOBOX, WC_TREEVIEW, TRACKBAR_CLASS, UPDOWN_CLASS, WC_TABCONTROL, WC_LISTVIEW})
        RegisterWindowClass({name, CS_DBLCLKS, arrow, std::nullopt});
    // These go without CS_DBLCLKS, the class style by which a window asks for double-click
    // messages.
    for (const char* name : {WC_STATIC, PROGRESS_CLASS, TOOLTIPS_CLASS, ANIMATE_CLASS})
        RegisterWindowClass({name, 0, arrow, std::nullopt});
}

namespace {

bool IsControl(const TWindowRecord& record)
{
    for (const char* name : {WC_EDIT, WC_BUTTON, WC_STATIC, WC_LISTBOX, WC_COMBOBOX, PROGRESS_CLASS, WC_TREEVIEW, TOOLTIPS_CLASS, TRACKBAR_CLASS,
                             UPDOWN_CLASS, WC_TABCONTROL, ANIMATE_CLASS, WC_LISTVIEW}) {
        if (record.windowClass->name.CompareNoCase(name) == 0)
            return true;
    }
    return false;
}

} // namespace

void ControlInput(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Notifications go out before the peer does its work. They can end in a handler that destroys
    // the control, which is why the record is looked up only after them.
    if (IsWindowOfClass(control, WC_TREEVIEW))
        TreeInputNotifications(control, message, wParam);
    if (IsWindowOfClass(control, WC_STATIC))
        StaticClickInput(control, message, lParam);
    if (const TWindowRecord* record = WindowSystem().Find(control))
        record->peer->DefaultInput(message, wParam, lParam);
}

void ControlDefault(HWND control, UINT message, WPARAM, LPARAM)
{
    const TWindowRecord* record = WindowSystem().Find(control);
    if (record == nullptr || !IsControl(*record))
        return;
    switch (message) {
    case WM_SETTEXT:
        // For a control that is no edit the state is null, and a new text needs nothing more here.
        if (TEditState* state = IsWindowOfClass(control, WC_EDIT) ? ControlStateOf<TEditState>(control) : nullptr) {
            // The old selection could reach past the end of the new text, so it collapses to the
            // start before the peer is told.
            state->selStart = state->selEnd = 0;
            record->peer->ShowControlChange(CONTROL_SELECTION);
            // The platform's rule: a single-line edit tells its parent, a multi-line one does not.
            if (!(record->style & ES_MULTILINE))
                NotifyParent(control, EN_CHANGE);
        }
        return;
    case WM_NCCREATE:
    case WM_SETFONT:
        // A combo box has its field fitted first, so the peer is placed after that adjustment.
        // Both creation and a font change come through here.
        if (IsWindowOfClass(control, WC_COMBOBOX))
            FitComboBoxField(control);
        record->peer->Place();
        return;
    default: return;
    }
}

UINT ControlDialogCode(HWND control, const MSG* msg)
{
    const TWindowRecord* record = WindowSystem().Find(control);
    if (record == nullptr)
        return 0;
    if (IsWindowOfClass(control, WC_EDIT)) {
        // Enter arrives twice, as a key press and then as the character '\r', and both must get
        // the same answer. With no message at hand Enter is not claimed.
        const bool enter = msg != nullptr && ((msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) ||
                                              (msg->message == WM_CHAR && msg->wParam == '\r'));
        const bool keepsEnter = (record->style & ES_MULTILINE) && (record->style & ES_WANTRETURN) && enter;
        // DLGC_WANTALLKEYS keeps the dialog from taking this key for its default button; it is
        // added for Enter alone, so Tab and Esc still work as dialog keys in a multi-line edit.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (keepsEnter ? DLGC_WANTALLKEYS : 0);
    }
    if (IsWindowOfClass(control, WC_BUTTON)) {
        switch (record->style & BS_TYPEMASK) {
        case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_GROUPBOX: return DLGC_STATIC;
        // Check boxes and radio buttons end here: buttons, but not ones that can become the
        // default button.
        default: return DLGC_BUTTON;
        }
    }
    if (IsWindowOfClass(control, WC_STATIC))
        return DLGC_STATIC;
    if (IsWindowOfClass(control, WC_LISTBOX) || IsWindowOfClass(control, WC_COMBOBOX) || IsWindowOfClass(control, WC_TREEVIEW))
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    // These move by the arrow keys but take no typed characters, so a letter stays free to act as
    // a mnemonic.
    for (const char* name : {TRACKBAR_CLASS, UPDOWN_CLASS, WC_TABCONTROL, WC_LISTVIEW})
        if (IsWindowOfClass(control, name))
            return DLGC_WANTARROWS;
    return 0;
}
