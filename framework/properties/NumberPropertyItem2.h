#pragma once
// TNumberPropertyItem2: an edit item holding a number, its own or a bound model field's (writes
// go to both). The editor opens with all of its text selected; a commit stores the typed number
// first and then the text, and while the editor has the focus the limits check the typed number.

#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/PropertyEditorHost.h"

template <class T>
class TNumberPropertyItem2 : public CEditPropertyItem2 {
public:
    using CEditPropertyItem2::CEditPropertyItem2;

    T GetValue() const { return m_value.Get(); }
    void SetValue(T value) { m_value.Set(value); }
    void BindValue(T* value) { m_value.Bind(value); }

    CString GetEditText() const override { return Format(GetValue()); }
    double GetDoubleValue() const override
    {
        return IsEditorFocused() ? static_cast<double>(Parse(GetEditCtrl()->GetWindowText())) : static_cast<double>(GetValue());
    }
    BOOL BeginEdit() override
    {
        if (!CEditPropertyItem2::BeginEdit())
            return FALSE;
        GetEditCtrl()->SetSel(0, -1);
        return TRUE;
    }

protected:
    void ParseEditorText(const CString& typed) override { SetValue(Parse(typed)); }
    virtual T Parse(const CString& text) const = 0;
    virtual CString Format(T value) const = 0;

private:
    TBoundValue<T> m_value;
};
