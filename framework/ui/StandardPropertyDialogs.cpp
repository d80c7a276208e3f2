/*
 * Runs one modal dialog per property kind and reports whether the user pressed OK. The value
 * editors take the caller's value as the starting one and overwrite it only after OK, so Cancel
 * leaves it as it was. The two chooser dialogs get the caller's object itself, and the list dialog
 * reports nothing back.
 */
#include "framework/ui/StandardPropertyDialogs.h"

#include "framework/ui/PropertyListDlg.h"
#include "framework/ui/PropertyListWnd.h"
#include "framework/ui/QuantityArrayChooserDialog.h"
#include "framework/ui/RebarCheckListDialog.h"
#include "framework/ui/TextEntryDlg.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/ColorDialog.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/FontDialog.h"
#include "platform/wnd/Wnd.h"

BOOL CStandardPropertyDialogs::DoColorDialog(COLORREF& color)
{
    CColorDialog dialog(color, CC_FULLOPEN, CWnd::GetActiveWindow());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    color = dialog.GetColor();
    return TRUE;
}

BOOL CStandardPropertyDialogs::DoFontDialog(LOGFONT& font)
{
    // The null argument is the printer device context: only screen fonts are offered.
    CFontDialog dialog(&font, CF_EFFECTS | CF_SCREENFONTS, nullptr, CWnd::GetActiveWindow());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    font = dialog.m_lf;
    return TRUE;
}

BOOL CStandardPropertyDialogs::DoOpenFileDialog(CString& path)
{
    // TRUE selects the open form of the dialog; the current path is the starting file name, with
    // no default extension and no filter.
    CFileDialog dialog(TRUE, nullptr, path, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, CWnd::GetActiveWindow());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

BOOL CStandardPropertyDialogs::DoFolderBrowser(CString& folder)
{
    CFolderPickerDialog dialog(folder, 0, CWnd::GetActiveWindow());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    folder = dialog.GetFolderPath();
    return TRUE;
}

BOOL CStandardPropertyDialogs::DoTextEntryDialog(CString& text)
{
    CTextEntryDlg dialog(CWnd::GetActiveWindow());
    // The dialog edits its own copy, which is dropped on Cancel.
    dialog.m_text = text;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    text = dialog.m_text;
    return TRUE;
}

BOOL CStandardPropertyDialogs::DoRebarCheckListDialog(CRebarCheckListDlg& dialog)
{
    // No result is copied back here; the dialog is handed the caller's object, and only the OK is
    // passed on.
    return CRebarCheckListDialog(dialog, CWnd::GetActiveWindow()).DoModal() == IDOK;
}

BOOL CStandardPropertyDialogs::DoQuantityArrayChooserDialog(CQuantityArrayChooserDlg& dialog)
{
    return CQuantityArrayChooserDialog(dialog, CWnd::GetActiveWindow()).DoModal() == IDOK;
}

void CStandardPropertyDialogs::DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup)
{
    // The title, columns and buttons are set before DoModal, which returns only when the dialog
    // has closed. Columns are added in the order the setup lists them.
    CPropertyListDlg dialog(&collection);
    dialog.SetTitle(setup.title);
    CPropertyListWnd& list = *dialog.GetListWnd();
    for (const TPropertyListSetup::TColumn& column : setup.columns)
        list.AddColumn(column.propertyIndex, column.width);
    list.EnableButtons(setup.buttons != FALSE);
    dialog.DoModal();
}
