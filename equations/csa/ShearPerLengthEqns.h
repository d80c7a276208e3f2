#pragma once
// The shear resistance per length of wall or footing by CSA A23.3-94 11.3, which carry no shear
// reinforcement: Vc of 11.3.5.1 up to d = 300 mm, else of 11.3.5.2 with its lower limit, in N/mm
// (published as 182) and back in lb/in (181); Vr = Vc; and the checks against Vf.

#include "equations/common/LabelledCheckEqn.h"
#include "equations/common/ScaledValueEqn.h"
#include "equations/csa/ResistanceFactorEqns.h"
#include "framework/equations/SubEquation.h"

// A term k·λ·φc·√f'c·d of 11.3 per length, in N/mm; its lines show it in the user's unit.
template <int Id>
class CShearPerLengthTermEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    CShearPerLengthTermEqn_CSA94();

    // λ·φc·√f'c·d
    double RootFcDepth() const;

    CGuardedDouble m_vc, m_lambda, m_phiC, m_fcMPa, m_dMm;
};

// Vc,pl = 0.2·λ·φc·√f'c·d
class C11_3_5_1ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA94 final : public CShearPerLengthTermEqn_CSA94<5024> {
public:
    CString GetFormulaText() const override;
    double Compute() override { return m_vc = 0.2 * RootFcDepth(); }
};

// Vc,pl = 260/(1000 + d)·λ·φc·√f'c·d, d in mm
class C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94 final : public CShearPerLengthTermEqn_CSA94<5027> {
public:
    C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override { return m_vc = 260.0 / (1000.0 + m_dMm) * RootFcDepth(); }

private:
    CGuardedDouble m_d;
};

// Vc per length by 11.3.5.1 or 11.3.5.2 with the lower limit 0.1·λ·φc·√f'c·d; λ and φc its own.
class C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94 final : public CCSA94Equation<5083> {
public:
    C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_vc, m_vcNewtons, m_d, m_fcMPa, m_dMm, m_lambda, m_phiC;
    CSubEquation<C11_3_5_1ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA94> m_plain;
    CSubEquation<C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94> m_sizeEffect;
    CSubEquation<C8_6_5LambdaEqn_CSA94> m_lambdaEqn;
    CSubEquation<C8_4_2PhiCEqn_CSA94> m_phiCEqn;
};

// Vr,pl = Vc,pl: no shear reinforcement
class C11_3_4VrfromVcPerLengthEqn_CSA94 final : public CScaledValueEqn<CCSA94Equation<5022>> {
public:
    C11_3_4VrfromVcPerLengthEqn_CSA94()
        : CScaledValueEqn({VAR_PHI_VN_PER_LENGTH, VAR_VC_PER_LENGTH_LB, 1.0, "V\xBBr~p~l=V\xBB" "c~p~l = (%s) = %s",
                           SHEAR_FORCE_PER_LENGTH, SHEAR_FORCE_PER_LENGTH})
    {
    }
};

// The inputs of the shear resistance per length, which its check fetches for it, and the cells
// of what its steps publish.
template <int Id>
class CShearPerLengthCellsEqn_CSA94 : public CCSA94Equation<Id> {
protected:
    CShearPerLengthCellsEqn_CSA94();

    CGuardedDouble m_d, m_fcMPa, m_dMm, m_vr, m_vc, m_vcNewtons, m_lambda, m_phiC;
};

// Vc per length, then Vr per length
class C11_3ShearCapacityFullCalcPerLengthEqn_CSA94 final : public CShearPerLengthCellsEqn_CSA94<5078> {
public:
    double Compute() override;

private:
    CSubEquation<C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94> m_concrete;
    CSubEquation<C11_3_4VrfromVcPerLengthEqn_CSA94> m_resistance;
};

// Vr per length, as the full calculation works it, against Vf per length.
class C11_3ShearCheckPerLengthEqn_CSA94 final : public CShearPerLengthCellsEqn_CSA94<5079> {
public:
    C11_3ShearCheckPerLengthEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_vf;
    CSubEquation<C11_3ShearCapacityFullCalcPerLengthEqn_CSA94> m_resistance;
};

// Vr per length against Vf per length, both given
class C11_3_3ShearCheckSimplePerLengthEqn_CSA94 final : public CLabelledCheckEqn<CCSA94Equation<5080>> {
public:
    C11_3_3ShearCheckSimplePerLengthEqn_CSA94()
        : CLabelledCheckEqn({VAR_PHI_VN_PER_LENGTH, "V\xBBr~p~l = ", VAR_VU_PER_LENGTH, "V\xBB" "f~p~l = ",
                             SHEAR_FORCE_PER_LENGTH})
    {
    }
};
