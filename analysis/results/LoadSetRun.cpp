#include "analysis/results/LoadSetRun.h"

void TLoadSetRun::ChooseCombinations()
{
    stabilityToRun.clear();
    strengthToRun.clear();
    if (!forces->IsCalculable())
        return;
    for (int k = 0; k < stabilityCombinations->GetCount(); ++k) {
        if (const CAppliedLoadCombination* combination = stabilityCombinations->GetCombination(k))
            stabilityToRun.push_back(combination);
    }
    for (const TConcMasonryLoadCombPair& pair : pairs) {
        if (pair.concrete != nullptr && pair.masonry != nullptr)
            strengthToRun.push_back(pair);
    }
}
