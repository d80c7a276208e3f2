#pragma once
// φMn per length of wall in full (a reinforced section by the stress block, an unreinforced one
// by the plain-concrete provisions of chapter 22) and the moment checks of ACI 318-02.

#include "equations/aci318/aci318_02/FlexuralStrengthEqns.h"
#include "equations/aci318/aci318_02/PlainConcreteEqns.h"
#include "equations/aci318/aci318_02/StrengthReductionFactorEqns.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// What the per-length moment calculation and its check both hold first: φMn per length and
// the cells of the sub-equations' results. Each input is required by the sub-equation that
// uses it on the path taken.
template <int Id>
class CMomentPerLengthEqn_ACI02 : public CACI02Equation<Id> {
protected:
    CMomentPerLengthEqn_ACI02()
    {
        this->DeclareCells({
            {m_phiMn, VAR_PHI_MN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
            {m_mn, VAR_MN_PER_LENGTH, CELL_BOUND},
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_phiPlain, VAR_PHI_U, CELL_BOUND},
            {m_a, VAR_A_BLOCK, CELL_BOUND},
            {m_phiMoment, VAR_PHI_M, CELL_BOUND},
        });
    }

    CGuardedDouble m_phiMn, m_mn, m_hPlain, m_smPlain, m_phiPlain, m_a, m_phiMoment, m_unreinforced, m_as, m_fy, m_d, m_s,
        m_h, m_castOnSoil, m_fc;
};

// φMn per length: the stress block and φMn of a reinforced section (303 = 0) or the
// plain-concrete strength of 22.5.1 (303 = 1); published, its own value 0.0.
class CMomentCapacityFullCalcPerLengthEqn_ACI02 final : public CMomentPerLengthEqn_ACI02<239> {
public:
    CMomentCapacityFullCalcPerLengthEqn_ACI02();
    double Compute() override;

private:
    CSubEquation<C10_2MomentCapacityphiMnPerLengthEqn_ACI02> m_reinforcedPhiMn;
    CSubEquation<C22_5_1ControllingMnPerLengthEqn_ACI02> m_plainMn;
    CSubEquation<C9_3_5PhiPlainConcreteEqn_ACI02> m_phiPlainEqn;
    CSubEquation<C22_5_1phiMnFromMnPerLengthEqn_ACI02> m_plainPhiMn;
    CSubEquation<CStressBlockDepthaPerLengthEqn_ACI02> m_stressBlock;
    CSubEquation<C10_2MomentCapacityphiMnNWPerLengthEqn_ACI02> m_shownPhiMn;
    CSubEquation<C9_3_2PhiMEqn_ACI02> m_phiMomentEqn;
};

// φMn per length, as the full calculation works it, against Mu per length.
class CMomentCheckPerLengthEqn_ACI02 final : public CMomentPerLengthEqn_ACI02<240> {
public:
    CMomentCheckPerLengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_mu;
    CSubEquation<C22_5_1ControllingMnPerLengthEqn_ACI02> m_plainMn;
    CSubEquation<C9_3_5PhiPlainConcreteEqn_ACI02> m_phiPlainEqn;
    CSubEquation<C22_5_1phiMnFromMnPerLengthEqn_ACI02> m_plainPhiMn;
    CSubEquation<CStressBlockDepthaPerLengthEqn_ACI02> m_stressBlock;
    CSubEquation<C10_2MomentCapacityphiMnPerLengthEqn_ACI02> m_reinforcedPhiMn;
    CSubEquation<C9_3_2PhiMEqn_ACI02> m_phiMomentEqn;
};

// φMn per length against Mu per length, both given
class CMomentCheckSimplePerLengthEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<241>> {
public:
    CMomentCheckSimplePerLengthEqn_ACI02()
        : CTwoCellCheckEqn({VAR_PHI_MN_PER_LENGTH, VAR_MU_PER_LENGTH, IsFirstValueAtLeastSecond, MomentPerLengthCheckText})
    {
    }
};

// φMn against Mu of a section, both given
class C10FlexureCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<121>> {
public:
    C10FlexureCheckEqn_ACI02() : CTwoCellCheckEqn({VAR_PHI_MN, VAR_MU, IsFirstValueAtLeastSecond, MomentCheckText}) {}
};
