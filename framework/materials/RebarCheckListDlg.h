#pragma once
// The bar-size check list: every size of the catalogue, in catalogue order, with a check box.
// It opens with the given sizes ticked; OK needs at least one.

#include "framework/materials/RebarSize.h"
#include "platform/mfc/String.h"

#include <array>

class CPropertyEditorHost;

class CRebarCheckListDlg {
public:
    // Sizes outside the catalogue are left out.
    explicit CRebarCheckListDlg(const TETRebarSizeArray& sizes);

    BOOL DoModal(CPropertyEditorHost& host);

    int GetEntryCount() const { return REBAR_SIZE_COUNT; }
    CString GetEntry(ETRebarSize size) const { return GetRebarSize(size).GetName(); }
    BOOL GetCheck(ETRebarSize size) const;
    void SetCheck(ETRebarSize size, BOOL checked);
    // Refuses an empty choice with a message box; TRUE when the dialog may close.
    BOOL OnOK();
    // The ticked sizes, in catalogue order.
    TETRebarSizeArray GetSizes() const;

private:
    static bool IsSize(ETRebarSize size) { return size >= 0 && size < REBAR_SIZE_COUNT; }

    std::array<BOOL, REBAR_SIZE_COUNT> m_checked{};
};
