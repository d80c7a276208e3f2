#include "analysis/results/ConcMasonryLoadCombPairMgr.h"

#include "analysis/results/AppliedLoadCombinationSet.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr int kMostSourceDifferences = 19;

} // namespace

CAppliedLoadCombination* CConcMasonryLoadCombPairMgr::FindClosestCombination(const CAppliedLoadCombination& target,
                                                                            const CAppliedLoadCombinationSet& set)
{
    for (int tolerance = 0; tolerance <= kMostSourceDifferences; ++tolerance) {
        CAppliedLoadCombination* best = nullptr;
        double bestDistance = DBL_MAX;
        for (int i = 0; i < set.GetCount(); ++i) {
            CAppliedLoadCombination* candidate = set.GetCombination(i);
            if (candidate == nullptr || candidate->CountSourceDifferences(target) > tolerance)
                continue;
            const double distance = candidate->GetFactorDistance(target);
            if (best == nullptr || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
            }
        }
        if (best != nullptr)
            return best;
    }
    return nullptr;
}

void CConcMasonryLoadCombPairMgr::BuildPairs(const CAppliedLoadCombinationSet& concreteSet,
                                             const CAppliedLoadCombinationSet& masonrySet, bool concreteOnly)
{
    std::vector<const CAppliedLoadCombination*> used;
    for (int i = 0; i < concreteSet.GetCount(); ++i) {
        CAppliedLoadCombination* concrete = concreteSet.GetCombination(i);
        CAppliedLoadCombination* masonry = FindClosestCombination(*concrete, masonrySet);
        // A wall without masonry checks its concrete under every concrete combination; the
        // masonry partner is never used there.
        if (masonry == nullptr && concreteOnly)
            masonry = concrete;
        if (masonry == nullptr)
            return;
        push_back({concrete, masonry});
        used.push_back(masonry);
    }
    if (concreteOnly)
        return;
    for (int i = 0; i < masonrySet.GetCount(); ++i) {
        CAppliedLoadCombination* masonry = masonrySet.GetCombination(i);
        if (std::find(used.begin(), used.end(), masonry) != used.end())
            continue;
        CAppliedLoadCombination* concrete = FindClosestCombination(*masonry, concreteSet);
        if (concrete == nullptr)
            return;
        push_back({concrete, masonry});
    }
}
