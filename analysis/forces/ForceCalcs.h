#pragma once
// CForceCalcs: the unfactored loads on the wall under one load set, one force object of each
// kind, calculated once in a fixed order. A force object whose load the load set does not
// have keeps its zero loads; its readers test the same condition.

#include "analysis/forces/AreaSurchargePressure.h"
#include "analysis/forces/AxialStemForce.h"
#include "analysis/forces/BackfillPressure.h"
#include "analysis/forces/BearingPressure.h"
#include "analysis/forces/FrictionForce.h"
#include "analysis/forces/LateralPressure.h"
#include "analysis/forces/PassiveToePressure.h"
#include "analysis/forces/SeismicForce.h"
#include "analysis/forces/SurchargePressure.h"
#include "analysis/forces/WaterPressure.h"
#include "analysis/forces/WeightForces.h"

#include "framework/model/ArchivedPtrArray.h"
#include "platform/mfc/Object.h"

// It stores nothing in an archive.
class CForceCalcs : public CObject {
    DECLARE_SERIAL(CForceCalcs)
public:
    CForceCalcs() = default;
    CForceCalcs(const CForceCalcs&) = delete;
    CForceCalcs& operator=(const CForceCalcs&) = delete;

    // The forms are those of the criteria's concrete and stability combination sets.
    void Calculate(const CCriteria& criteria, const CRetWall& wall, const CLoadSet& loadSet, int concreteForm, int stabilityForm);
    // False when an earth pressure came out without a value: nothing can then be checked.
    bool IsCalculable() const { return backfill.IsCalculable() && seismic.IsCalculable(); }

    CBackfillPressure backfill;
    CPassiveToePressure passive;
    CWallWeights wallWeights;
    CSoilWeights soilWeights;
    CWaterPressure water;
    CSurchargePressure surcharge;
    CAreaSurchargePressure areaSurcharge;
    CLateralPressure lateral;
    CAxialStemForce axial;
    CSeismicForce seismic;
    CBearingPressure bearing;
    CFrictionForce friction;
    // Always carried down to the key bottom, as IBC 2009 has it for sliding.
    CBackfillPressure backfillToKeyBottom;
};

// The force calculations of a run, element i for load set i; owns them. An index outside the
// collection raises CInvalidArgException. Its stored form is the elements' object array.
class CForceCalcsCollection : public CArchivedPtrArray<CForceCalcs> {
public:
    int GetCount() const { return static_cast<int>(GetSize()); }
};
