#pragma once
// CStrengthResults: the strength of the wall under one pair of a concrete and a masonry
// combination of one load set: the stem results with their checks, and copies of both
// combinations. The run names it and drives the calculation of its parts.

#include "analysis/results/NamedResultsCollection.h"
#include "analysis/results/ProjectResultsFaces.h"
#include "analysis/stem/StemResults.h"
#include "loadcombos/AppliedLoadCombination.h"

class CStrengthResults : public CProjectStrengthResults {
public:
    CStrengthResults() = default;
    CStrengthResults(const CStrengthResults&) = delete;
    CStrengthResults& operator=(const CStrengthResults&) = delete;

    const CStemResultsFace& GetStemResults() const override { return m_stemFace; }
    const CProjectFootingResults& GetHeelResults() const override { return m_heelFace; }
    const CProjectFootingResults& GetToeResults() const override { return m_toeFace; }

    CString name;
    // Of the run's load sets; -1 until the run sets it.
    int loadSetIndex = -1;
    CAppliedLoadCombination concreteCombination;
    CAppliedLoadCombination masonryCombination;
    CStemResults stem;

private:
    // Until the footing is calculated with the strength results.
    class CNoFootingResults : public CProjectFootingResults {
    public:
        double GetCheckRatio(int) const override { return -1.0; }
        double GetDesignValue(int) const override { return 0.0; }
    };

    CStemResultsFace m_stemFace{stem};
    CNoFootingResults m_heelFace;
    CNoFootingResults m_toeFace;
};

class CStrengthResultsCollection : public CNamedResultsCollection<CStrengthResults> {};
