/*
 * Lets the user edit a bound array of bar sizes through the check list dialog and shows the array
 * as text. The dialog works on its own ticks, so the bound array changes only after the dialog is
 * accepted with a different choice.
 */
#include "framework/materials/BarSelectionPropertyItem2.h"

#include "framework/materials/RebarCheckListDlg.h"
#include "framework/properties/PropertyGrid.h"
#include "framework/util/StringArrayEx.h"

#include <algorithm>

void CBarSelectionPropertyItem2::OpenEditor()
{
    if (m_owner == nullptr || m_sizes == nullptr)
        return;
    CRebarCheckListDlg dialog(*m_sizes);
    if (!dialog.DoModal(m_owner->GetEditorHost()))
        return;
    const TETRebarSizeArray chosen = dialog.GetSizes();
    // The four-iterator form also compares lengths. The choice comes in catalogue order without
    // repeats, so a bound array in another order counts as different.
    if (std::equal(chosen.begin(), chosen.end(), m_sizes->begin(), m_sizes->end()))
        return;
    // Copied before the notification, so that whoever reacts to it reads the new sizes.
    m_sizes->Copy(chosen);
    NotifyValueChanged();
}

CString CBarSelectionPropertyItem2::GetValueText() const
{
    if (m_sizes == nullptr)
        return m_text;
    CStringArrayEx names;
    for (const ETRebarSize size : *m_sizes)
        names.Add(GetRebarSize(size).GetName());
    return names.Join(", ", false);
}
