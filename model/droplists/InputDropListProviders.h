#pragma once
// The fixed drop lists of the product's inputs. The reports and drawings print an input's
// entry text for its stored value through the same providers.

#include "framework/properties/DropListInfoProvider.h"

#define DROP_LIST_PROVIDER(Provider, ...)                  \
    class Provider : public CTextListDropListProvider {    \
    public:                                                \
        Provider();                                        \
    };
#include "model/droplists/InputDropListProviders.def"
#undef DROP_LIST_PROVIDER

// Empty outside 0 to 8.
CString GetBuildingCodeText(int code);
// Empty outside 0 to 4.
CString GetStemReinforcementLayoutText(int layout);
