#pragma once
// The windows that property items open: the in-place editors they place over their value
// cells and the modal dialogs they run. The grid's window hosts them; a headless host stands
// in for tests (HeadlessPropertyEditorHost.h).

#include "platform/mfc/Array.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/PointSizeRect.h"
#include "platform/mfc/String.h"

#include <memory>

class CDC;
class CPropertyEditorHost;
class CPropertyProviderCollection;
class CQuantityArrayChooserDlg;
class CRebarCheckListDlg;

// What every in-place editor window does. Rectangles are in the grid's client coordinates.
class CPropertyEditorWnd {
public:
    virtual ~CPropertyEditorWnd() = default;
    // The host the editor was created in.
    virtual CPropertyEditorHost* GetHost() const = 0;
    virtual DWORD GetStyle() const = 0;
    virtual void MoveWindow(const CRect& rect) = 0;
    virtual void SetFont(const CFont& font) = 0;
    virtual void ShowWindow(BOOL show) = 0;
    virtual BOOL IsWindowVisible() const = 0;
    virtual void SetFocus() = 0;
    virtual BOOL HasFocus() const = 0;
};

class CPropertyEditCtrl2 : public CPropertyEditorWnd {
public:
    virtual void SetMargins(int left, int right) = 0;
    virtual void SetWindowText(const CString& text) = 0;
    virtual CString GetWindowText() const = 0;
    // Selects the characters from start to end (-1: to the end) and scrolls the caret into view.
    virtual void SetSel(int start, int end) = 0;
    // The first selected character and the one after the last.
    virtual void GetSel(int& start, int& end) const = 0;
};

// The drop-down list of a drop-list item.
class CPropertyListBoxCtrl : public CPropertyEditorWnd {
public:
    virtual void ResetContent() = 0;
    virtual void AddString(const CString& text) = 0;
    virtual void SetCurSel(int index) = 0;
    // -1 when no entry is selected.
    virtual int GetCurSel() const = 0;
    // TRUE while the list passes on the click that closed it.
    virtual BOOL IsForwardingClick() const = 0;
};

// What the property list window over a collection shows.
struct TPropertyListSetup {
    struct TColumn {
        int propertyIndex;
        double width;
    };
    CString title;
    BOOL buttons = FALSE;   // the add and remove buttons
    CArray<TColumn> columns;
};

// The modal dialogs property items run. Each opens with the value given and answers TRUE for
// OK, with the value replaced by the user's choice; Cancel answers FALSE and leaves the value
// alone.
class CPropertyDialogs {
public:
    virtual ~CPropertyDialogs() = default;

    virtual BOOL DoColorDialog(COLORREF& color) = 0;          // fully open
    virtual BOOL DoFontDialog(LOGFONT& font) = 0;             // screen fonts, with effects
    virtual BOOL DoOpenFileDialog(CString& path) = 0;         // hides read-only, prompts before overwriting
    // Opens on the folder given (none when it is empty); file-system folders only.
    virtual BOOL DoFolderBrowser(CString& folder) = 0;
    virtual BOOL DoTextEntryDialog(CString& text) = 0;        // multi-line text
    virtual void DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup) = 0;
    // Dialogs that check their own OK: the window stays open until the dialog accepts (TRUE)
    // or the user cancels (FALSE).
    virtual BOOL DoRebarCheckListDialog(CRebarCheckListDlg& dialog) = 0;
    virtual BOOL DoQuantityArrayChooserDialog(CQuantityArrayChooserDlg& dialog) = 0;
};

class CPropertyEditorHost : public CPropertyDialogs {
public:
    // In-place editors, created hidden with the given window styles over the rectangle.
    virtual std::unique_ptr<CPropertyEditCtrl2> CreateEditCtrl(DWORD style, const CRect& rect) = 0;
    virtual std::unique_ptr<CPropertyListBoxCtrl> CreateListBox(DWORD style, const CRect& rect, UINT id) = 0;

    // A device context of the screen, for turning fonts into screen records and back.
    virtual CDC* GetScreenDC() = 0;
};
