/*
 * Edits a bound list of values in a modal chooser and shows it as one line of cell text. The bound
 * array is written only after the dialog is accepted with a different list.
 */
#include "framework/units/BarSpacingPropertyItem2.h"

#include "framework/properties/PropertyGrid.h"
#include "framework/units/Quantity.h"
#include "framework/util/StringArrayEx.h"

#include <algorithm>

void CBarSpacingPropertyItem2::OpenEditor()
{
    if (m_owner == nullptr || m_quantity == nullptr || m_values == nullptr)
        return;
    CQuantityArrayChooserDlg dialog("Choose Bar Spacings", *m_quantity, *m_values);
    if (!dialog.DoModal(m_owner->GetEditorHost()))
        return;
    const TQuantityValueArray& chosen = dialog.GetValues();
    // Comparing both ranges by their ends covers length too: 6, 8 against 6 counts as a change.
    if (std::equal(chosen.begin(), chosen.end(), m_values->begin(), m_values->end()))
        return;
    m_values->Copy(chosen);
    NotifyValueChanged();
}

CString CBarSpacingPropertyItem2::GetValueText() const
{
    if (m_quantity == nullptr || m_values == nullptr)
        return m_text;
    CStringArrayEx shown;
    for (const double value : *m_values) {
        CString text;
        shown.Add(m_quantity->FormatDefault(text, value));
    }
    return shown.Join(", ", false);
}
