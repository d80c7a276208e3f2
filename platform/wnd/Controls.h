#pragma once
// What the native controls share. A control keeps its state with its window, so that any
// object the program reaches it through sees the same items; its peer shows that state and
// is told when it changed. The user's changes come back through the control's user calls,
// which notify the parent as the platform does: WM_COMMAND with the control's id and the
// code, or WM_NOTIFY, each reflected to the control first.

#include "platform/wnd/WindowSystem.h"

inline constexpr char WC_EDIT[] = "Edit";
inline constexpr char WC_BUTTON[] = "Button";
inline constexpr char WC_STATIC[] = "Static";
inline constexpr char WC_LISTBOX[] = "ListBox";
inline constexpr char WC_COMBOBOX[] = "ComboBox";
inline constexpr char PROGRESS_CLASS[] = "msctls_progress32";
inline constexpr char WC_TREEVIEW[] = "SysTreeView32";
inline constexpr char TOOLTIPS_CLASS[] = "tooltips_class32";
inline constexpr char TRACKBAR_CLASS[] = "msctls_trackbar32";
inline constexpr char UPDOWN_CLASS[] = "msctls_updown32";
inline constexpr char WC_TABCONTROL[] = "SysTabControl32";
inline constexpr char ANIMATE_CLASS[] = "SysAnimate32";
inline constexpr char WC_LISTVIEW[] = "SysListView32";

// What changed in a control's state, for its peer (bits).
inline constexpr UINT CONTROL_ITEMS = 0x1;  // items added, removed or renamed; images
inline constexpr UINT CONTROL_SELECTION = 0x2;
inline constexpr UINT CONTROL_VALUES = 0x4;  // checks, positions, colours, expansion, tips

// The window's control state of that kind, made on first use; NULL for a dead window or one
// that keeps another kind.
template <class TState>
TState* ControlStateOf(HWND window)
{
    TWindowRecord* record = WindowSystem().Find(window);
    if (record == nullptr)
        return nullptr;
    if (record->control == nullptr)
        record->control = std::make_unique<TState>();
    return dynamic_cast<TState*>(record->control.get());
}

// The control's font: the one set, else the platform's dialog font ("MS Shell Dlg", -11).
const CFont& ControlFontOf(const TWindowRecord& record);
// Tells the control's peer what changed.
void ShowControlChange(HWND control, UINT changes);
bool IsWindowOfClass(HWND window, const char* className);
// WM_COMMAND from the control to its parent.
void NotifyParent(HWND control, UINT code);
// WM_NOTIFY from the control to its parent, the header's sender filled in; the parent's answer.
LRESULT NotifyParent(HWND control, NMHDR& header);
// Registers the controls' window classes (done by the window system).
void RegisterControlClasses();
// The default processing of an input message of a control: its notifications of it (a tree's
// clicks and keys, a notifying static's clicks), then the toolkit's work.
void ControlInput(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// The layer's part of a control's default processing of a message, after the generic one.
void ControlDefault(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
// A control's default answer to WM_GETDLGCODE for the key message (NULL for none): edits, lists
// and trees want characters and arrows, a multi-line edit of the want-return style wants Enter
// too, buttons and statics say what they are; 0 for a window that is no control.
UINT ControlDialogCode(HWND control, const MSG* msg);
