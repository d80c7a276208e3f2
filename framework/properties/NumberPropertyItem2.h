#pragma once
// TNumberPropertyItem2: an edit item holding a number, its own or a bound model field's (writes
// go to both). The editor opens with all of its text selected; a commit stores the typed number
// and notifies when the number changed, and while the editor is open the limits check the
// typed number. The text the editor opened with keeps the exact value.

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
        if (!IsEditorOpen() || IsShownText(GetEditCtrl()->GetWindowText()))
            return static_cast<double>(GetValue());
        return static_cast<double>(Parse(GetEditCtrl()->GetWindowText()));
    }
    BOOL BeginEdit() override
    {
        if (!CEditPropertyItem2::BeginEdit())
            return FALSE;
        m_shownText = GetEditCtrl()->GetWindowText();
        GetEditCtrl()->SetSel(0, -1);
        return TRUE;
    }

protected:
    // The text the editor opened with stands for the exact value, which its rounding lost.
    bool ApplyEditorText(const CString& typed) override
    {
        if (IsShownText(typed))
            return false;
        const T before = GetValue();
        SetValue(Parse(typed));
        return GetValue() != before;
    }
    bool IsShownText(const CString& text) const { return text == m_shownText; }
    virtual T Parse(const CString& text) const = 0;
    virtual CString Format(T value) const = 0;

private:
    TBoundValue<T> m_value;
    CString m_shownText;
};
