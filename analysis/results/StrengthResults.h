#pragma once
// CStrengthResults: the strength of the wall under one pair of a concrete and a masonry
// combination of one load set, with copies of both combinations. The run names it and
// drives the calculation of its parts.

#include "analysis/results/NamedResultsCollection.h"
#include "loadcombos/AppliedLoadCombination.h"

class CStrengthResults {
public:
    CStrengthResults() = default;
    CStrengthResults(const CStrengthResults&) = delete;
    CStrengthResults& operator=(const CStrengthResults&) = delete;

    CString name;
    // Of the run's load sets; -1 until the run sets it.
    int loadSetIndex = -1;
    CAppliedLoadCombination concreteCombination;
    CAppliedLoadCombination masonryCombination;
};

class CStrengthResultsCollection : public CNamedResultsCollection<CStrengthResults> {};
