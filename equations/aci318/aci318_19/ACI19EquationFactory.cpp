/*
 * Connects equation identifiers with the classes of the ACI 318-19 library. One list answers
 * whether an identifier belongs to the factory, and one table supplies both the new object and its
 * title. Registration hands the membership test and the creator to the equation groups as a pair,
 * so the two must agree.
 */
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"

#include "equations/aci318/aci318_19/OneWayShearEqns_ACI19.h"
#include "equations/aci318/aci318_19/ReinforcementEqns_ACI19.h"
#include "equations/aci318/aci318_19/ShearReinforcedMemberEqns_ACI19.h"
#include "equations/common/groups/EquationLibraries.h"
#include "framework/equations/FactoryTable.h"

#include <algorithm>
#include <iterator>

namespace {

// Must hold the same identifiers as the rows of kACI19Equations: one listed only here would be
// claimed by the library and yet not be created.
constexpr int kFactoryIds[] = {7000, 7001, 7002, 7003, 7007, 7008, 7009, 7016};

// One row per class the factory makes, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kACI19Equations[] = {
    {7000, New<C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19>, "C22_5_5_1 Nominal One-Way Shear Capacity, case (a)"},
    {7001, New<C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19>, "C22_5_5_1 Nominal One-Way Shear Capacity, case (b)"},
    {7002, New<C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19>, "C22_5_5_1 Nominal One-Way Shear Capacity, case (c)"},
    {7003, New<C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19>, "C22_5_5_1 Nominal One-Way Shear Capacity, case (c)"},
    {7007, New<C22_5_5_1ShearCapacityOneWayForShearReinforcedMembers_ACI19>},
    {7008, New<C22_5_5_1ShearCheckOneWayForShearReinforcedMembers_ACI19>},
    {7009, New<C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19>},
    {7016, New<C18_10_6_2_b_DriftCapacityCheckForSpecialWallsEqn_ACI19>},
};

} // namespace

bool IsACI19EquationId(int equationId)
{
    // The range has gaps, so a test from 7000 to 7016 would be wrong: 7004, 7010 and 7011 are
    // sub-equations and give false.
    return std::find(std::begin(kFactoryIds), std::end(kFactoryIds), equationId) != std::end(kFactoryIds);
}

CEquation* CreateACI19Equation(int equationId)
{
    return CreateFromTable(kACI19Equations, equationId);
}

void RegisterACI19Equations()
{
    RegisterEquationLibrary(EEquationLibrary::ACI19, {IsACI19EquationId, CreateACI19Equation});
}

CString TACI19Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kACI19Equations, equationId);
    // 7000 has a title in its row; 7007 has a row without one and gets the placeholder.
    return title != nullptr ? title : kACI19TitlePlaceholder;
}
