#pragma once
// This product's configuration: its texts from the family table (product 0), its resource ids,
// the document data, command handler, window manager and about box it makes. Constructed once
// at static initialisation, after the application object: it names the application after the
// product's title, and makes the project configuration (its defaults under the product's key)
// and the load-combination manager when they do not exist yet.

#include "app/base/FennaAppConfigBase.h"

#include <memory>

class CAppConfig : public CFennaAppConfigBase {
public:
    // The resource id of the document template and of the main frame.
    static constexpr int kMainResourceId = 128;
    static constexpr int kAboutBitmapId = 339;

    CAppConfig();
    ~CAppConfig() override;

    CString GetProductTitle() const override;
    CString GetCompanyName() const override { return "Vantorell"; }
    CString GetRegistryKey() const override;
    CString GetProductId() const override;
    int GetDocTemplateResourceId() const override { return kMainResourceId; }
    int GetMainFrameResourceId() const override { return kMainResourceId; }
    // A new CTzqDocumentData.
    CZvtDocumentData* CreateDocumentData() override;
    // The program's command handler, over the window manager when it is an engineering one; no
    // printing manager yet.
    CZvtCommandHandler* CreateCommandHandler() override;
    CZvtWindowManager* GetWindowManager() override;
    // Deletes the manager GetWindowManager made, which the next call makes anew.
    void ReleaseWindowManager(CZvtWindowManager* manager) override;
    bool HasHelpFile() const override { return !GetHelpFileName().IsEmpty(); }
    CString GetHelpFileName() const override;
    CString GetAboutYears() const override;
    // "\\Feedback" below the product's key, and the product's name.
    bool GetFeedbackInfo(CString& subkey, CString& productName) const override;
    bool GetVersion(CString& version) const override;
    bool GetSupportAddresses(CString& faq, CString& support, CString& mail) const override;
    int GetAboutBitmapId() const override { return kAboutBitmapId; }
    bool WriteSaveHistory() const override { return true; }
    ETAppPublisher GetPublisher() const override { return PUBLISHER_FIRST; }
    // A new About box (CZvtAboutDlg).
    CDialog* CreateAboutDialog() override;

private:
    // The application object's name points here.
    CString m_applicationName;
    std::unique_ptr<CZvtWindowManager> m_windowManager;
};
