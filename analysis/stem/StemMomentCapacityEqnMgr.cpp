/*
 * Turns one stem section into the input variables of the moment-capacity groups and reads the
 * resulting capacity back. The section, axial force and base condition must be set before the
 * inputs are asked for; without a section both input methods leave the collection as it is. For
 * the CSA editions the capacity by strain compatibility is worked out here first and handed to the
 * concrete group as an input.
 */
#include "analysis/stem/StemMomentCapacityEqnMgr.h"

#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "framework/concrete/ConcSection.h"
#include "framework/mechanics/SectionCapacity.h"
#include "framework/units/Quantity.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr CStemEqnMgr::TGroups kMomentCapacityGroups{EGS_MOMENT_CAPACITY, EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH,
                                                     "MasonryMomentCapacityCalc", 6, 0};
constexpr double kMomentSteelModulus = 29000000.0;
constexpr double kCsaPhiS = 0.85;

// φc of the CSA editions, which alone take the strain-compatibility step; 0 for the others.
double CsaPhiC(int code)
{
    switch (code) {
    case CONCRETE_CSA94: return 0.6;
    case CONCRETE_CSA04: return 0.65;
    default: return 0.0;
    }
}

} // namespace

TCsaStressBlock GetCsaStressBlock(double fcPsi)
{
    const double fcMPa = PsiToMPa(fcPsi);
    // At 4000 psi, about 27.6 MPa, alpha1 is about 0.809 and beta1 about 0.901. Both formulas come
    // down to 0.67 at 120 MPa, where the floor takes over.
    return {std::max(0.67, 0.85 - 0.0015 * fcMPa), std::max(0.67, 0.97 - 0.0025 * fcMPa)};
}

double CalcCsaStrainCompatibilityCapacity(int code, double as, double d, double h, double fcPsi, double* c)
{
    *c = 0.0;
    const double phiC = CsaPhiC(code);
    // The exact comparison holds because CsaPhiC returns a literal 0 for the other codes. Areas
    // below 1e-5 count as no bars.
    if (phiC == 0.0 || std::fabs(as) < 1e-5)
        return 0.0;
    const TCsaStressBlock block = GetCsaStressBlock(fcPsi);
    // Beta1 goes in ahead of alpha1, the reverse of the struct's order; swapped, the call would
    // still compile.
    return CalcMomentCapacityStrainCompatibility(block.beta1, 1.0, block.alpha1, as, kMomentSteelModulus, fcPsi, d, h,
                                                 phiC, kCsaPhiS, c);
}

CStemMomentCapacityEqnMgr::CStemMomentCapacityEqnMgr() : CStemEqnMgr(kMomentCapacityGroups) {}

double CStemMomentCapacityEqnMgr::GetCapacity() const
{
    double capacity = 0.0;
    ReadResult(VAR_PHI_MN_PER_LENGTH, MVAR_M_ALLOW_PER_LENGTH, capacity);
    return capacity;
}

void CStemMomentCapacityEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    if (m_section == nullptr)
        return;
    const double as = m_section->GetTotalBarArea(TRUE);
    const double d = m_section->GetEffectiveDepth(TRUE);
    const double h = m_section->thickness;
    double c = 0.0;
    const double mr = CalcCsaStrainCompatibilityCapacity(GetCodeId(), as, d, h, m_section->fc, &c);
    values.SetValue(VAR_SEISMIC_SHEAR_SECOND, 0.0);
    values.SetValue(VAR_LC, 0.0);
    values.SetValue(VAR_FY, m_section->fy);
    values.SetValue(VAR_D, d);
    // The section is a strip one inch wide, so the same area serves as total and as area per
    // length, and the thickness as gross area per length.
    values.SetValue(VAR_AS, as);
    values.SetValue(VAR_AS_PER_LENGTH, as);
    values.SetValue(VAR_AG_PER_LENGTH, h);
    values.SetValue(VAR_NU_PER_LENGTH, m_axialForce);
    values.SetValue(VAR_UNREINFORCED, m_section->GetBarSetCount() == 0 ? 1.0 : 0.0);
    values.SetValue(VAR_SM, m_section->GetSectionModulus());
    values.SetValue(VAR_DEEP_MEMBER_TEST_OFF, 1.0);
    values.SetValue(VAR_UNRESTRAINED_ENDS, m_pinnedBase ? 1.0 : 0.0);
    values.SetValue(VAR_T_ST, h);
    values.SetValue(VAR_SLAB_OR_FOOTING, 0.0);
    values.SetValue(VAR_CAST_AGAINST_SOIL, 0.0);
    for (const int id : TIds{VAR_MU, VAR_VU, VAR_VF_SUPPORT})
        values.SetValue(id, 1.0);
    // Not known here: the equations that need them find them missing.
    for (const int id : TIds{VAR_SHEAR_SPAN, VAR_FC, VAR_MU_PER_LENGTH, VAR_MR_SC_PER_LENGTH, VAR_C_SC, VAR_H,
                         VAR_H_OVERALL})
        values.SetValue(id, -DBL_MAX);
    // The first three values must follow the loop above, which has just marked them as missing.
    // For an ACI edition mr and c arrive as 0, not as missing.
    values.SetValue(VAR_FC, m_section->fc);
    values.SetValue(VAR_MR_SC_PER_LENGTH, mr);
    values.SetValue(VAR_C_SC, c);
    values.SetValue(VAR_X, c);
}

void CStemMomentCapacityEqnMgr::SetMasonryInputs(CSimpleVariableValueCollection& values)
{
    if (m_section == nullptr)
        return;
    const double as = m_section->GetTotalBarArea(TRUE);
    const double d = m_section->GetEffectiveDepth(TRUE);
    const double fm = m_section->masonryStrength;
    // Of these inputs only k carries the axial force, so without bars, where k is 0, the force has
    // no effect on them. A strength of 1500 gives 500 and 1,350,000 for the two arguments taken
    // from fm.
    const double k = as > 0.0 ? CalcNeutralAxisRatioFlanged(as, m_axialForce, d, 1.0, m_section->GetWeightedBarStress(),
                                                             fm / 3.0, 900.0 * fm, kMomentSteelModulus)
                              : 0.0;
    values.SetValue(VAR_SEISMIC_SHEAR_SECOND, 0.0);
    values.SetValue(VAR_LC, 0.0);
    values.SetValue(MVAR_K, k);
    values.SetValue(MVAR_FY, m_section->fy);
    values.SetValue(MVAR_CLAY_UNITS, 0.0);
    values.SetValue(MVAR_FPM, fm);
    values.SetValue(MVAR_D, d);
    values.SetValue(MVAR_AS_PER_LENGTH, as);
}
