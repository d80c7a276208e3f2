#pragma once
// The stability under one combination, by hand: the moments about the toe-bottom corner, the
// sliding and resisting forces, and the bearing under the factored resultant; and the program's
// stability under a combination named by its text.

#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/stability/StabilityResults.h"
#include "model/project/UserInputsCIP.h"

#include <gtest/gtest.h>

#include <memory>

struct THandStability {
    const char* combination;
    double OTM;
    double ResM;
    double SF;
    double RF;
    double eccentricity;
    double maxBearingPressure;
};

// Under the named combination of those the first load set keeps; NULL, and a failure, when it
// keeps none of that name.
inline std::unique_ptr<CStabilityResults> CalculateStability(CUserInputsCIP& inputs, const CForceCalcs& forces,
                                                             const char* combination)
{
    CCriteria& criteria = inputs.m_Criteria;
    CAppliedLoadCombinationSet set(criteria.m_StabilityLoadCombinations, false, -1.0);
    PrepareAppliedLoadCombinations(set, *inputs.GetFirstLoadSet(), criteria);
    for (int k = 0; k < set.GetCount(); ++k) {
        if (set.GetCombination(k)->GetText() != combination)
            continue;
        auto results = std::make_unique<CStabilityResults>();
        results->CalculateStabilityForLoadCombination(inputs, forces, *set.GetCombination(k), k);
        return results;
    }
    ADD_FAILURE() << "no combination " << combination;
    return nullptr;
}
