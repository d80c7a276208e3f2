#pragma once
// The factored moment resistance Mr of CSA A23.3-94 chapter 10: by the stress block when the
// tension steel yields (c/d at most 700/(700 + fy) of 10.5.2), else by strain compatibility as the
// application works it; per length of wall and of a section, with the moment checks.

#include "equations/common/EchoEqn.h"
#include "equations/common/LabelledCheckEqn.h"
#include "equations/csa/ResistanceFactorEqns.h"
#include "equations/csa/StressBlockEqns.h"
#include "framework/equations/SubEquation.h"

class C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA94 final
    : public CMrAssumingYieldEqn_CSA<CCSA94Equation<5002>> {
public:
    C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA94()
        : CMrAssumingYieldEqn_CSA({VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH, kMrAssumingYieldPerLengthFormula,
                                   BAR_AREA_PER_LENGTH, MOMENT_PER_LENGTH})
    {
    }
};

class CMomentCapacityWithYieldEqn_CSA94 final : public CMrAssumingYieldEqn_CSA<CCSA94Equation<5018>> {
public:
    CMomentCapacityWithYieldEqn_CSA94()
        : CMrAssumingYieldEqn_CSA({VAR_PHI_MN, VAR_AS, kMrAssumingYieldFormula, BAR_AREA, MOMENT})
    {
    }
};

// c/d
class C10_5_2coverdEqn_CSA94 final : public CCSA94Equation<5009> {
public:
    C10_5_2coverdEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override { return m_cOverD = m_c / m_d; }

private:
    CGuardedDouble m_cOverD, m_c, m_d;
};

// The greatest c/d at which the steel yields, 700/(700 + fy), fy in MPa
class C10_5_2coverdlimitEqn_CSA94 final : public CCSA94Equation<5010> {
public:
    C10_5_2coverdlimitEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_limit, m_fyMPa;
};

// Whether the steel yields at the neutral axis given, c/d ≤ 700/(700 + fy): the yield flag.
class C10_5_2RebarYieldTestEqn_CSA94 final : public CCSA94Equation<5074> {
public:
    C10_5_2RebarYieldTestEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_yields, m_cSC, m_c, m_d, m_fyMPa;
};

// Shows the moment resistance of the section that the application worked by strain compatibility.
class CMomentCapacityFromSCEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5077>> {
public:
    CMomentCapacityFromSCEqn_CSA94()
        : CEchoEqn({VAR_MR_SC, "M\xBBr~S~C = ", MOMENT, "(from strain compatibility \xA7\xBE not yielded)"})
    {
    }
};

// The inputs of Mr per length in full, which its check fetches for it.
template <int Id>
class CMrPerLengthInputsEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    CMrPerLengthInputsEqn_CSA94();

    CGuardedDouble m_mrSC, m_cSC, m_c, m_d, m_fyMPa, m_fcMPa, m_fy, m_as, m_fc;
};

// Mr per length: by the stress block when the yield test finds that the steel yields, else the
// strain-compatibility resistance given; published, its own value 0.0.
class C10MomentCapacityFullCalcPerLengthEqn_CSA94 final : public CMrPerLengthInputsEqn_CSA94<5066> {
public:
    C10MomentCapacityFullCalcPerLengthEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_mr, m_yields, m_alpha1, m_a, m_phiC, m_phiS, m_beta1;
    CSubEquation<C10_5_2RebarYieldTestEqn_CSA94> m_yieldTest;
    CSubEquation<C10_1_7Alpha1CalculationEqn_CSA94> m_alpha1Eqn;
    CSubEquation<C10_1_7StressBlockDepthaAssumingYieldPerLengthEqn_CSA94> m_aEqn;
    CSubEquation<C10_1MomentCapacityMrAssumingYieldPerLengthEqn_CSA94> m_mrEqn;
    CSubEquation<C8_4_2PhiCEqn_CSA94> m_phiCEqn;
    CSubEquation<C8_4_3PhiSEqn_CSA94> m_phiSEqn;
    CSubEquation<C10_1_7Beta1CalculationEqn_CSA94> m_beta1Eqn;
};

// Mr per length, as the full calculation works it, against Mf per length.
class C10_1MomentCheckPerLengthEqn_CSA94 final : public CMrPerLengthInputsEqn_CSA94<5069> {
public:
    C10_1MomentCheckPerLengthEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_mf, m_mr;
    CSubEquation<C10MomentCapacityFullCalcPerLengthEqn_CSA94> m_resistance;
};

// Mr per length against Mf per length, both given
class C10_1MomentCheckSimplePerLengthEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5070>> {
public:
    C10_1MomentCheckSimplePerLengthEqn_CSA94()
        : CLabelledCheckEqn({VAR_PHI_MN_PER_LENGTH, "M\xBBr~p~l = ", VAR_MU_PER_LENGTH, "M\xBB" "f~p~l = ", MOMENT_PER_LENGTH})
    {
    }
};

// Mr of a section: the stress block, c/d against its limit, and Mr by yield or the
// strain-compatibility resistance given; it shows no line of its own.
class C10_5_2MomentCapacityEqn_CSA94 final : public CCSA94Equation<5073> {
public:
    C10_5_2MomentCapacityEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_fcMPa, m_as, m_fy, m_fc, m_b, m_d, m_fyMPa, m_mrSC, m_phiC, m_phiS, m_alpha1, m_beta1, m_a, m_c,
        m_cOverD, m_limit, m_mr;
    CSubEquation<C8_4_2PhiCEqn_CSA94> m_phiCEqn;
    CSubEquation<C8_4_3PhiSEqn_CSA94> m_phiSEqn;
    CSubEquation<C10_1_7Alpha1CalculationEqn_CSA94> m_alpha1Eqn;
    CSubEquation<C10_1_7Beta1CalculationEqn_CSA94> m_beta1Eqn;
    CSubEquation<CaCalculationEqn_CSA94> m_aEqn;
    CSubEquation<C10_1_7cCalculationEqn_CSA94> m_cEqn;
    CSubEquation<C10_5_2coverdEqn_CSA94> m_cOverDEqn;
    CSubEquation<C10_5_2coverdlimitEqn_CSA94> m_limitEqn;
    CSubEquation<CMomentCapacityFromSCEqn_CSA94> m_strainCompatibility;
    CSubEquation<CMomentCapacityWithYieldEqn_CSA94> m_mrEqn;
};

// Mr against Mf of a section, both given
class CFlexureCheckEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5123>> {
public:
    CFlexureCheckEqn_CSA94() : CLabelledCheckEqn({VAR_PHI_MN, "M\xBBr = ", VAR_MU, "M\xBB" "f = ", MOMENT}) {}
};
