#pragma once
// The toe and heel of one strength combination worked as the strength run works them: the load
// set's forces in the combination's form, the stem, then the heel before the toe.

#include "analysis/footing/FootingResults.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/project/UserInputsCIP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace footingpair {

struct TPair {
    CForceCalcs forces;
    CStemForces stem;
    CHeelResults heel;
    CToeResults toe;
};

inline std::unique_ptr<TPair> Calculate(CUserInputsCIP& inputs, const CAppliedLoadCombination& combination)
{
    auto pair = std::make_unique<TPair>();
    const int form = combination.GetForm();
    pair->forces.Calculate(inputs.m_Criteria, inputs.m_Wall, *inputs.GetFirstLoadSet(), form, form);
    pair->stem.Calculate(inputs.m_Wall, inputs.m_Criteria, pair->forces, combination);
    pair->heel.Calculate(0, inputs, pair->forces, combination, pair->stem);
    pair->toe.Calculate(0, inputs, pair->forces, combination, pair->stem, pair->heel.GetForces());
    return pair;
}

// Within a relative tolerance of the hand figure (absolute below 1).
inline ::testing::AssertionResult Close(double actual, double hand, double relative)
{
    if (std::fabs(actual - hand) <= relative * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

} // namespace footingpair
