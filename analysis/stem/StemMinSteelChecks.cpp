/*
 * Compares the steel area at each place from GetFlexuralSteelPlaces with the minimum the concrete
 * code's group works out. Each point gets its section, the size of the moment and the moment
 * capacity at its height, so the capacity provider must be worked out before Calculate runs. The
 * governing pair of areas is stored, and then the display groups are built.
 */
#include "analysis/stem/StemMinSteelChecks.h"

#include "analysis/stem/FlexuralSteelPlaces.h"
#include "analysis/stem/StemVariables.h"
#include "analysis/stem/WallCapacityProvider.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "model/project/UserInputsCIP.h"

#include <cfloat>
#include <cmath>

// The null kind rules out a masonry group, which leaves both masonry numbers unused.
CStemMinSteelCheckEqnMgr::CStemMinSteelCheckEqnMgr() : CStemEqnMgr({EGS_MIN_REINF_CHECK, 0, nullptr, 11, 0}) {}

void CStemMinSteelCheckEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    values.SetValue(VAR_FC, fc);
    values.SetValue(VAR_FY, fy);
    values.SetValue(VAR_D, d);
    values.SetValue(VAR_H_OVERALL, thickness);
    values.SetValue(VAR_AS_PER_LENGTH, As);
    // For a unit length of wall the gross area equals the thickness: 12 thick gives 12 per unit,
    // so the same field serves both inputs.
    values.SetValue(VAR_AG_PER_LENGTH, thickness);
    values.SetValue(VAR_SLAB_OR_FOOTING, 1.0);
    values.SetValue(VAR_MU_PER_LENGTH, Mu);
    values.SetValue(VAR_PHI_MN_PER_LENGTH, phiMn);
}

void CStemMinSteelCheckPoint::Calculate(const NSConcrete::CConcSection& section, bool positive, int codeId,
                                        double momentMagnitude, double momentCapacity, double atHeight)
{
    const double area = section.GetTotalBarArea(TRUE);
    m_manager.fc = section.fc;
    m_manager.fy = section.fy;
    m_manager.d = section.GetEffectiveDepth(TRUE);
    m_manager.thickness = section.thickness;
    m_manager.As = area;
    m_manager.Mu = momentMagnitude;
    m_manager.phiMn = momentCapacity;
    m_manager.SetCodeAndCalculate(codeId);

    providedArea = area;
    // Set before the read, because ReadResult leaves the value alone when it finds nothing.
    // GetGoverningPoint takes a negative area as not calculable, while 0 is a true answer.
    requiredArea = -1.0;
    m_manager.ReadResult(VAR_AS_MIN_PER_LENGTH, VAR_AS_MIN_PER_LENGTH, requiredArea);
    height = atHeight;
    positiveFlexure = positive;
}

CString CStemMinSteelCheckPoint::GetTitleText() const
{
    return FormatFlexuralSteelTitle(height, positiveFlexure);
}

void CStemMinSteelChecks::Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member,
                                    const CStemForces& forces, const CWallCapacityProvider& capacity)
{
    RemoveAllPoints();
    const CRetWall& wall = inputs.m_Wall;
    if (member == nullptr) {
        // Only a stem meant to be reinforced fails for lack of a member; an unreinforced one
        // stores no values here.
        if (wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) == 0.0) {
            StoreValue(VALUE_REQUIRED_AREA, DBL_MAX);
            StoreValue(VALUE_PROVIDED_AREA, 0.0);
        }
        return;
    }
    const int code = inputs.m_Criteria.GetConcreteCodeIndex();
    for (const TFlexuralSteelPlace& place : GetFlexuralSteelPlaces(*member, forces)) {
        CStemMinSteelCheckPoint& point = m_points.Add();
        const double phiMn = capacity.GetMomentCapacityAt(place.height, place.positive);
        // The moment goes in without its sign because place.positive already carries the
        // direction. Without a section the point keeps a required area of 0, which counts as
        // calculated with no demand.
        if (place.section != nullptr)
            point.Calculate(*place.section, place.positive, code, std::fabs(place.moment), phiMn, place.height);
    }
    double provided = 0.0;
    double required = 0.0;
    // The provided area comes first here, the reverse of the order of the EValue ids.
    GetGoverningPoint(&provided, &required);
    StoreValue(VALUE_REQUIRED_AREA, required);
    StoreValue(VALUE_PROVIDED_AREA, provided);
    BuildDisplayGroups();
}

void CStemMinSteelChecks::GetGoverningPoint(double* provided, double* required) const
{
    using P = CStemMinSteelCheckPoint;
    // An area of 0.30 required against 0.40 provided gives 0.75 and governs over 0.30 against
    // 0.60, at 0.5.
    const TDemandCapacity governing = GetGoverningPair(
        [](const P& point) { return TDemandCapacity{point.requiredArea, point.providedArea}; },
        [](const P& point) { return point.requiredArea >= 0.0; });
    *provided = governing.capacity;
    *required = governing.demand;
}
