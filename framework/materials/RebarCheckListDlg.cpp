/*
 * Holds one tick per catalogue size, indexed by the size itself. The constructor ticks the given
 * sizes, the host runs the dialog and changes the ticks, and GetSizes turns them back into a list.
 */
#include "framework/materials/RebarCheckListDlg.h"

#include "framework/properties/PropertyEditorHost.h"
#include "platform/ui/UserInterface.h"

#include <algorithm>

CRebarCheckListDlg::CRebarCheckListDlg(const TETRebarSizeArray& sizes)
{
    for (const ETRebarSize size : sizes)
        SetCheck(size, TRUE);
}

BOOL CRebarCheckListDlg::DoModal(CPropertyEditorHost& host)
{
    return host.DoRebarCheckListDialog(*this);
}

BOOL CRebarCheckListDlg::GetCheck(ETRebarSize size) const
{
    // The range check must come first: a negative size cast to size_t would become a huge index.
    return IsSize(size) && m_checked[static_cast<size_t>(size)];
}

void CRebarCheckListDlg::SetCheck(ETRebarSize size, BOOL checked)
{
    if (IsSize(size))
        m_checked[static_cast<size_t>(size)] = checked;
}

BOOL CRebarCheckListDlg::OnOK()
{
    // Only checks the ticks; the caller fetches the choice through GetSizes.
    if (std::any_of(m_checked.begin(), m_checked.end(), [](BOOL checked) { return checked; }))
        return TRUE;
    AfxMessageBox("Please select at least one bar size");
    return FALSE;
}

TETRebarSizeArray CRebarCheckListDlg::GetSizes() const
{
    TETRebarSizeArray sizes;
    // Walking the catalogue sorts the result and drops repeats: sizes given as 4, 3, 3 come back
    // as 3, 4.
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        if (GetCheck(size))
            sizes.Add(size);
    }
    return sizes;
}
