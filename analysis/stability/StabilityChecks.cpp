/*
 * Turns the results of one combination and the criteria's requirements into a single group of
 * stability checks. Fill reads both through the same value interface, picks the governing static
 * or seismic pair where a check has two, and adds each check with the name and display settings
 * found for its id. Both providers must be set before Fill is called.
 */
#include "analysis/stability/StabilityChecks.h"

#include "analysis/checks/CheckIds.h"
#include "analysis/stability/StabilityResults.h"
#include "model/criteria/Criteria.h"
#include "model/project/TzqConditions.h"

#include <limits>
#include <memory>

namespace {

struct TPair {
    double provided;
    double required;
};

// The pair with the largest ratio required / provided, the first of equals; a pair with
// nothing provided but something required is the worst.
TPair GoverningPair(std::initializer_list<TPair> pairs)
{
    // Starts below zero so that a pair with ratio 0 can still be taken.
    double largest = -1.0;
    const TPair* taken = nullptr;
    for (const TPair& pair : pairs) {
        if (pair.provided != 0.0) {
            const double ratio = pair.required / pair.provided;
            // Strictly greater, so the earlier pair stays on a tie. For 2.0 provided with 1.5
            // required (0.75) and 1.2 with 1.1 (about 0.92), the second is taken.
            if (ratio > largest) {
                largest = ratio;
                taken = &pair;
            }
        } else if (pair.required != 0.0) {
            largest = std::numeric_limits<double>::infinity();
            taken = &pair;
        } else if (0.0 > largest) {
            // Nothing provided and nothing required counts as ratio 0, so it never displaces a
            // pair already taken at 0 or more.
            largest = 0.0;
            taken = &pair;
        }
    }
    if (taken == nullptr)
        return {pairs.begin()->provided, pairs.begin()->provided};
    return *taken;
}

} // namespace

void CStabilityChecks::Fill(int combinationIndex, const CString& combinationText, const CTzqConditions& conditions)
{
    if (!HasInputs())
        return;
    DeleteAllGroups();
    CDesignCheckGroup* group = AddGroup(std::make_unique<CDesignCheckGroup>());
    group->groupId = CHECK_GROUP_STABILITY;
    using R = CStabilityResults;
    using C = CCriteria;
    auto value = [](const CEquationInputProvider* provider, int id) { return provider->GetValue(id); };
    auto add = [&](int checkId, TPair pair) {
        // Dereferenced unchecked, so each id passed to add must have an entry in the check id
        // table.
        const TCheckIdInfo& info = *FindCheckIdInfo(checkId);
        AddCheck(group, checkId, info.name, pair.provided, pair.required, info.display, combinationIndex,
                 combinationText, info.swap, CString());
    };
    if (conditions.IsCantilever())
        add(CHECK_OVERTURNING,
            GoverningPair({{value(results, R::VALUE_OFS), value(criteria, C::VALUE_REQUIRED_FS_OVERTURNING)},
                           {value(results, R::VALUE_OFS_SEISMIC), value(criteria, C::VALUE_SEISMIC_FS_OVERTURNING)}}));
    if (conditions.IsSlidingChecked())
        add(CHECK_SLIDING,
            GoverningPair({{value(results, R::VALUE_AFS), value(criteria, C::VALUE_REQUIRED_FS_SLIDING)},
                           {value(results, R::VALUE_AFS_SEISMIC), value(criteria, C::VALUE_SEISMIC_FS_SLIDING)}}));
    // Here the criterion is the provided side and the result the required one, the reverse of the
    // safety factors above.
    add(CHECK_BEARING_PRESSURE,
        GoverningPair({{value(criteria, C::VALUE_ALLOWABLE_BEARING_PRESSURE), value(results, R::VALUE_MAX_BEARING)}}));
    add(CHECK_BEARING_ECCENTRICITY,
        GoverningPair({{value(results, R::VALUE_MAX_ECCENTRICITY), value(results, R::VALUE_ECCENTRICITY)}}));
}
