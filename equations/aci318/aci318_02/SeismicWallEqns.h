#pragma once
// Structural walls designed for earthquake loads (ACI 318-02 21.7.2 to 21.7.5): the shear below
// which the ordinary minimums serve, the least web ratios 0.0025, two curtains above
// 2·Acv·√f'c, αc and eqn 21-7, the upper limits of Vn, ρn against ρh in squat walls, the
// effective flange width and the governing seismic shear. Variable 311 says whether the special
// wall provisions apply, 318 whether the chapter 11 strength is considered with them.

#include "equations/aci318/WallShearKinds.h"
#include "equations/aci318/aci318_02/ACI02EquationsBase.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "framework/equations/SubEquation.h"

#include <cmath>

// Vn of a special wall before the limits where only the chapter 21 strength counts.
inline constexpr double kNoChapter11Strength = 999999999.0;

// limit = Acv·√f'c (21.7.2.1)
class C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02 final : public CACI02Equation<88> {
public:
    C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02();
    CString GetFormulaText() const override;
    CString GetQualifier() const override { return CString(); }
    double Compute() override;

private:
    CGuardedDouble m_limit, m_acv, m_fc;
};

// ρn,min = ρh,min = 0.0025 (21.7.2.1)
class C21_7_2_1WallMinVertRhoSeismicEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<200>> {
public:
    C21_7_2_1WallMinVertRhoSeismicEqn_ACI02();
};

class C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02 final : public CFixedValueEqn<CACI02Equation<201>> {
public:
    C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02();
};

// Two curtains where Vu exceeds 2·Acv·√f'c (21.7.2.2), against those provided.
class C21_7_2_2TwoCurtainCheckEqn_ACI02 final : public CACI02Equation<202> {
public:
    C21_7_2_2TwoCurtainCheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_required, m_vu, m_provided, m_acv, m_fc, m_specialWall;
};

// αc of eqn 21-7; a wall length that is not positive is no answer.
class C21_7_4_1AlphacEqn_ACI02 final : public CAlphacEqn<CACI02Equation<203>> {
public:
    C21_7_4_1AlphacEqn_ACI02() : CAlphacEqn(CELL_REQUIRED_INPUT | CELL_POSITIVE) {}
};

// Vn,max = Acv·(αc·√f'c + ρ·fy), eqn 21-7; the edition names the ratio of the web steel it takes.
template <class TBase>
class CWallShearLimitOfEqn21_7Eqn : public TBase {
public:
    using ERole = typename TBase::ERole;
    struct TRatio {
        int id;
        const char* formula; // Acv, αc, f'c, ρ, fy, Vn,max
    };

    CString GetFormulaText() const override
    {
        return FillFormula(m_ratio.formula, {this->Q(m_acv, ERole::AREA), this->F4(m_alphaC), this->Q(m_fc, ERole::STRESS),
                                             this->F4(m_rho), this->Q(m_fy, ERole::STRESS), this->Q(m_limit, ERole::SHEAR_FORCE)});
    }
    CString GetQualifier() const override { return CString(); }
    double Compute() override { return m_limit = m_acv * (m_alphaC * std::sqrt(m_fc) + m_rho * m_fy); }

protected:
    explicit CWallShearLimitOfEqn21_7Eqn(const TRatio& ratio) : m_ratio(ratio)
    {
        this->DeclareCells({
            {m_limit, VAR_VN_MAX, CELL_PUBLISHED},
            {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
            {m_alphaC, VAR_ALPHA_C, CELL_REQUIRED_INPUT},
            {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
            {m_rho, ratio.id, CELL_REQUIRED_INPUT},
            {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        });
    }

private:
    const TRatio m_ratio;
    CGuardedDouble m_limit, m_acv, m_alphaC, m_fc, m_rho, m_fy;
};

// Vn,max = Acv·(αc·√f'c + ρn·fy), eqn 21-7
class C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI02 final : public CWallShearLimitOfEqn21_7Eqn<CACI02Equation<77>> {
public:
    C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI02();
};

// Vn against eqn 21-7 (21.7.4.1); where only the chapter 21 strength counts, Vn starts above
// any limit.
class C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02 final
    : public CNominalShearLimitKind<CACI02Equation<204>> {
public:
    C21_7_4_1WallMaxShearCapacityLimitedByEqn21_7Eqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_alphaC, m_limit, m_vn, m_chapter11, m_specialWall, m_lw, m_hw, m_acv, m_fc, m_rhoN, m_fy;
    CSubEquation<C21_7_4_1AlphacEqn_ACI02> m_alphaCEqn;
    CSubEquation<C21_7_4_1WallMaxShearCapacityCh21Eqn_ACI02> m_limitEqn;
};

// Vn,max = 8·Acv·√f'c (21.7.4.4)
class C21_7_4_4WallMaxShearCapacity21_7_4_4Eqn_ACI02 final : public CEightAcvRootFcEqn<CACI02Equation<78>> {};

// Vn against 8·Acv·√f'c (21.7.4.4).
class C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02 final
    : public CNominalShearLimitKind<CACI02Equation<205>> {
public:
    C21_7_4_4WallMaxShearCapacityLimitedBy21_7_4_4Eqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_limit, m_vn, m_specialWall, m_acv, m_fc;
    CSubEquation<C21_7_4_4WallMaxShearCapacity21_7_4_4Eqn_ACI02> m_limitEqn;
};

// ρn against ρh, both given
class C21_7_4_3WallVertvsHorzRhoCheckEqn_ACI02 final : public CTwoCellCheckEqn<CACI02Equation<232>> {
public:
    C21_7_4_3WallVertvsHorzRhoCheckEqn_ACI02()
        : CTwoCellCheckEqn({VAR_RHO_N, VAR_RHO_H, IsFirstValueAtLeastSecond, RhoNVersusRhoHText})
    {
    }
};

// ρn not less than ρh where hw/lw is at most 2.0 (21.7.4.3).
class C21_7_4_3Rho_nvsrho_hcheckEqn_ACI02 final : public CACI02Equation<206> {
public:
    C21_7_4_3Rho_nvsrho_hcheckEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_hw, m_lw, m_specialWall, m_rhoN, m_rhoH;
    CSubEquation<C21_7_4_3WallVertvsHorzRhoCheckEqn_ACI02> m_check;
};

// beff = hw/4 − 0.1·lw, not more than bw (21.7.5.2)
class C21_7_5_2WallEffectiveFlangeWidthEqn_ACI02 final : public CACI02Equation<217> {
public:
    C21_7_5_2WallEffectiveFlangeWidthEqn_ACI02();
    double Compute() override;

private:
    CGuardedDouble m_beff, m_hw, m_lw, m_bw;
};

// Shows Vu of the most extreme seismic combination.
class CConcreteAppliedSeismicShearEchoEqn_ACI02 final : public CEchoEqn<CACI02Equation<94>> {
public:
    CConcreteAppliedSeismicShearEchoEqn_ACI02()
        : CEchoEqn({VAR_VU_SEISMIC, "V\xBBu~s = ", SHEAR_FORCE, "(most extreme seismic case)"})
    {
    }
};
