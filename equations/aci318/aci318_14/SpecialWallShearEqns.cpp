#include "equations/aci318/aci318_14/SpecialWallShearEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"

#include <cmath>

namespace {

constexpr double kSpecialWallFlags[] = {0.0, 1.0};

} // namespace

C18_10_4_1WallMaxShearCapacityEqn_ACI14::C18_10_4_1WallMaxShearCapacityEqn_ACI14()
{
    DeclareCells({
        {m_limit, VAR_VN_MAX, CELL_PUBLISHED},
        {m_acv, VAR_ACV, CELL_REQUIRED_INPUT},
        {m_alphaC, VAR_ALPHA_C, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_rhoT, VAR_RHO_T, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString C18_10_4_1WallMaxShearCapacityEqn_ACI14::GetFormulaText() const
{
    return FillFormula("V\xBBn\xBB_\xBBm\xBB" "a\xBBx=A\xBB" "c\xBBv*(\xA7" "a\xBB" "c*\xA7l*\xA5" "F'\xBB" "c+\xA7r\xBBt*f\xBBy) = "
                       "(%s)*[(%s)*(%s)*\xA5(%s)+(%s)*(%s)] = %s",
                       {Q(m_acv, AREA), F4(m_alphaC), F4(m_lambda), Q(m_fc, STRESS), F4(m_rhoT), Q(m_fy, STRESS), Q(m_limit, SHEAR_FORCE)});
}

double C18_10_4_1WallMaxShearCapacityEqn_ACI14::Compute()
{
    return m_limit = m_acv * (m_alphaC * m_lambda * std::sqrt(m_fc) + m_rhoT * m_fy);
}

C18_10_2_2TwoCurtainCheckEqn_ACI14::C18_10_2_2TwoCurtainCheckEqn_ACI14()
{
    DeclareCells({
        {m_required, VAR_CURTAINS_REQUIRED, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_provided, VAR_CURTAINS_PROVIDED, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT, kSpecialWallFlags},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
    });
}

// The note's sign is the plain "<=" of the product, not the Symbol sign of the checks.
double C18_10_2_2TwoCurtainCheckEqn_ACI14::Compute()
{
    CalculateSubEquation(m_lambdaEqn, false);
    if (m_specialWall == 0.0) {
        m_required = 0.0;
        return 0.0;
    }
    RequireInput(m_vu);
    RequireInput(m_provided);
    RequireInput(m_acv);
    RequireInput(m_fc);
    const double limit = (m_acv + m_acv) * m_lambda * std::sqrt(m_fc);
    const bool byShear = IsTwoCurtainsRequired(*this);
    AddNote("V\xBBu = " + Q(m_vu, SHEAR_FORCE) + (byShear ? "    >    " : "    <=    ") +
            FillFormula("2*A\xBB" "c\xBBv*\xA7l*\xA5" "F'\xBB" "c = 2*(%s)*(%s)*\xA5(%s) = %s",
                        {Q(m_acv, AREA), F4(m_lambda), Q(m_fc, STRESS), Q(limit, SHEAR_FORCE)}));
    CalculateSubEquation(m_aspect, true);
    if (byShear || m_aspect->GetValue() == 1.0) {
        SetFormulaText("\xA7\\ two curtains required per 18.10.2.2");
        m_required = 2.0;
    } else {
        SetFormulaText("\xA7\\ two curtains not required per 18.10.2.2");
        m_required = 1.0;
    }
    ConcludeCheck(IsFourthValueAtLeastFirst(*this), {m_provided, m_required});
    return 0.0;
}

double C18_10_2_3bDevelopmentLengthMultiplierEqn_ACI14::Compute()
{
    AddNote("Note:  Multiply by 1.25 where yielding is likely to occur per ACI 18.10.2.3b");
    return 0.0;
}

double C18_10_2_3bDevelopmentLengthMultiplier2Eqn_ACI14::Compute()
{
    CalculateSubEquation(m_note, true);
    return 0.0;
}

C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14::C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14()
{
    DeclareCells({
        {m_alphaC, VAR_ALPHA_C, CELL_BOUND},
        {m_rhoT, VAR_RHO_T, CELL_BOUND},
        {m_limit, VAR_VN_MAX, CELL_BOUND},
        {m_vn, VAR_VN, CELL_REQUIRED_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT, kSpecialWallFlags},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_asTrans, VAR_AS_TRANS, CELL_INPUT},
        {m_agTrans, VAR_AG_TRANS, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_lambda, VAR_LAMBDA, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

double C18_10_4_1WallMaxShearCapacityLimitedEqn_ACI14::Compute()
{
    ShowEach({m_alphaCEqn, m_rhoTEqn, m_limitEqn});
    CompareWithLimit(m_vn, m_limit, m_specialWall, "18.10.4.1");
    return 0.0;
}

C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14::C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14()
{
    DeclareCells({
        {m_limit, VAR_VN_MAX2, CELL_BOUND},
        {m_vn, VAR_VN, CELL_REQUIRED_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT, kSpecialWallFlags},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
    });
}

double C18_10_4_4WallMaxShearCapacityLimitedEqn_ACI14::Compute()
{
    CalculateSubEquation(m_limitEqn, true);
    CompareWithLimit(m_vn, m_limit, m_specialWall, "18.10.4.4");
    return 0.0;
}

C18_10_4_3Rho_nvsrho_hcheckEqn_ACI14::C18_10_4_3Rho_nvsrho_hcheckEqn_ACI14()
{
    DeclareCells({
        {m_rhoL, VAR_RHO_L, CELL_INPUT},
        {m_rhoT, VAR_RHO_T, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT, kSpecialWallFlags},
    });
}

double C18_10_4_3Rho_nvsrho_hcheckEqn_ACI14::Compute()
{
    if (m_specialWall == 0.0)
        return 0.0;
    RequireInput(m_hw);
    RequireInput(m_lw);
    const bool squat = IsThirdOverFourthAtMost2(*this);
    const CString ratio = FillFormula("h\xBBw/l\xBBw = (%s)/(%s) = %s", {Q(m_hw, MEMBER_LENGTH), Q(m_lw, MEMBER_LENGTH), F4(m_hw / m_lw)});
    AddNote(ComparisonText(ratio, EComparisonSense::AT_MOST, squat, "2.0"));
    if (!squat) {
        AddNote("\xA7\\ there is no limit on \xA7r\xBBl imposed by 18.10.4.3");
        return 0.0;
    }
    AddNote("\xA7\\ \xA7r\xBBl must not be less than \xA7r\xBBt per 18.10.4.3");
    RequireInput(m_rhoL);
    RequireInput(m_rhoT);
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_rhoL, m_rhoT});
    SetFormulaText(RhoLVersusRhoTText(*this, passed));
    return 0.0;
}
