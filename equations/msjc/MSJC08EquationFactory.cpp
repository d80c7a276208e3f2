#include "equations/msjc/MSJC08EquationFactory.h"

#include "equations/common/groups/EquationLibraries.h"
#include "equations/msjc/MSJC08CheckEqns.h"
#include "equations/msjc/MSJC08EquationsBase.h"
#include "equations/msjc/MSJC08ValueEqns.h"
#include "framework/equations/FactoryTable.h"

namespace {

constexpr int kFirstMSJC08Id = 9000;
constexpr int kLastMSJC08Id = 9018;

// One row per class, by identifier; a title only where the class has its own.
const TFactoryRow<CEquation> kMSJC08Equations[] = {
    {9000, New<CBeamServiceDeflectionEqn_MSJC08>, "Beam Service Deflection"},
    {9001, New<C2_3_3_4RhoEqn_MSJC08>, "2_3_3_4 Rho"},
    {9002, New<CfbBasedOnMcEqn_MSJC08>, "fb Based On Mc"},
    {9003, New<C1_13_3_2IeffCalculationEqn_MSJC08>, "1_13_3_2 Ieff Calculation"},
    {9004, New<C1_13_3_2McrForASDEqn_MSJC08>, "1_13_3_2 Mcr For ASD"},
    {9005, New<C1_13_3_2McrForStrengthDesignEqn_MSJC08>, "1_13_3_2 Mcr For Strength Design"},
    {9006, New<C2_3_3_4SpecialReinfdShearWallRhoMaxEqn_MSJC08>, "2_3_3_4 Special Reinfd Shear Wall Rho Max"},
    {9007, New<C3_2_2_4_2MomentMagnificationFactorEqn_MSJC08>, "3_2_2_4_2 Moment Magnification Factor"},
    {9008, New<C3_2_2_4_2MagnifiedMomentEqn_MSJC08>, "3_2_2_4_2 Magnified Moment"},
    {9009, New<CTufromTEqn_MSJC08>},
    {9010, New<C1_13_3BeamDeflectionCheckForASDEqn_MSJC08>},
    {9011, New<C1_13_3BeamDeflectionCheckForStrengthEqn_MSJC08>},
    {9012, New<C1_13_3BeamDeflectionCheckEqn_MSJC08>},
    {9013, New<C2_3_3_4SpecialReinfdShearWallRhoMaxCheckEqn_MSJC08>},
    {9014, New<C3_2_2CombinedCompressionCheckEqn_MSJC08>},
    {9015, New<C3_2_2_4MomentMagnifiedForPDeltaEqn_MSJC08>},
    {9016, New<C3_2_3AxialTensionCheckEqn_MSJC08>},
    {9017, New<C3_3_4_2_2FlexuralCrackingCheckEqn_MSJC08>},
    {9018, New<C3_3_6_2VertHorzShearReinfRatioEqn_MSJC08>},
};

} // namespace

bool IsMSJC08EquationId(int equationId)
{
    return equationId >= kFirstMSJC08Id && equationId <= kLastMSJC08Id;
}

CEquation* CreateMSJC08Equation(int equationId)
{
    return CreateFromTable(kMSJC08Equations, equationId);
}

void RegisterMSJC08Equations()
{
    RegisterEquationLibrary(EEquationLibrary::MSJC08, {IsMSJC08EquationId, CreateMSJC08Equation});
}

CString TMSJC08Edition::TitleOf(int equationId)
{
    const char* title = TitleFromTable(kMSJC08Equations, equationId);
    return title != nullptr ? title : kEqnNamePlaceholder;
}
