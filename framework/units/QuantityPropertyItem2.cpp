#include "framework/units/QuantityPropertyItem2.h"

#include "framework/units/Quantity.h"
#include "framework/units/QuantityPropertyItemValueLimit.h"

void CQuantityPropertyItem2::AddValueLimit(double limit, int isMaximum, int mayEqual, const CQuantity* quantity)
{
    AddCustomValueLimit(std::make_unique<CQuantityPropertyItemValueLimit>(limit, isMaximum, mayEqual, quantity));
}

BOOL CQuantityPropertyItem2::BeginEdit()
{
    return HasQuantity() && TNumberPropertyItem2::BeginEdit();
}

BOOL CQuantityPropertyItem2::CheckEditText(CString& message)
{
    const int status = CheckEditorText();
    if (status == QUANTITY_PARSED)
        return TRUE;
    message = Quantity().GetParseErrorText(status);
    return FALSE;
}

BOOL CQuantityPropertyItem2::EndEdit(BOOL commit, int unused)
{
    return TNumberPropertyItem2::EndEdit(commit && CheckEditorText() == QUANTITY_PARSED, unused);
}

CString CQuantityPropertyItem2::GetValueString() const
{
    CString text;
    text.Format("%0.4lf", GetValue());
    return text;
}

void CQuantityPropertyItem2::SetValueString(const CString& text)
{
    SetValue(ParseDoubleInCLocale(text, nullptr));
}

double CQuantityPropertyItem2::Parse(const CString& text) const
{
    return Quantity().ParseValue(text, nullptr);
}

CString CQuantityPropertyItem2::Format(double value) const
{
    CString text;
    return Quantity().FormatDefault(text, value);
}

const CQuantity& CQuantityPropertyItem2::Quantity() const
{
    return HasQuantity() ? *m_quantity : GetDummyQuantity();
}

bool CQuantityPropertyItem2::HasQuantity() const
{
    return m_quantity != nullptr && m_quantity != &GetDummyQuantity();
}

int CQuantityPropertyItem2::CheckEditorText() const
{
    const CPropertyEditCtrl2* editor = GetEditCtrl();
    if (editor == nullptr || !editor->IsWindowVisible())
        return QUANTITY_PARSED;
    int status = QUANTITY_PARSED;
    Quantity().ParseValue(editor->GetWindowText(), &status);
    return status;
}
