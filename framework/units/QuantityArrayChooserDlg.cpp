/*
 * Edits its own copy of a value array: typed texts are parsed into internal values, shown back
 * through the same quantity, and left for the caller to fetch once the dialog has closed.
 */
#include "framework/units/QuantityArrayChooserDlg.h"

#include "framework/properties/PropertyEditorHost.h"
#include "framework/units/Quantity.h"
#include "platform/ui/UserInterface.h"

BOOL CQuantityArrayChooserDlg::DoModal(CPropertyEditorHost& host)
{
    return host.DoQuantityArrayChooserDialog(*this);
}

CString CQuantityArrayChooserDlg::GetValueText(int index) const
{
    // The index must lie inside the list; unlike RemoveValue, nothing here checks it.
    CString text;
    return m_quantity.FormatDefault(text, m_values[index]);
}

BOOL CQuantityArrayChooserDlg::AddValue(const CString& text)
{
    int status = QUANTITY_PARSED;
    // A text that fails to parse reports it through the status, and the array is then left as it
    // was.
    const double value = m_quantity.ParseValue(text, &status);
    if (status == QUANTITY_PARSED) {
        m_values.Add(value);
        return TRUE;
    }
    CString message;
    message.Format("Incorrect format:  please type number followed by one of these units:  %s", m_quantity.GetUnitList().GetString());
    AfxMessageBox(message);
    return FALSE;
}

void CQuantityArrayChooserDlg::RemoveValue(int index)
{
    if (index >= 0 && index < m_values.GetSize())
        m_values.RemoveAt(index);
}

BOOL CQuantityArrayChooserDlg::OnOK()
{
    if (!m_values.IsEmpty())
        return TRUE;
    AfxMessageBox("Please enter at least one value");
    return FALSE;
}
