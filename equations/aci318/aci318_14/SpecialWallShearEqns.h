#pragma once
// Special structural walls (ACI 318-14 18.10.2 to 18.10.4): two curtains, the development-length
// note, αc, the upper limits of Vn and ρl against ρt in squat walls. Variable 311 switches the
// rules off when it is 0.

#include "equations/aci318/aci318_14/ACI14EquationsBase.h"
#include "equations/aci318/aci318_14/BoundaryElementNeedEqns.h"
#include "equations/aci318/aci318_14/StrengthReductionFactorEqns.h"
#include "equations/aci318/aci318_14/WallReinforcementRatioEqns.h"
#include "equations/aci318/WallShearKinds.h"

// Vn,max = Acv·(αc·λ·√f'c + ρt·fy) (18.10.4.1)
class C18_10_4_1WallMaxShearCapacityEqn_ACI14 final : public CACI14Equation<4031> {
public:
    C18_10_4_1WallMaxShearCapacityEqn_ACI14();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_limit, m_acv, m_alphaC, m_lambda, m_fc, m_rhoT, m_fy;
};

// Vn,max = 8·Acv·√f'c (18.10.4.4)
class C18_10_4_4WallMaxShearCapacityEqn_ACI14 final : public CEightAcvRootFcEqn<CACI14Equation<4032>> {};

// Two curtains where Vu > 2·λ·Acv·√f'c or hw/lw ≥ 2.0 (18.10.2.2), against those provided.
class C18_10_2_2TwoCurtainCheckEqn_ACI14 final : public CACI14Equation<4124> {
public:
    C18_10_2_2TwoCurtainCheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_required, m_lambda, m_vu, m_provided, m_acv, m_fc, m_specialWall, m_hw, m_lw;
    CSubEquation<C18_10_6_2HeightLengthRatioSBECheckEqn_ACI14> m_aspect;
    CSubEquation<C19_2_4LightWeightConcreteLambdaEqn_ACI14> m_lambdaEqn;
};

// The note of 18.10.2.3(b); 4126 shows the same note under a second identifier.
class C18_10_2_3bDevelopmentLengthMultiplierEqn_ACI14 final : public CACI14Equation<4125> {
public:
    double Compute() override;
};

class C18_10_2_3bDevelopmentLengthMultiplier2Eqn_ACI14 final : public CACI14Equation<4126> {
public:
    CString GetDeveloperNote() const override
    {
        return "A copy of 4125, so that one group can show the same equation twice under two identifiers.";
    }
    double Compute() override;

private:
    CSubEquation<C18_10_2_3bDevelopmentLengthMultiplierEqn_ACI14> m_note;
};

// αc: 3.0 up to hw/lw 1.5, 2.0 from 2.0, straight between; a wall length of 0 leaves it unset.
class C18_10_4_1AlphacEqn_ACI14 final : public CAlphacEqn<CACI14Equation<4127>> {
public:
    C18_10_4_1AlphacEqn_ACI14() : CAlphacEqn(CELL_REQUIRED_INPUT) {}
};

// Vn against a limit of 18.10.4, the clause named in the qualifier; a special wall's Vn is limited.
template <int Id>
using CNominalShearLimitEquation = CNominalShearLimitKind<CACI14Equation<Id>>;

// Vn against the limit of 18.10.4.1, with αc and ρt shown.
class C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14 final : public CNominalShearLimitEquation<4128> {
public:
    C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_alphaC, m_rhoT, m_limit, m_vn, m_specialWall, m_lw, m_hw, m_asTrans, m_agTrans, m_acv, m_lambda, m_fc, m_fy;
    CSubEquation<C18_10_4_1AlphacEqn_ACI14> m_alphaCEqn;
    CSubEquation<C2_1RhoTDefinitionEqn_ACI14> m_rhoTEqn;
    CSubEquation<C18_10_4_1WallMaxShearCapacityEqn_ACI14> m_limitEqn;
};

// Vn against the limit of 18.10.4.4.
class C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14 final : public CNominalShearLimitEquation<4129> {
public:
    C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_vn, m_specialWall, m_acv, m_fc;
    CSubEquation<C18_10_4_4WallMaxShearCapacityEqn_ACI14> m_limitEqn;
};

// ρl not less than ρt where hw/lw is at most 2.0 (18.10.4.3).
class C18_10_4_3Rho_nvsrho_hcheckEqn_ACI14 final : public CACI14Equation<4130> {
public:
    C18_10_4_3Rho_nvsrho_hcheckEqn_ACI14();
    double Compute() override;

private:
    CGuardedDouble m_rhoL, m_rhoT, m_hw, m_lw, m_specialWall;
};
