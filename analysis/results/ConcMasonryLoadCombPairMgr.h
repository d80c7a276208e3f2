#pragma once
// CConcMasonryLoadCombPairMgr: the pairs of a concrete and a masonry combination of one load
// set under which the strength of the wall is checked. The pairs point into the two sets,
// which outlive them.

#include <vector>

class CAppliedLoadCombination;
class CAppliedLoadCombinationSet;

struct TConcMasonryLoadCombPair {
    CAppliedLoadCombination* concrete = nullptr;
    CAppliedLoadCombination* masonry = nullptr;
};

class CConcMasonryLoadCombPairMgr : public std::vector<TConcMasonryLoadCombPair> {
public:
    // Each concrete combination with its closest masonry one; unless concreteOnly, then each
    // masonry combination no concrete one chose with its closest concrete one. Pairing stops
    // at the first combination without a partner, except that with concreteOnly a concrete
    // combination without one is paired with itself.
    void BuildPairs(const CAppliedLoadCombinationSet& concreteSet, const CAppliedLoadCombinationSet& masonrySet,
                    bool concreteOnly);

    // Of the combinations differing from the target in the fewest sources (at most 19), the
    // one with the smallest factor distance, the first of equals; NULL when there is none.
    static CAppliedLoadCombination* FindClosestCombination(const CAppliedLoadCombination& target,
                                                           const CAppliedLoadCombinationSet& set);
};
