#pragma once
// What the window layer asks of a toolkit. Every window gets a native peer that follows the
// layer's calls; the layer keeps the window's state (tree, rectangles, styles, update
// region) itself, and a peer only shows it. Input goes the other way, through the input
// router. A backend never deletes a CWnd.

#include "platform/gdi/Bitmap.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"
#include "platform/wnd/Cursor.h"

#include <functional>
#include <memory>
#include <optional>

class CDC;
class CRgn;
struct TColorDialogRequest;
struct TPrintDialogRequest;
struct TPrinterSettings;
struct TFileDialogRequest;
struct TFolderDialogRequest;
struct _TREEITEM;
using HTREEITEM = _TREEITEM*;

class CWindowPeer {
public:
    virtual ~CWindowPeer() = default;
    // The window's rectangle (in its parent's client coordinates, screen for a top-level
    // window) or its styles changed, or its place among its siblings.
    virtual void Place() = 0;
    virtual void Show(bool visible) = 0;
    virtual void Enable(bool enabled) = 0;
    virtual void SetText(const CString& text) = 0;
    // Part of the client area (client coordinates) needs painting.
    virtual void Invalidate(const CRect& rect, bool erase) = 0;
    // The device to paint the client area with, between BeginPaint and EndPaint.
    virtual CDC* BeginPaint(const CRect& paintRect) = 0;
    virtual void EndPaint() = 0;
    // A device for drawing on the client area outside painting (and for measuring).
    virtual std::unique_ptr<CDC> GetDC() = 0;
    // A scroll bar's range (0 to total), page and position (bar SB_HORZ 0 or SB_VERT 1).
    virtual void SetScrollInfo(int bar, int total, int page, int position) = 0;
    // The toolkit's own work on an input message whose default processing a control's class
    // let run (keys, characters, mouse buttons and moves, a click on its scroll bar); nothing
    // for a plain window.
    virtual void DefaultInput(UINT, WPARAM, LPARAM) {}
    // The window's picture as the toolkit renders it (client area, 32-bit ARGB); empty when
    // the toolkit draws nothing.
    virtual CBitmap RenderPixels() const { return {}; }
    // The user drags the window from where the mouse is, as the platform allows.
    virtual void StartSystemMove() {}
    // A control's state changed (the CONTROL_ bits of Controls.h).
    virtual void ShowControlChange(UINT) {}
    // A top-level window's region (window coordinates; NULL for the whole rectangle) or its
    // opacity (0-255) changed.
    virtual void SetRegion(const CRgn*) {}
    virtual void SetOpacity(BYTE) {}
    // The entry a list shows at its top; 0 for other windows.
    virtual int TopIndex() const { return 0; }
    // A list scrolls the entry to its top as far as it can.
    virtual void ScrollToTop(int) {}
    // A menu bar's peer opens the popup of its item at that position, as the user's key would;
    // false for a peer that shows no menu bar of its own.
    virtual bool OpenMenu(int) { return false; }
    // The tree item at a point of the client area and TVHT_ flags telling where on it; NULL
    // for other windows.
    virtual HTREEITEM TreeItemAt(CPoint, UINT* flags) const
    {
        *flags = 0x0001;
        return nullptr;
    }
};

class CWindowBackend {
public:
    virtual ~CWindowBackend() = default;
    virtual std::unique_ptr<CWindowPeer> CreatePeer(HWND window) = 0;
    // Milliseconds of a steady clock.
    virtual ULONGLONG GetTickCount() = 0;
    // A message was posted or a timer was set: the backend makes the layer's loop run soon.
    virtual void Wake() = 0;
    // A nested loop has nothing to do: wait until input, a posted message or a due timer
    // may have arrived. Answers false when nothing ever can (the loop then gives up).
    virtual bool WaitForWork() = 0;
    virtual void SetFocus(HWND window) = 0;
    virtual void SetCapture(HWND window) = 0;
    virtual void SetCursor(HCURSOR cursor) = 0;
    // The clipboard's text was closed with this text (Windows-1252).
    virtual void SetClipboardText(const CString& text) = 0;
    virtual void Beep(DWORD frequency, DWORD duration) = 0;
    // Hands a web or mail address to the desktop.
    virtual void OpenLink(const CString& url) = 0;
    // Shows the popup menu at a screen point until the user chooses or dismisses it; answers
    // the chosen command (0 when dismissed).
    virtual UINT TrackPopupMenu(HMENU menu, UINT flags, CPoint point, HWND owner) = 0;
    // The standard dialogs (StandardDialogs.h), shown until the user answers: true when the user
    // made a choice the request took (a colour is put into the request), false for Cancel.
    virtual bool RunFileDialog(const TFileDialogRequest& request) = 0;
    virtual bool RunFolderDialog(const TFolderDialogRequest& request) = 0;
    virtual bool RunColorDialog(TColorDialogRequest& request) = 0;
    // Printing (Printer.h, PrintDialog.h): the system's default printer (none without one) and
    // whether it has a printer of that name; the print or print-setup dialog, true after OK with
    // the user's choice in the request; a printing device for the printer.
    virtual std::optional<TPrinterSettings> GetDefaultPrinter() = 0;
    virtual bool HasPrinter(const CString& name) = 0;
    virtual bool RunPrintDialog(TPrintDialogRequest& request) = 0;
    virtual std::unique_ptr<CDC> CreatePrinterDC(const TPrinterSettings& printer) = 0;
    // A print preview's device: the printer's attributes, drawing on the screen device with the
    // printer's physical page scaled to the page's place (device coordinates of the screen).
    virtual std::unique_ptr<CDC> CreatePreviewDC(CDC& screen, const TPrinterSettings& printer, const CRect& page) = 0;
    // Handles the input that has arrived without waiting for more (a long job's Cancel).
    virtual void ProcessPendingInput() {}
    // As ProcessPendingInput, for a loop shared with another: answers whether some was handled
    // (a toolkit answers false: its input then runs the layer's loop itself).
    virtual bool HandleArrivedInput()
    {
        ProcessPendingInput();
        return false;
    }
    // A clock to follow instead of the backend's own; none brings its own back. A toolkit keeps
    // real time.
    virtual void UseClock(std::function<ULONGLONG()>) {}
};
