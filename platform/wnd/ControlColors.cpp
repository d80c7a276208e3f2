/*
 * Finds out what a control is to be painted with. QueryControlColors classifies the control with
 * ControlColorKind, prepares a device with its font and the default colours, sends the parent the
 * matching colour message and reads the device back afterwards. The device is thus the shared
 * state: whatever the parent sets on it becomes the answer, and what it leaves alone keeps its
 * default.
 */
#include "platform/wnd/ControlColors.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/Controls.h"
#include "platform/wnd/WindowClass.h"
#include "platform/wnd/Wnd.h"

HBRUSH DefaultControlColors(CDC* dc, UINT ctlColor)
{
    const int background = ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_LISTBOX ? COLOR_WINDOW : COLOR_3DFACE;
    if (dc != nullptr) {
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        dc->SetBkColor(GetSysColor(background));
    }
    return GetSysColorBrush(background);
}

int ControlColorKind(HWND control)
{
    const TWindowRecord* record = WindowSystem().Find(control);
    if (record == nullptr)
        return -1;
    if (IsWindowOfClass(control, WC_STATIC))
        return CTLCOLOR_STATIC;
    if (IsWindowOfClass(control, WC_BUTTON)) {
        const DWORD kind = ButtonKind(control);
        return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON ? CTLCOLOR_BTN : CTLCOLOR_STATIC;
    }
    // A disabled edit is classed with the read-only ones, so by default it stands on the button
    // face and not on the window colour.
    if (IsWindowOfClass(control, WC_EDIT))
        return (record->style & (ES_READONLY | WS_DISABLED)) ? CTLCOLOR_STATIC : CTLCOLOR_EDIT;
    if (IsWindowOfClass(control, WC_LISTBOX))
        return CTLCOLOR_LISTBOX;
    return record->windowClass != nullptr ? record->windowClass->controlColorKind : -1;
}

TControlColors QueryControlColors(HWND control)
{
    TControlColors colors;
    const TWindowRecord* record = WindowSystem().Find(control);
    const int kind = ControlColorKind(control);
    if (record == nullptr || kind < 0)
        return colors;
    // The device lives until this function returns; the parent gets a bare pointer to it and must
    // not keep it.
    const std::unique_ptr<CDC> dc = record->peer->GetDC();
    dc->SelectObject(ControlFontOf(*record));
    // The defaults go on before the parent is asked, so a parent that changes just the text colour
    // still leaves a valid background.
    HBRUSH brush = DefaultControlColors(dc.get(), static_cast<UINT>(kind));
    if (record->parent != WindowSystem().DesktopHandle()) {
        // The message number is the base plus the kind: CTLCOLOR_EDIT is 1, so an edit sends
        // 0x0132 + 1 = 0x0133, WM_CTLCOLOREDIT.
        const auto answer = reinterpret_cast<HBRUSH>(::SendMessage(record->parent, WM_CTLCOLORMSGBOX + static_cast<UINT>(kind),
                                                                   reinterpret_cast<WPARAM>(dc.get()), reinterpret_cast<LPARAM>(control)));
        // Without a brush the parent's answer does not count: the default text and background
        // colours are set again over what it may have put on the device.
        brush = answer != nullptr ? answer : DefaultControlColors(dc.get(), static_cast<UINT>(kind));
    }
    colors.text = dc->GetTextColor();
    colors.bkMode = dc->GetBkMode();
    colors.background = dc->GetBkColor();
    if (brush->GetStyle() != BS_NULL)
        colors.brush = brush->GetColor();
    colors.font = dc->GetCurrentFont();
    return colors;
}
