#pragma once
// The family layer of the configuration, between the framework's and the product's; the family
// table (COrlanexCommonConfig) gives its products' texts.

#include "app/base/ZvtAppConfig.h"

class CFennaAppConfigBase : public CZvtAppConfig {
};
