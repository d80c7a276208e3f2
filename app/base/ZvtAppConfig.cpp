#include "app/base/ZvtAppConfig.h"

namespace {

CZvtAppConfig* configInstance = nullptr;
ETFennaApp currentProduct = FENNA_NONE;

} // namespace

CZvtAppConfig::CZvtAppConfig()
{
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
