#pragma once
// Shrinkage and temperature reinforcement (ACI 318-14 24.4.3): the ratio provided, the least
// ratio by the yield strength, their check, and the largest spacing.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/WallRatioKinds.h"

// ρST,prov = AST/(t·sST)
class C24_4_3_2ProvidedRhoSTEqn_ACI14 final : public CShrinkageRatioProvidedEqn<CACI14Equation<4063>> {
public:
    CString GetCodeNote() const override;
};

// ρST,min: 0.0020 below Grade 60, else 0.0018·60000/fy and not less than 0.0014; shown as notes.
class C24_4_3_2MinRhoSTEqn_ACI14 final : public CACI14Equation<4183> {
public:
    C24_4_3_2MinRhoSTEqn_ACI14();
    double Compute() override;

private:
    // "ρST,min = " and the ratio.
    static CDeferredText RhoMinLine(double rhoMin);

    CGuardedDouble m_rhoMin, m_rhoProvided, m_fy, m_area, m_t, m_spacing;
};

// ρST,prov against ρST,min.
class C24_4_3_2MinRhoSTCheckEqn_ACI14 final : public CACI14Equation<4184> {
public:
    C24_4_3_2MinRhoSTCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_rhoMin, m_rhoProvided, m_area, m_t, m_spacing, m_fy;
    CSubEquation<C24_4_3_2ProvidedRhoSTEqn_ACI14> m_provided;
    CSubEquation<C24_4_3_2MinRhoSTEqn_ACI14> m_minimum;
};

// sST not more than the lesser of 5h and 18 in; the limit is published again as the wall's
// largest bar spacing.
class C24_4_3_3MaxSTReinfSpacingEqn_ACI14 final : public CACI14Equation<4185> {
public:
    C24_4_3_3MaxSTReinfSpacingEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_sMax, m_spacing, m_h, m_wallSMax;
};
