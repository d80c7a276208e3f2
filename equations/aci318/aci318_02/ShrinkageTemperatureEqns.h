#pragma once
// Shrinkage and temperature reinforcement of ACI 318-02 7.12.2: the least area for each range
// of the yield strength and the choice between them, the least ratio in its three cases, the
// ratio provided with its check, the largest spacing with its check, and the least flexural
// steel of a footing that 10.5.4 takes from it.

#include "equations/aci318/AreaRatioSteelEqn.h"
#include "equations/aci318/WallRatioKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/FixedValueEqn.h"
#include "framework/equations/SubEquation.h"

// As,min = 0.002·Ag, bars below Grade 60
class C7_12_2_1ShrinkTemp40or50Eqn_ACI02 final : public CAreaRatioSteelEqn<CACI02Equation<4>> {
public:
    C7_12_2_1ShrinkTemp40or50Eqn_ACI02();
};

// As,min = 0.0018·Ag, Grade 60
class C7_12_2_1ShrinkTemp60Eqn_ACI02 final : public CAreaRatioSteelEqn<CACI02Equation<5>> {
public:
    C7_12_2_1ShrinkTemp60Eqn_ACI02();
};

// As,min = 0.0018·(60000/fy)·Ag, above Grade 60, without the lower limit
class C7_12_2_1ShrinkTempOver60Eqn_ACI02 final : public CACI02Equation<6> {
public:
    C7_12_2_1ShrinkTempOver60Eqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_asMin = m_ag * (60000.0 / m_fy * 0.0018); }

private:
    CGuardedDouble m_asMin, m_fy, m_ag;
};

// ρST,min = 0.0018·60000/fy, case (c), without the lower limit
class C7_12_2_1cMinRhoSTEqn_ACI02 final : public CACI02Equation<7> {
public:
    C7_12_2_1cMinRhoSTEqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_rhoMin = 108.0 / m_fy; }

private:
    CGuardedDouble m_rhoMin, m_fy;
};

// ρST,prov = AST/(t·sST)
class C7_12_2_1ProvidedRhoSTEqn_ACI02 final : public CShrinkageRatioProvidedEqn<CACI02Equation<8>> {};

// The least area of a slab or wall section: the case of the yield strength, raised to 0.0014·Ag.
class C7_12_2MinimumSteelSlabEqn_ACI02 final : public CACI02Equation<108> {
public:
    C7_12_2MinimumSteelSlabEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_asMin, m_fy, m_ag;
    CSubEquation<C7_12_2_1ShrinkTempOver60Eqn_ACI02> m_over60;
    CSubEquation<C7_12_2_1ShrinkTemp40or50Eqn_ACI02> m_below60;
};

// ρST,min = 0.0020, case (a), and 0.0018, case (b)
class C7_12_2_1aMinRhoSTEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<109>> {
public:
    C7_12_2_1aMinRhoSTEqn_ACI02();
};

class C7_12_2_1bMinRhoSTEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<110>> {
public:
    C7_12_2_1bMinRhoSTEqn_ACI02();
};

// ρST,prov against ρST,min of the case of the yield strength, not less than 0.0014.
class C7_12_2_1MinRhoSTEqn_ACI02 final : public CACI02Equation<111> {
public:
    C7_12_2_1MinRhoSTEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_rhoMin, m_rhoProvided, m_fy, m_area, m_t, m_spacing;
    CSubEquation<C7_12_2_1ProvidedRhoSTEqn_ACI02> m_provided;
    CSubEquation<C7_12_2_1aMinRhoSTEqn_ACI02> m_caseA;
    CSubEquation<C7_12_2_1cMinRhoSTEqn_ACI02> m_caseC;
    CSubEquation<C7_12_2_1bMinRhoSTEqn_ACI02> m_caseB;
};

// As per length of a footing of uniform thickness against ρST,min·h of 7.12.2.1 (10.5.4), the
// ratio by the case of the yield strength and not less than 0.0014. The waiver of 10.5.3 reaches
// only 10.5.1 and 10.5.2, so the check stands whatever φMn is.
class C10_5_4MinReinfCheckForFootingPerLengthEqn_ACI02 final : public CACI02Equation<254> {
public:
    C10_5_4MinReinfCheckForFootingPerLengthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_asMin, m_as, m_rhoMin, m_fy, m_h;
    CSubEquation<C7_12_2_1aMinRhoSTEqn_ACI02> m_caseA;
    CSubEquation<C7_12_2_1cMinRhoSTEqn_ACI02> m_caseC;
    CSubEquation<C7_12_2_1bMinRhoSTEqn_ACI02> m_caseB;
};

// sST not more than the lesser of 5·t and 18 in.
class C7_12_2_2MaxSTReinfSpacingEqn_ACI02 final : public CACI02Equation<112> {
public:
    C7_12_2_2MaxSTReinfSpacingEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_spacing, m_t;
};
