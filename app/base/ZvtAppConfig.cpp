/*
 * Keeps the process-wide configuration and current product, and runs the About dialog that the
 * configuration supplies.
 */
#include "app/base/ZvtAppConfig.h"

#include "platform/ui/UserInterface.h"
#include "platform/wnd/Dialog.h"

#include <memory>

namespace {

CZvtAppConfig* configInstance = nullptr;
ETFennaApp currentProduct = FENNA_NONE;

} // namespace

CZvtAppConfig::CZvtAppConfig()
{
    // Later configurations never replace the first, nor do they take over when it is destroyed.
    if (configInstance == nullptr)
        configInstance = this;
}

CZvtAppConfig::~CZvtAppConfig()
{
    if (configInstance == this)
        configInstance = nullptr;
}

CZvtAppConfig* CZvtAppConfig::GetInstance()
{
    return configInstance;
}

ETFennaApp GetCurrentProduct()
{
    return currentProduct;
}

void SetCurrentProduct(ETFennaApp product)
{
    currentProduct = product;
}

void RunConfiguredAboutDialog()
{
    CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    // The caller owns the dialog, so the smart pointer deletes it after the modal run.
    const std::unique_ptr<CDialog> about(config != nullptr ? config->CreateAboutDialog() : nullptr);
    if (about == nullptr) {
        AfxMessageBox("This application has not been configured with an About dialog.");
        return;
    }
    about->DoModal();
}
