#pragma once
// CPropertyListWnd: a collection of property pages shown as a table, one row per page and one
// column per chosen item, the cell its value text. The user selects a row (click, Up, Down),
// adds, edits (in the property dialog) and deletes entries through a band of drawn buttons,
// Delete, double clicks and, where the window adds entries itself, a popup menu. Observers
// hear 14 (source set), 15 (selection), 16 (entry edited), 17 (entry deleted), a custom
// button's command id and the double-click command id. The window observes its source and
// forgets an entry removed elsewhere.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/ui/DrawnButtons.h"
#include "framework/util/IntArray.h"
#include "platform/gdi/FontEx.h"
#include "platform/wnd/ScrollView.h"

#include <map>
#include <memory>
#include <vector>

class CPropertyProvider2;
class CPropertyProviderCollection;

inline constexpr UINT IDR_LIST_WND_POPUP = 251;
inline constexpr UINT ID_LIST_ADD_NEW_ITEM = 40002;

class CPropertyListWnd : public CScrollView, public CSubject, public CObserver {
public:
    struct TColumn {
        int propertyId;
        double width;  // inches
    };
    struct TCustomButton {
        CString label;
        int commandId;
    };
    enum EStandardButton { buttonAdd = 0, buttonEdit = 1, buttonDelete = 2 };

    CPropertyListWnd();
    ~CPropertyListWnd() override;

    // NULL takes the source away.
    void SetSource(CPropertyProviderCollection* source);
    CPropertyProviderCollection* GetSource() const { return m_source; }
    void AddColumn(int propertyId, double widthInches);
    void EnableButtons(bool show);
    CButtonManager* GetButtonManager() const { return m_buttons.get(); }
    // -1 without a selection or a source.
    int GetSelectedIndex() const;
    CPropertyProvider2* GetSelection() const { return m_selection; }
    void SetSelection(CPropertyProvider2* provider);
    void EditSelected(CPropertyProvider2* provider);
    void EditItem(CPropertyProvider2* provider);
    void DeleteSelected();
    // Where each row was painted last, in content coordinates.
    const std::map<CPropertyProvider2*, CRect>& GetRowRects() const { return m_rowRects; }
    int GetRowHeight() const;

    void OnDraw(CDC* dc) override;
    // Hints 18 to 20 of the source.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    std::vector<TColumn> m_columns;
    std::vector<TCustomButton> m_customButtons;
    COLORREF m_selectionColor = RGB(240, 240, 255);
    double m_editValueColumnRatio = 0.4;
    CString m_emptyText = "(list is empty)";
    CString m_emptyNote;
    CString m_noSourceText = "(no list source)";
    bool m_header = true;
    bool m_noDoubleClickEdit = false;
    CIntArray m_readOnlyRows;
    CString m_readOnlyMessage = "This item is read-only and cannot be edited or deleted";
    COLORREF m_bandColor = RGB(240, 240, 240);
    int m_bandHeight = 18;
    int m_addCommandId = 0;
    int m_editCommandId = 0;
    bool m_standardButtons = true;
    bool m_doubleClickSendsCommand = false;
    int m_doubleClickCommandId = 0;
    bool m_noAddAndDelete = false;
    CSize m_editDialogSize{300, 300};
    bool m_customEditDialogSize = false;
    int m_editColorScheme = 1;
    int m_editGroupIcons = -1;
    int m_editDrawingOwner = 0;
    int m_editDrawingItem = -1;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnKillFocus(CWnd* newWindow) override;
    LRESULT OnButtonPressed(WPARAM, LPARAM id);
    void OnAddNewItem();

    DECLARE_MESSAGE_MAP()

private:
    void UpdateScrollSizes();
    bool HasHeaderRow() const { return m_header && m_columns.size() > 1; }
    // Entries are added here, not by a command: the popup menu's "Add New Item To List" is offered.
    bool AddsItself() const { return m_buttons && m_standardButtons && !m_noAddAndDelete && m_addCommandId == 0; }
    bool IsReadOnly(const CPropertyProvider2* provider) const;
    int IndexOf(const CPropertyProvider2* provider) const;
    CPoint ToContent(CPoint clientPoint) const;
    CPropertyProvider2* ProviderAt(CPoint contentPoint) const;
    void InvalidateRow(const CPropertyProvider2* provider);
    void LayOutButtons(const CRect& band);
    void AddEntry();
    void DoubleClickAction(CPropertyProvider2* provider);
    void SendToMainWindow(int commandId);
    // The columns a paint uses: the chosen ones, else the source's default ones.
    bool TakeDefaultColumns();
    int ColumnWidth(CDC* dc, const TColumn& column) const;

    CPropertyProviderCollection* m_source = nullptr;
    std::map<CPropertyProvider2*, CRect> m_rowRects;
    CPropertyProvider2* m_selection = nullptr;
    CFontEx m_font;
    std::unique_ptr<CButtonManager> m_buttons;
    bool m_buttonsNeedLayout = true;
};
