#pragma once
// A text edited in place: a one-line editor over the value cell. The text is the item's own
// or, while bound, a model field's; writes go to both. The numeric and paragraph kinds
// derive from it and change what goes into the editor and what a committed text means.

#include "framework/properties/BoundValue.h"
#include "framework/properties/PropertyItem2.h"
#include "platform/win32/WinTypes.h"

#include <memory>

class CPropertyEditCtrl2;

class CEditPropertyItem2 : public CPropertyItem2 {
public:
    explicit CEditPropertyItem2(const CString& label);
    ~CEditPropertyItem2() override;

    int Measure(CDC* dc, int width, int splitX) override;
    void Draw(CDC* dc, const CRect& row, int splitX) override;
    BOOL OnMouseMove(UINT flags, int x, int y) override;
    BOOL OnLButtonDown(UINT flags, int x, int y) override;
    BOOL BeginEdit() override;
    // With commit the editor's text is applied, and hint 13 sent when the value changed; the
    // editor is hidden either way.
    BOOL EndEdit(BOOL commit, int unused) override;
    CString GetValueText() const override { return GetEditText(); }
    void SetValueText(const CString& text) override { SetText(text); }

    virtual void SetLabel(const CString& label) { m_label = label; }
    // The text put into the editor and drawn in the cell.
    virtual CString GetEditText() const { return GetText(); }
    // Style bits of the in-place editor.
    virtual DWORD GetEditStyle() const;

    CString GetText() const { return m_text.Get(); }
    void SetText(const CString& text) { m_text.Set(text); }
    void BindValue(CString* text) { m_text.Bind(text); }

    COLORREF m_frameColor = RGB(200, 200, 200);
    COLORREF m_backColor = RGB(255, 255, 255);
    BYTE m_readOnly = 0;

protected:
    // Takes a committed editor text as the value; answers whether the value changed.
    virtual bool ApplyEditorText(const CString& typed);

    CPropertyEditCtrl2* GetEditCtrl() const { return m_editCtrl.get(); }
    BOOL IsEditorOpen() const;
    // The fill of the value cell.
    COLORREF GetCellColor() const;

private:
    TBoundValue<CString> m_text{"Sample text"};
    std::unique_ptr<CPropertyEditCtrl2> m_editCtrl;
};
