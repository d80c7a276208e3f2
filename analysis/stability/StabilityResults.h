#pragma once
// CStabilityResults: the stability of the wall under one stability combination of one load
// set: overturning and resisting moments, sliding and resisting forces, the factors of
// safety with and without seismic forces, the factored bearing pressure and the eccentricity
// of its resultant against their limits, the four checks and the movement of the wall top.

#include "analysis/stability/StabilityChecks.h"
#include "analysis/stability/StabilityForceRecords.h"
#include "analysis/stability/WallTopDisplacement.h"
#include "framework/model/ModelResultObject.h"
#include "framework/model/NamedResultsCollection.h"
#include "framework/properties/PropertyProviderCollection.h"

#include <memory>

class CAppliedLoadCombination;
class CForceCalcs;
class CUserInputsCIP;

// Its fields are on its page and in its registry form under names of which several repeat
// (the registry keeps the last of them and gives it back to all); it stores no archive.
class CStabilityResults : public CModelResultObject {
    DECLARE_DYNCREATE(CStabilityResults)
public:
    enum EValue {
        VALUE_OFS = 0,
        VALUE_OFS_SEISMIC = 1,
        VALUE_AFS = 2,
        VALUE_AFS_SEISMIC = 3,
        VALUE_REQUIRED_OFS = 4,
        VALUE_REQUIRED_OFS_SEISMIC = 5,
        VALUE_REQUIRED_AFS = 6,
        VALUE_REQUIRED_AFS_SEISMIC = 7,
        VALUE_MAX_BEARING = 8,
        VALUE_ALLOWABLE_BEARING = 9,
        VALUE_ECCENTRICITY = 10,
        VALUE_MAX_ECCENTRICITY = 11,
    };

    CStabilityResults();

    const CModelDescription& GetDescription() const override;

    // index: this result's place among all stability results of the run, which its checks carry.
    // stemSections: the wall's stem sections as the recalculation keeps them (NULL: the wall's).
    void CalculateStabilityForLoadCombination(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                                              const CAppliedLoadCombination& combination, int index,
                                              const CDeflectionCalculator::CGeometryProvider* stemSections = nullptr);
    // Under the unfactored loads; none for a wall supported at its top.
    void CalculateWallTopDisplacement(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                                      const CDeflectionCalculator::CGeometryProvider* stemSections = nullptr);

    // 0 for any other id.
    double GetValue(int id) const override;

    CString name;
    double OTM = 0.0;
    double OTMWithSeismic = 0.0;
    double ResM = 0.0;
    double SF = 0.0;
    double SFWithSeismic = 0.0;
    // Without the seismic records when the seismic forces are apart, like SF.
    double RF = 0.0;
    // Of all the resisting records; not on the page, whose items are the described ones.
    double RFWithSeismic = 0.0;
    double OFS = 0.0;
    double OFSWithSeismic = 0.0;
    double AFS = 0.0;
    double AFSWithSeismic = 0.0;
    double requiredOFS = 0.0;
    double requiredOFSSeismic = 0.0;
    double requiredAFS = 0.0;
    double requiredAFSSeismic = 0.0;
    BYTE overturningApplies = TRUE;
    BYTE slidingApplies = TRUE;
    BYTE overturningPasses = FALSE;
    BYTE slidingPasses = FALSE;
    double maxBearingPressure = 0.0;
    double allowableBearingPressure = 0.0;
    double bearingResultantEccentricity = 0.0;
    double maxBearingResultantEccentricity = 0.0;

    CStabilityChecks checks;
    COverturningMomentCollection overturningMoments;
    COverturningMomentCollection resistingMoments;
    CSlidingForceCollection slidingForces;
    CSlidingForceCollection resistingForces;
    // NULL until calculated, and for a restrained wall.
    std::unique_ptr<TWallTopDisplacement> wallTopDisplacement;

protected:
    void* FieldOwner() override { return this; }

private:
    void AddRecords(const CUserInputsCIP& inputs, const CForceCalcs& forces, const CAppliedLoadCombination& combination,
                    bool seismicApart);
    void SumRecords(bool seismicApart);
};

// As a grid's collection it shows each result's page and adds a new result (hint 18).
class CStabilityResultsCollection : public CNamedResultsCollection<CStabilityResults>,
                                    public CPropertyProviderCollection {
public:
    int GetCount() const override { return CNamedResultsCollection::GetCount(); }
    CPropertyProvider2* GetProvider(int index) const override;
    CPropertyProvider2* AddNew() override;
};
