#pragma once
// One-way shear per length of wall (ACI 318-14 22.5): Vc per length, φVn from it, the full
// per-length calculation that chooses between the reinforced and the plain-concrete
// provisions (and, in ACI 318-19 mode, takes Vc of ACI 318-19 Table 22.5.5.1(c)), and the checks.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/PlainConcreteEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_19/OneWayShearEqns_ACI19.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/ProductEqn.h"
#include "equations/common/TwoCellCheckEqn.h"

// φVn = φv·Vc per length (no shear reinforcement)
class C22_5_1_1phiVnfromVcPerLengthEqn_ACI14 final : public CProductEqn<CACI14Equation<4052>> {
public:
    C22_5_1_1phiVnfromVcPerLengthEqn_ACI14();
    CString GetCodeNote() const override;
};

// Vc = 2λ√f'c·d per length (the web width is left out), √f'c at most 100 psi
class C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14 final : public CACI14Equation<4055> {
public:
    C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_vc, m_lambda, m_fc, m_d;
};

// What the per-length shear calculation and its check both hold: the cells of the
// sub-equations' results, then the inputs of the section (around the check's own demand).
template <int Id>
class CShearPerLengthEquation : public CACI14Equation<Id> {
protected:
    void DeclareResultCells(unsigned phiVnRoles)
    {
        this->DeclareCells({
            {m_phiVn, VAR_PHI_VN_PER_LENGTH, phiVnRoles},
            {m_hPlain, VAR_H_PLAIN, CELL_BOUND},
            {m_smPlain, VAR_SM_PLAIN_PER_LENGTH, CELL_BOUND},
            {m_vnPlain, VAR_VN_PER_LENGTH, CELL_BOUND},
            {m_lambda, VAR_LAMBDA, CELL_BOUND},
            {m_vc, VAR_VC_PER_LENGTH, CELL_BOUND},
            {m_phiMoment, VAR_PHI_M, CELL_BOUND},
            {m_phiShear, VAR_PHI_V, CELL_BOUND},
            {m_phiTension, VAR_PHI_T, CELL_BOUND},
            {m_phiBearing, VAR_PHI_B, CELL_BOUND},
            {m_phiPlain, VAR_PHI_U, CELL_BOUND},
        });
    }
    // Each input is required by the sub-equation that uses it on the path taken; Nu may be
    // left out (no axial load).
    void DeclareSectionInputs()
    {
        static constexpr double kNoOrYes[] = {0.0, 1.0};
        this->DeclareCells({
            {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kNoOrYes},
            {m_s, VAR_SM, CELL_INPUT},
            {m_h, VAR_H, CELL_INPUT},
            {m_castOnSoil, VAR_CAST_AGAINST_SOIL, CELL_INPUT},
            {m_fc, VAR_FC, CELL_INPUT},
            {m_d, VAR_D, CELL_INPUT},
            {m_nu, VAR_NU_PER_LENGTH, CELL_INPUT},
            {m_rho, VAR_RHO, CELL_INPUT},
            {m_footing, VAR_FOOTING_SECTION, CELL_INPUT, kNoOrYes},
        });
    }

    CGuardedDouble m_phiVn, m_hPlain, m_smPlain, m_vnPlain, m_lambda, m_vc, m_phiMoment, m_phiShear, m_phiTension,
        m_phiBearing, m_phiPlain, m_unreinforced, m_s, m_h, m_castOnSoil, m_fc, m_d, m_nu, m_rho, m_footing;
};

// φVn per length: Vc and φVn of a reinforced section (Vc of ACI 318-19 in that mode) or, for
// an unreinforced one (303 not 0), the plain-concrete strength of 14.5.5.
class C22_5ShearCapacityFullCalcPerLengthEqn_ACI14 final : public CShearPerLengthEquation<4169> {
public:
    C22_5ShearCapacityFullCalcPerLengthEqn_ACI14();
    double Compute() override;

private:
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
    CSubEquation<C14_5_5_1VnPerLengthEqn_ACI14> m_plainVn;
    CSubEquation<C14_5_5phiVnFromVnPerLengthEqn_ACI14> m_plainPhiVn;
    CSubEquation<C22_5_5_1ConcreteShearCapacityVcPerLengthEqn_ACI14> m_vcACI14;
    CSubEquation<C22_5_1_1phiVnfromVcPerLengthEqn_ACI14> m_reinforcedPhiVn;
    CSubEquation<C21_1_1PhiFactorsSimpleEqn_ACI14> m_phiFactors;
    CSubEquation<C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19> m_vcACI19;
};

// φVn per length against Vu per length
class C22_5ShearCheckSimplePerLengthEqn_ACI14 final : public CTwoCellCheckEqn<CACI14Equation<4171>> {
public:
    C22_5ShearCheckSimplePerLengthEqn_ACI14()
        : CTwoCellCheckEqn({VAR_PHI_VN_PER_LENGTH, VAR_VU_PER_LENGTH, IsFirstValueAtLeastSecond, ShearPerLengthCheckText})
    {
    }
};

// The one-way shear check of a wall strip: the full per-length calculation, then the simple check.
class C22_5ShearCheckPerLengthEqn_ACI14 final : public CShearPerLengthEquation<4170> {
public:
    C22_5ShearCheckPerLengthEqn_ACI14();
    CString GetCodeNote() const override;
    double Compute() override;

private:
    CGuardedDouble m_vu;
    CSubEquation<C22_5ShearCapacityFullCalcPerLengthEqn_ACI14> m_capacity;
    CSubEquation<C22_5ShearCheckSimplePerLengthEqn_ACI14> m_check;
};
