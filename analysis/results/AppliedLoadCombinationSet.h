#pragma once
// CAppliedLoadCombinationSet: a stored set of load combinations expanded into the applied
// combinations it stands for, as the analysis of one load set uses them; a drop list of their
// names, each combination named by its text (which tells a wind or seismic direction).
// PrepareAppliedLoadCombinations cuts it down to the load set's own sources; the preparing
// constructor does both at once and makes objects only for the combinations kept. Its page
// shows the name; its stored form (version 1: the name, then the combinations) and registry
// form are not used by the program.

#include "framework/model/ModelResultObject.h"
#include "framework/properties/DropListInfoProvider.h"
#include "loadcombos/AppliedLoadCombinationCollection.h"

#include <set>

class CCriteria;
class CLoadSet;
class CPersistedLoadCombinationSet;

class CAppliedLoadCombinationSet : public CModelResultObject, public CDropListInfoProvider {
    DECLARE_SERIAL(CAppliedLoadCombinationSet)
public:
    CAppliedLoadCombinationSet();
    // With applySds the seismic combinations carry the vertical seismic effect of sds.
    CAppliedLoadCombinationSet(const CPersistedLoadCombinationSet& stored, bool applySds, double sds);
    // Expanded and prepared for the load set.
    CAppliedLoadCombinationSet(const CPersistedLoadCombinationSet& stored, bool applySds, double sds,
                               const CLoadSet& loadSet, const CCriteria& criteria);

    const CModelDescription& GetDescription() const override;
    // A read that fails leaves the set as it was.
    void Serialize(CArchive& ar) override;

    const CString& GetName() const { return m_name; }
    // NULL outside the set.
    CAppliedLoadCombination* GetCombination(int index) const;
    CAppliedLoadCombinationCollection& GetCombinations() { return m_combinations; }

    // The drop list: each combination's name; an empty name outside the set, datum 0.
    int GetCount() const override { return m_combinations.GetCount(); }
    CString& GetString(CString& out, int index) const override;
    int GetItemData(int) const override { return 0; }

    // The sources of the load set that the combinations were cut down to.
    std::set<ETLoadSource> loadSources;

protected:
    void* FieldOwner() override { return this; }

private:
    CString m_name;
    CAppliedLoadCombinationCollection m_combinations;
};

// Keeps of each combination the factors of the sources the load set holds, removes the
// combinations left without a positive factor and the earlier of two equivalent ones, and
// moves the dead-load-only ones to the end.
void PrepareAppliedLoadCombinations(CAppliedLoadCombinationSet& set, const CLoadSet& loadSet,
                                    const CCriteria& criteria);
