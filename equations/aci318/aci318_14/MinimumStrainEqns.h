#pragma once
// The least net tensile strain of ACI 318-14 7.3.3.1 (in ACI 318-19 mode εty + 0.003): the
// limit, the check of a section per length of wall, and the check of given strains.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/StressBlockEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// εt,min = 0.004
class C7_3_3_1MinimumStrainEqn_ACI14 final : public CACI14Equation<4086> {
public:
    C7_3_3_1MinimumStrainEqn_ACI14();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_strainMin, m_fy;
};

// εt of the section from β1 and a, against the least strain.
class C7_3_3_1MinimumStrainCheckEqn_ACI14 final : public CACI14Equation<4087> {
public:
    C7_3_3_1MinimumStrainCheckEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_limit, m_beta1, m_a, m_strain, m_fc, m_as, m_fy, m_d;
    CSubEquation<C22_2_2_4_3Beta1Eqn_ACI14> m_beta1Eqn;
    CSubEquation<C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14> m_aEqn;
    CSubEquation<C22_2_2ExtremeTensileStrainEqn_ACI14> m_strainEqn;
};

// A given εt against a given εt,min.
class C7_3_3_1MinimumStrainCheckSimpleEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4088>> {
public:
    C7_3_3_1MinimumStrainCheckSimpleEqn_ACI14()
        : CTwoCellCheckEqn({VAR_EPSILON_T, VAR_EPSILON_T_MIN, IsFirstValueAtLeastSecond, MinStrainSimpleCheckText})
    {
    }
};
