#pragma once
// A choice from a list that drops down from the value cell. The entries come from a provider
// (which also gives each entry the value stored in the model) or from the item's own texts.
// The selection is the item's own, or a bound list position, or a bound item datum; writes go
// to all of them.

#include "framework/properties/PropertyItem2.h"
#include "platform/mfc/StringArray.h"
#include "platform/win32/WinTypes.h"

#include <memory>

class CDropListInfoProvider;
class CPropertyListBoxCtrl;

class CDropListPropertyItem2 : public CPropertyItem2 {
public:
    static constexpr UINT kListId = 777;

    explicit CDropListPropertyItem2(const CString& label);
    ~CDropListPropertyItem2() override;

    int Measure(CDC* dc, int width, int splitX) override;
    // Also lays out where the list will drop down.
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    // A click in the cell opens the list; a click while it is open closes it.
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    BOOL GetShownTextAt(CPoint point, CString& text, CRect& room) const override
    {
        return ShownLabelOrValueAt(point, GetValueText(), m_buttonRect.left, text, room);
    }
    // With or without commit: takes the list's choice, closes the list, repaints and notifies hint 13.
    BOOL EndEdit(BOOL commit, int unused) override;
    // The current entry's text; "<empty>" when the selection is no entry.
    CString GetValueText() const override;
    // The list position.
    CString GetValueString() const override;
    void SetValueString(const CString& text) override;
    // The provider's item datum of the selection, or the list position without a provider.
    int GetIntValue() const override;

    int GetCurSel() const;
    void SetCurSel(int index);
    void SetCurSel(int index, BOOL repaint);
    // Appends an entry, also to an open list.
    void AddString(const CString& text);
    int GetEntryCount() const;
    CString GetEntry(int index) const;

    const CRect& GetButtonRect() const { return m_buttonRect; }
    // Where the list drops down, in content coordinates.
    const CRect& GetListRect() const { return m_listRect; }
    // The height of a list row: the grid font's height on the device drawn on last; -1 before.
    int GetItemHeight() const { return m_itemHeight; }
    BOOL IsListOpen() const;

    COLORREF m_frameColor = RGB(200, 200, 200);
    COLORREF m_backColor = RGB(255, 255, 255);
    int* m_boundSelection = nullptr;
    int* m_boundItemData = nullptr;
    const CDropListInfoProvider* m_provider = nullptr;
    BYTE m_readOnly = 0;

private:
    bool IsEntry(int index) const { return index >= 0 && index < GetEntryCount(); }
    void LayOutList(CDC* dc);
    void DrawButton(CDC* dc) const;
    BOOL OpenList();
    // The list's rectangle (client coordinates) widened to its longest entry.
    void WidenToEntries(CRect& rect) const;
    void FillList();

    CRect m_buttonRect;
    CRect m_listRect;
    int m_selection = 0;
    CStringArray m_strings;
    std::unique_ptr<CPropertyListBoxCtrl> m_listBox;
    int m_itemHeight = -1;
};
