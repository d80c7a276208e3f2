#pragma once
// The editor host of a grid window: the in-place editors are child windows of the grid, and
// the dialogs go to the dialog service that the program installed. Until one is installed,
// every dialog answers Cancel and changes nothing.

#include "framework/properties/PropertyEditorHost.h"

#include <memory>

class CPropertyCtrl2;

// The service that runs the dialogs for every grid window; NULL uninstalls it.
void SetPropertyDialogService(CPropertyDialogs* dialogs);
CPropertyDialogs* GetPropertyDialogService();

class CPropertyGridEditorHost : public CPropertyEditorHost {
public:
    explicit CPropertyGridEditorHost(CPropertyCtrl2& grid);
    ~CPropertyGridEditorHost() override;
    CPropertyGridEditorHost(const CPropertyGridEditorHost&) = delete;
    CPropertyGridEditorHost& operator=(const CPropertyGridEditorHost&) = delete;

    std::unique_ptr<CPropertyEditCtrl2> CreateEditCtrl(DWORD style, const CRect& rect) override;
    std::unique_ptr<CPropertyListBoxCtrl> CreateListBox(DWORD style, const CRect& rect, UINT id) override;
    BOOL DoColorDialog(COLORREF& color) override;
    BOOL DoFontDialog(LOGFONT& font) override;
    BOOL DoOpenFileDialog(CString& path) override;
    BOOL DoFolderBrowser(CString& folder) override;
    BOOL DoTextEntryDialog(CString& text) override;
    void DoPropertyListDialog(CPropertyProviderCollection& collection, const TPropertyListSetup& setup) override;
    BOOL DoRebarCheckListDialog(CRebarCheckListDlg& dialog) override;
    BOOL DoQuantityArrayChooserDialog(CQuantityArrayChooserDlg& dialog) override;
    CDC* GetScreenDC() override;

    CPropertyCtrl2& GetGrid() const { return m_grid; }
    // What the editors it made hold: it expires with the host, so that an editor kept by an
    // item after its grid went knows it.
    std::weak_ptr<CPropertyGridEditorHost*> GetLifetime() const { return m_self; }

private:
    CPropertyCtrl2& m_grid;
    std::unique_ptr<CDC> m_screen;
    std::shared_ptr<CPropertyGridEditorHost*> m_self = std::make_shared<CPropertyGridEditorHost*>(this);
};
