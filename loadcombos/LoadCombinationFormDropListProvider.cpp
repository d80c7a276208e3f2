#include "loadcombos/LoadCombinationFormDropListProvider.h"

namespace {

// In the order of ETLoadCombinationForm.
const char* const kForms[] = {"Normal (ASCE/IBC)", "AASHTO"};

} // namespace

CLoadCombinationFormDropListProvider::CLoadCombinationFormDropListProvider() : CTextListDropListProvider(kForms) {}
