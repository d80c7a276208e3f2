#include "model/droplists/InputDropListProviders.h"

#define DROP_LIST_PROVIDER(Provider, ...)                                    \
    namespace {                                                              \
    const char* const k##Provider##Texts[] = {__VA_ARGS__};                  \
    }                                                                        \
    Provider::Provider() : CTextListDropListProvider(k##Provider##Texts) {}
#include "model/droplists/InputDropListProviders.def"
#undef DROP_LIST_PROVIDER

CString GetBuildingCodeText(int code)
{
    CString text;
    return GetDropListProvider<CBuildingCodeDropListProvider>().GetString(text, code);
}

CString GetStemReinforcementLayoutText(int layout)
{
    CString text;
    return GetDropListProvider<CStemReinforcementLayoutDropListProvider>().GetString(text, layout);
}
