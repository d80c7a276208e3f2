#include "analysis/stem/StemShearCapacityEqnMgr.h"

#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "framework/concrete/ConcSection.h"

namespace {

constexpr CStemEqnMgr::TGroups kShearCapacityGroups{EGS_SHEAR_CAPACITY, EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH,
                                                    "MasonryShearCapacityCalc", 8, 2};
// Stands for "no limit" in the masonry group's inputs.
constexpr double kMasonryShearUnlimited = 99999999.0;
constexpr double kMasonryShearLeastShear = 1e-9;

} // namespace

CStemShearCapacityEqnMgr::CStemShearCapacityEqnMgr() : CStemEqnMgr(kShearCapacityGroups) {}

void CStemShearCapacityEqnMgr::SetForces(double axialForce, double shear, double moment)
{
    m_axialForce = axialForce;
    m_shear = shear;
    m_moment = moment;
}

void CStemShearCapacityEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    if (m_section == nullptr)
        return;
    const double as = m_section->GetTotalBarArea(FALSE);
    const double d = m_section->GetEffectiveDepth(FALSE);
    values.SetValue(VAR_FC, m_section->fc);
    values.SetValue(VAR_FY, m_section->fy);
    values.SetValue(VAR_D, d);
    values.SetValue(VAR_AS, as);
    values.SetValue(VAR_NU_PER_LENGTH, m_axialForce);
    values.SetValue(VAR_VU, m_shear);
    values.SetValue(VAR_H, m_section->thickness);
    values.SetValue(VAR_H_OVERALL, m_section->thickness);
    values.SetValue(VAR_UNREINFORCED, m_section->GetBarSetCount() == 0 ? 1.0 : 0.0);
    values.SetValue(VAR_SM, m_section->GetSectionModulus());
    values.SetValue(VAR_SLAB_OR_FOOTING, 1.0);
    values.SetValue(VAR_RHO, d != 0.0 ? as / d : 0.0);
    values.SetValue(VAR_FOOTING_SECTION, 0.0);
}

void CStemShearCapacityEqnMgr::SetMasonryInputs(CSimpleVariableValueCollection& values)
{
    if (m_section == nullptr)
        return;
    values.SetValue(MVAR_FPM, m_section->masonryStrength);
    values.SetValue(MVAR_FY, m_section->fy);
    values.SetValue(MVAR_SHEAR_REINF_CONSIDERED, 0.0);
    values.SetValue(MVAR_SPECIAL_SHEAR_WALL, 0.0);
    values.SetValue(MVAR_D, m_section->GetEffectiveDepth(FALSE));
    values.SetValue(MVAR_S, kMasonryShearUnlimited);
    values.SetValue(MVAR_AV_PROVIDED, kMasonryShearUnlimited);
    values.SetValue(MVAR_AV_PROV, 0.0);
    values.SetValue(MVAR_V, m_shear == 0.0 ? kMasonryShearLeastShear : m_shear);
    values.SetValue(MVAR_M, m_moment);
    values.SetValue(MVAR_P, m_axialForce);
    values.SetValue(MVAR_AN, m_section->thickness);
    values.SetValue(MVAR_179, 0.0);
    values.SetValue(MVAR_D_TOTAL, m_section->thickness);
}
