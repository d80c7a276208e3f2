#pragma once
// Flexural strength of ACI 318-14 22.3: φMn of a section and per length of wall, the full
// per-length calculation that chooses between the reinforced and the plain-concrete
// provisions, and the moment checks.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/PlainConcreteEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_14/StressBlockEqns.h"
#include "equations/aci318/FlexureKinds.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/TwoCellCheckEqn.h"

// φMn of a section
class C22_3MomentCapacityphiMnEqn_ACI14 final : public CPhiMnEqn<CACI14Equation<4044>> {
public:
    C22_3MomentCapacityphiMnEqn_ACI14();
};

// φMn per length of wall
class C22_3MomentCapacityphiMnPerLengthEqn_ACI14 final : public CPhiMnEqn<CACI14Equation<4045>> {
public:
    C22_3MomentCapacityphiMnPerLengthEqn_ACI14();
};

// What the per-length moment calculation and its check both hold: the cells of the
// sub-equations' results, then the inputs of the section (in this order, around the check's
// own demand).
template <int Id>
class CMomentPerLengthEquation : public CACI14Equation<Id> {
protected:
    void DeclareResultCells(unsigned phiMnRoles)
    {
        this->DeclareCells({
            {m_phiMn, VAR_PHI_MN_PER_LENGTH, phiMnRoles},
            {m_mn, VAR_MN_PER_LENGTH, CELL_BOUND},
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_a, VAR_A_BLOCK, CELL_BOUND},
            {m_phiMoment, VAR_PHI_M, CELL_BOUND},
            {m_phiShear, VAR_PHI_V, CELL_BOUND},
            {m_phiTension, VAR_PHI_T, CELL_BOUND},
            {m_phiBearing, VAR_PHI_B, CELL_BOUND},
            {m_phiPlain, VAR_PHI_U, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
        });
    }
    // Each input is required by the sub-equation that uses it on the path taken.
    void DeclareSectionInputs()
    {
        static constexpr double kReinforcedOrNot[] = {0.0, 1.0};
        this->DeclareCells({
            {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kReinforcedOrNot},
            {m_s, VAR_SM, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
            {m_fy, VAR_FY, CELL_INPUT},
            {m_d, VAR_D, CELL_INPUT},
        });
    }
    CString GetCodeNote() const override { return "The calculation assumes no axial compression."; }

    CGuardedDouble m_phiMn, m_mn, m_hPlain, m_smPlain, m_a, m_phiMoment, m_phiShear, m_phiTension, m_phiBearing,
        m_phiPlain, m_lambda, m_unreinforced, m_s, m_h, m_castOnSoil, m_fc, m_as, m_fy, m_d;
};

// φMn per length: the stress block and φMn of a reinforced section or, for an unreinforced
// one (303 not 0), the plain-concrete strength of 14.5.2. In ACI 318-19 mode a reinforced
// section takes φ from its net tensile strain (ACI 318-19 Table 21.2.2).
class C22_3MomentCapacityFullCalcPerLengthEqn_ACI14 final : public CMomentPerLengthEquation<4162> {
public:
    C22_3MomentCapacityFullCalcPerLengthEqn_ACI14();
    double Compute() override;

private:
    CSubEquation<C14_5_2_1ControllingMnPerLengthEqn_ACI14> m_plainMn;
    CSubEquation<C14_5_2phiMnFromMnPerLengthEqn_ACI14> m_plainPhiMn;
    CSubEquation<C22_2_2_4StressBlockDepthaPerLengthEqn_ACI14> m_stressBlock;
    CSubEquation<C22_3MomentCapacityphiMnPerLengthEqn_ACI14> m_reinforcedPhiMn;
    CSubEquation<C21_1_1PhiFactorsSimpleEqn_ACI14> m_phiFactors;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
};

// φMn per length against Mu per length
class C22_3MomentCheckSimplePerLengthEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4164>> {
public:
    C22_3MomentCheckSimplePerLengthEqn_ACI14()
        : CTwoCellCheckEqn({VAR_PHI_MN_PER_LENGTH, VAR_MU_PER_LENGTH, IsFirstValueAtLeastSecond, MomentPerLengthCheckText})
    {
    }
};

// φMn against Mu of a section
class C22_3MomentCheckSimpleEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4165>> {
public:
    C22_3MomentCheckSimpleEqn_ACI14()
        : CTwoCellCheckEqn({VAR_PHI_MN, VAR_MU, IsFirstValueAtLeastSecond, MomentCheckText})
    {
    }
};

// The moment check of a wall strip: the full per-length calculation, then the simple check.
class C22_3MomentCheckPerLengthEqn_ACI14 final : public CMomentPerLengthEquation<4163> {
public:
    C22_3MomentCheckPerLengthEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_mu;
    CSubEquation<C22_3MomentCapacityFullCalcPerLengthEqn_ACI14> m_capacity;
    CSubEquation<C22_3MomentCheckSimplePerLengthEqn_ACI14> m_check;
};
