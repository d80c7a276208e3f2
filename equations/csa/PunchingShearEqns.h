#pragma once
// Two-way (punching) shear around a column by CSA A23.3-94 13.4: the factored shear stress
// resistance vc, the least of (a), (b) and (c) of 13.4.4 in MPa (and in psi), the fractions γv of
// the transferred moments (13.4.5.3) and the factored shear stress vf (13.4.5.5), with the
// echoes of the section's values.

#include "equations/common/EchoEqn.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/csa/CSA94EquationsBase.h"
#include "equations/csa/PunchingShearKinds.h"
#include "framework/equations/SubEquation.h"

class C13_4_3_1PunchingShearPerimeterEchoEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5114>> {
public:
    C13_4_3_1PunchingShearPerimeterEchoEqn_CSA94()
        : CEchoEqn({VAR_BO, "b\xBBo = ", DEPTH, "(perimeter of critical section)"})
    {
    }
};

// βc, shown as a bare number
class C13_4_4aColumnWidthRatioEchoEqn_CSA94 final : public CCSA94Equation<5115> {
public:
    C13_4_4aColumnWidthRatioEchoEqn_CSA94() { DeclareCells({{m_betaC, VAR_BETA, CELL_REQUIRED_INPUT}}); }
    double Compute() override;

private:
    CGuardedDouble m_betaC;
};

class CJxEchoEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5059>> {
public:
    CJxEchoEqn_CSA94() : CEchoEqn({VAR_JX, "J\xBBx = ", POLAR_MOMENT_OF_INERTIA, "(calculated from CDH p. 5-26)"}) {}
};

class CJzEchoEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5060>> {
public:
    CJzEchoEqn_CSA94() : CEchoEqn({VAR_JZ, "J\xBBz = ", POLAR_MOMENT_OF_INERTIA, "(calculated from CDH p. 5-26)"}) {}
};

class CdEchoEqn_CSA94 final : public CEchoEqn<CCSA94Equation<5058>> {
public:
    CdEchoEqn_CSA94() : CEchoEqn({VAR_D, "d = ", DEPTH, ""}) {}
};

// αs of 13.4.4(b) by the column's location
class C13_4_4bPunchingInteriorColumnLocationValueEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5116>> {
public:
    C13_4_4bPunchingInteriorColumnLocationValueEqn_CSA94()
        : CFixedValueEqn({VAR_ALPHA_S, 4.0, "\xA7" "a\xBBs = %s", "(interior column)"})
    {
    }
};

class C13_4_4bPunchingEdgeColumnLocationValueEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5117>> {
public:
    C13_4_4bPunchingEdgeColumnLocationValueEqn_CSA94() : CFixedValueEqn({VAR_ALPHA_S, 3.0, "\xA7" "a\xBBs = %s", "(edge column)"}) {}
};

class C13_4_4bPunchingCornerColumnLocationValueEqn_CSA94 final : public CFixedValueEqn<CCSA94Equation<5118>> {
public:
    C13_4_4bPunchingCornerColumnLocationValueEqn_CSA94()
        : CFixedValueEqn({VAR_ALPHA_S, 2.0, "\xA7" "a\xBBs = %s", "(corner column)"})
    {
    }
};

// αs of the location 295 (0 interior, 1 edge, 2 corner), shown by the chosen location value
class C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94 final : public CCSA94Equation<5119> {
public:
    C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94();
    double Compute() override;

private:
    CGuardedDouble m_alphaS, m_location;
    CSubEquation<C13_4_4bPunchingInteriorColumnLocationValueEqn_CSA94> m_interior;
    CSubEquation<C13_4_4bPunchingEdgeColumnLocationValueEqn_CSA94> m_edge;
    CSubEquation<C13_4_4bPunchingCornerColumnLocationValueEqn_CSA94> m_corner;
};

// vc = 0.2·(1 + 2/βc)·λ·φc·√f'c
class C13_4_4aPunchingShearCapacityEqn1Eqn_CSA94 final : public CPunchingShearResistanceEqn_CSA<CCSA94Equation<5048>> {
public:
    C13_4_4aPunchingShearCapacityEqn1Eqn_CSA94();
};

// vc = (αs·d/bo + 0.2)·λ·φc·√f'c
class C13_4_4bPunchingShearCapacityEqn2Eqn_CSA94 final : public CPunchingShearResistanceEqn_CSA<CCSA94Equation<5049>> {
public:
    C13_4_4bPunchingShearCapacityEqn2Eqn_CSA94();
};

// vc = 0.4·λ·φc·√f'c
class C13_4_4cPunchingShearCapacityEqn3Eqn_CSA94 final : public CPunchingShearResistanceEqn_CSA<CCSA94Equation<5050>> {
public:
    C13_4_4cPunchingShearCapacityEqn3Eqn_CSA94();
};

class C13_4_4PunchingShearCapacityControllingValueEqn_CSA94 final
    : public CPunchingShearControllingValueEqn_CSA<CCSA94Equation<5120>, C13_4_4bPunchingColumnLocationValueEchoEqn_CSA94,
                                                   C13_4_4aPunchingShearCapacityEqn1Eqn_CSA94,
                                                   C13_4_4bPunchingShearCapacityEqn2Eqn_CSA94,
                                                   C13_4_4cPunchingShearCapacityEqn3Eqn_CSA94> {};

// γv = 1 − 1/(1 + (2/3)·√(first/second)): about x from bz/bx, about z from bx/bz.
template <int Id>
class CPunchingShearStressFactorEqn_CSA94 : public CCSA94Equation<Id> {
public:
    CString GetFormulaText() const override;
    double Compute() override;

protected:
    CPunchingShearStressFactorEqn_CSA94(int resultId, int firstId, int secondId, const char* formula);

private:
    const char* const m_formula; // first, second, γv
    CGuardedDouble m_gamma, m_first, m_second;
};

class C13_4_5_3PunchingShearStressFactorXEqn_CSA94 final : public CPunchingShearStressFactorEqn_CSA94<5051> {
public:
    C13_4_5_3PunchingShearStressFactorXEqn_CSA94();
};

class C13_4_5_3PunchingShearStressFactorZEqn_CSA94 final : public CPunchingShearStressFactorEqn_CSA94<5052> {
public:
    C13_4_5_3PunchingShearStressFactorZEqn_CSA94();
};

// vf = Vf/(bo·d) + γvx·Mfx·ex/Jx + γvz·Mfz·ez/Jz, in psi; a term without moment adds nothing.
class C13_4_5_5PunchingShearAppliedStressEqn_CSA94 final : public CCSA94Equation<5053> {
public:
    C13_4_5_5PunchingShearAppliedStressEqn_CSA94();
    CString GetFormulaText() const override;
    double Compute() override;

private:
    CGuardedDouble m_vf, m_shear, m_bo, m_d, m_gammaX, m_mx, m_ex, m_jx, m_gammaZ, m_mz, m_ez, m_jz;
};
