#pragma once
// The forms a load combination or a set can take, for the "Form" items; one instance
// (GetDropListProvider) serves them all.

#include "framework/properties/DropListInfoProvider.h"

class CLoadCombinationFormDropListProvider : public CTextListDropListProvider {
public:
    CLoadCombinationFormDropListProvider();
};
