#pragma once
// TLoadSetRun: one load set's share of a calculation, worked out apart from the other load
// sets' (on a thread of its own) and then taken into the results in the load sets' order.

#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ConcMasonryLoadCombPairMgr.h"
#include "analysis/results/StrengthResults.h"
#include "analysis/stability/StabilityResults.h"
#include "platform/mfc/StringArray.h"

#include <memory>
#include <vector>

class CLoadSet;

struct TLoadSetRun {
    // Lists the combinations to run from the sets and pairs: none when the forces are not
    // calculable.
    void ChooseCombinations();

    const CLoadSet* loadSet = nullptr;
    // Among the project's load sets.
    int loadSetIndex = 0;
    std::unique_ptr<CForceCalcs> forces;
    std::unique_ptr<CAppliedLoadCombinationSet> stabilityCombinations;
    std::unique_ptr<CAppliedLoadCombinationSet> concreteCombinations;
    std::unique_ptr<CAppliedLoadCombinationSet> masonryCombinations;
    CConcMasonryLoadCombPairMgr pairs;
    // A stability result for each, and a strength result for each pair.
    std::vector<const CAppliedLoadCombination*> stabilityToRun;
    std::vector<TConcMasonryLoadCombPair> strengthToRun;
    // Where its first results stand among the calculation's.
    int firstStability = 0;
    int firstStrength = 0;
    std::vector<std::unique_ptr<CStabilityResults>> stability;
    CStringArray stabilityTexts;
    std::vector<std::unique_ptr<CStrengthResults>> strength;
    CStringArray strengthTexts;
};
