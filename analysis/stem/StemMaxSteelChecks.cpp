/*
 * Checks that the tension steel strains enough at each place GetFlexuralSteelPlaces finds for the
 * member and the forces. A point copies its section's data into its equation manager, runs the
 * code's group and reads back the actual and the least allowed strain. The governing pair over the
 * points is stored, and then the display groups are built.
 */
#include "analysis/stem/StemMaxSteelChecks.h"

#include "analysis/stem/FlexuralSteelPlaces.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "model/criteria/BuildingCode.h"
#include "model/project/UserInputsCIP.h"

#include <cfloat>

// The null kind keeps a masonry group from being requested, so the two masonry numbers go unused.
CStemMaxSteelCheckEqnMgr::CStemMaxSteelCheckEqnMgr() : CStemEqnMgr({EGS_MAX_REINF_CHECK, 0, nullptr, 12, 0}) {}

void CStemMaxSteelCheckEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    values.SetValue(VAR_FC, fc);
    values.SetValue(VAR_FY, fy);
    values.SetValue(VAR_D, d);
    values.SetValue(VAR_AS_PER_LENGTH, As);
}

void CStemMaxSteelCheckPoint::Calculate(const NSConcrete::CConcSection& section, bool positive, int codeId,
                                        double atHeight)
{
    m_manager.fc = section.fc;
    m_manager.fy = section.fy;
    m_manager.d = section.GetEffectiveDepth(TRUE);
    m_manager.As = section.GetTotalBarArea(TRUE);
    m_manager.SetCodeAndCalculate(codeId);

    // With no masonry group here, repeating the id merely fills the masonry parameter.
    m_manager.ReadResult(VAR_EPSILON_T, VAR_EPSILON_T, netTensileStrain);
    m_manager.ReadResult(VAR_EPSILON_T_MIN_CHECK, VAR_EPSILON_T_MIN_CHECK, minimumStrain);
    // Without a group both strains keep their earlier values, so this flag is what tells a missing
    // result from a real 0.
    notCalculable = !m_manager.HasGroup();
    height = atHeight;
    positiveFlexure = positive;
}

CString CStemMaxSteelCheckPoint::GetTitleText() const
{
    return FormatFlexuralSteelTitle(height, positiveFlexure);
}

void CStemMaxSteelChecks::Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member,
                                    const CStemForces& forces)
{
    RemoveAllPoints();
    const CCriteria& criteria = inputs.m_Criteria;
    const int concreteCode = criteria.GetConcreteCode();
    // Leaves before any value is stored, with the old points already removed.
    if (concreteCode == CONCRETE_CODE_CSA_A23_3_94 || concreteCode == CONCRETE_CODE_CSA_A23_3_04)
        return;
    const CRetWall& wall = inputs.m_Wall;
    if (member == nullptr) {
        // A reinforced stem that gave no member is stored as failing: the largest demand against a
        // strain of 0.
        if (wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) == 0.0) {
            StoreValue(VALUE_MINIMUM_STRAIN, DBL_MAX);
            StoreValue(VALUE_NET_TENSILE_STRAIN, 0.0);
        }
        return;
    }
    const int code = criteria.GetConcreteCodeIndex();
    for (const TFlexuralSteelPlace& place : GetFlexuralSteelPlaces(*member, forces)) {
        // A place without a section still gets a point, which keeps its zero strains and so brings
        // no demand.
        CStemMaxSteelCheckPoint& point = m_points.Add();
        if (place.section != nullptr)
            point.Calculate(*place.section, place.positive, code, place.height);
    }
    double minimumStrain = 0.0;
    double netTensileStrain = 0.0;
    GetGoverningValues(&minimumStrain, &netTensileStrain);
    StoreValue(VALUE_MINIMUM_STRAIN, minimumStrain);
    StoreValue(VALUE_NET_TENSILE_STRAIN, netTensileStrain);
    BuildDisplayGroups();
}

void CStemMaxSteelChecks::GetGoverningValues(double* minimumStrain, double* netTensileStrain) const
{
    using P = CStemMaxSteelCheckPoint;
    // The least strain is the demand, so the place with the smallest margin governs: 0.004 against
    // 0.005 gives 0.8 and beats 0.004 against 0.010, at 0.4.
    const TDemandCapacity governing = GetGoverningPair(
        [](const P& point) { return TDemandCapacity{point.minimumStrain, point.netTensileStrain}; },
        [](const P& point) { return !point.notCalculable; });
    *minimumStrain = governing.demand;
    *netTensileStrain = governing.capacity;
}
