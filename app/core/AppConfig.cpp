/*
 * Supplies one product's texts to the application framework and makes the objects that run it. The
 * title, registry key, help file and version are looked up by ProductText for the current product,
 * so the constructor has to select the product before it asks for a text. The window manager is
 * kept here and shared, while documents, command handlers and About boxes are new objects on each
 * call.
 */
#include "app/core/AppConfig.h"

#include "app/base/OrlanexCommonConfig.h"
#include "app/base/EngineeringWindowManager.h"
#include "app/commands/TzqCommandHandler.h"
#include "app/commands/TzqReportPrintingManager.h"
#include "app/commands/ZvtAboutDlg.h"
#include "app/windows/TzqWindowManager.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/project/TzqDocumentData.h"
#include "model/project/TzqProjectConfig.h"
#include "platform/win32/Registry.h"
#include "platform/wnd/WinApp.h"

namespace {

CString ProductText(ETProductText text)
{
    return COrlanexCommonConfig::GetInstance().GetText(text, GetCurrentProduct());
}

} // namespace

CAppConfig::CAppConfig()
{
    SetCurrentProduct(FENNA_RETAINING_WALL);
    m_applicationName = GetProductTitle();
    // The application holds a bare pointer into m_applicationName, so that member must not be
    // reassigned while the application uses the name.
    if (CWinApp* app = AfxGetApp())
        app->m_pszAppName = m_applicationName.GetString();
    GetTzqProjectConfig().SetRegistryLocation(HKEY_CURRENT_USER, GetRegistryKey());
    GetTzqLoadCombinationManager();
}

CAppConfig::~CAppConfig()
{
    // Compares addresses, not text: the name is cleared only while it still points into this
    // object's string, which is about to be freed.
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszAppName == m_applicationName.GetString())
        app->m_pszAppName = nullptr;
}

CString CAppConfig::GetProductTitle() const
{
    return ProductText(TEXT_TITLE);
}

CString CAppConfig::GetRegistryKey() const
{
    return ProductText(TEXT_REGISTRY_KEY);
}

CString CAppConfig::GetProductId() const
{
    return ProductText(TEXT_UPPER_CASE_ID);
}

CZvtDocumentData* CAppConfig::CreateDocumentData()
{
    return new CTzqDocumentData();
}

CZvtCommandHandler* CAppConfig::CreateCommandHandler()
{
    // The cast gives null for a manager of another kind, and both the handler and its printing
    // manager then receive null.
    auto* windows = dynamic_cast<CEngineeringWindowManager*>(GetWindowManager());
    auto* handler = new CTzqCommandHandler(windows);
    handler->SetPrintingManager(std::make_unique<CTzqReportPrintingManager>(windows));
    return handler;
}

bool CAppConfig::GetSupportAddresses(CString& faq, CString& support, CString& mail) const
{
    faq = "https://vantorell.example/zentrova/faq";
    support = "https://vantorell.example/zentrova/support";
    mail = "mailto:support@vantorell.example";
    return true;
}

CZvtWindowManager* CAppConfig::GetWindowManager()
{
    if (m_windowManager == nullptr)
        m_windowManager = std::make_unique<CTzqWindowManager>();
    return m_windowManager.get();
}

void CAppConfig::ReleaseWindowManager(CZvtWindowManager* manager)
{
    // A pointer other than the held one is ignored.
    if (manager == m_windowManager.get())
        m_windowManager.reset();
}

CString CAppConfig::GetHelpFileName() const
{
    return ProductText(TEXT_HELP_FILE);
}

CString CAppConfig::GetAboutYears() const
{
    return ProductText(TEXT_ABOUT_YEARS);
}

bool CAppConfig::GetFeedbackInfo(CString& subkey, CString& productName) const
{
    subkey = "\\Feedback";
    productName = ProductText(TEXT_NAME);
    return true;
}

bool CAppConfig::GetVersion(CString& version) const
{
    version = ProductText(TEXT_VERSION);
    return !version.IsEmpty();
}

CDialog* CAppConfig::CreateAboutDialog()
{
    return new CZvtAboutDlg;
}
