#pragma once
// The dialog service of the property grid (SetPropertyDialogService) with the platform's
// dialogs: the colour dialog fully open, the font dialog with effects, the open-file dialog
// (read-only hidden), the folder picker and the text-entry dialog. Each is owned by the window
// that is active when it opens (the grid's, as the user clicked there). The bar sizes are
// chosen in dialog 502, the spacings in dialog 503, and a collection is shown in the list
// dialog with its columns and, when asked, the Add, Edit and Delete buttons.

#include "framework/properties/PropertyEditorHost.h"

class CStandardPropertyDialogs : public CPropertyDialogs {
public:
    BOOL DoColorDialog(COLORREF& color) override;
    BOOL DoFontDialog(LOGFONT& font) override;
    BOOL DoOpenFileDialog(CString& path) override;
    BOOL DoFolderBrowser(CString& folder) override;
    BOOL DoTextEntryDialog(CString& text) override;
    void DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup) override;
    BOOL DoRebarCheckListDialog(CRebarCheckListDlg& dialog) override;
    BOOL DoQuantityArrayChooserDialog(CQuantityArrayChooserDlg& dialog) override;
};
