#pragma once
// CStrengthResults: the strength of the wall under one pair of a concrete and a masonry
// combination of one load set: the stem, heel and toe results with their checks, and copies
// of both combinations. The run names it and drives the calculation of its parts.

#include "analysis/footing/FootingResults.h"
#include "analysis/results/ProjectResultsFaces.h"
#include "analysis/stem/StemResults.h"
#include "framework/model/NamedResultsCollection.h"
#include "loadcombos/AppliedLoadCombination.h"

class CStrengthResults : public CProjectStrengthResults {
public:
    CStrengthResults() = default;
    CStrengthResults(const CStrengthResults&) = delete;
    CStrengthResults& operator=(const CStrengthResults&) = delete;

    const CStemResultsFace& GetStemResults() const override { return m_stemFace; }
    const CHeelResults& GetHeelResults() const override { return heel; }
    const CToeResults& GetToeResults() const override { return toe; }

    CString name;
    // Of the run's load sets; -1 until the run sets it.
    int loadSetIndex = -1;
    CAppliedLoadCombination concreteCombination;
    CAppliedLoadCombination masonryCombination;
    CStemResults stem;
    CHeelResults heel;
    CToeResults toe;

private:
    CStemResultsFace m_stemFace{stem};
};

class CStrengthResultsCollection : public CNamedResultsCollection<CStrengthResults> {};
