/*
 * Works out how much distributed steel a wall has relative to its concrete, picks the least ratio
 * it must reach, and checks one against the other. Values travel through cells tied to VAR_ names:
 * a constructor declares them, and Compute runs sub-equations that fill the bound ones before
 * reading them. Some checks find their operands by cell position, so the order of declaration is
 * part of the logic. The combined check either sets both minimums itself or gets them from the
 * 11.6 choice, then runs the horizontal and vertical checks.
 */
#include "equations/aci318/aci318_14/WallReinforcementRatioEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"

namespace {

// 11.6.2 and 18.10.2.1
constexpr double kHighShearRatio = 0.0025;

const char kSimpleRhoCheckNote[] = "Serves both the wall chapter (11.6) and the seismic chapter (18.10.2.1).";

} // namespace

CWallHorzRhoWithinSpacingEqn_ACI14::CWallHorzRhoWithinSpacingEqn_ACI14()
    : CRatioWithinSpacingEqn({VAR_RHO_T, "\xA7r\xBBt={{A\xBBs\xBB_\xBBh\xBBo\xBBr\xBBz~w~s/s\xBBh\xBBo\xBBr\xBBz}\xF7t} = {{(%s)/(%s)}\xF7(%s)} = %s"})
{
}

CString CWallHorzRhoWithinSpacingEqn_ACI14::GetDeveloperNote() const
{
    return "The horizontal steel ratio (4004) computes the same ratio from other inputs; the two might be merged.";
}

// The literal is broken after some \xBB escapes because a hex escape swallows all hex digits that
// follow it: \xBB2 would be read as one oversized character. Keep the breaks when editing.
CWallHorzSteelRhoEqn_ACI14::CWallHorzSteelRhoEqn_ACI14()
    : CWallSteelRhoEqn({VAR_RHO_T, VAR_AV_HORZ, VAR_S2,
                        "\xA7r\xBBt={A\xBBv\xBB_\xBBh\xBBo\xBBr\xBBz~s\xF7{s\xBB" "2*t\xBBw\xBB" "a\xBBl\xBBl}} = {(%s)\xF7{(%s)*(%s)}} = %s"})
{
}

CWallVertSteelRhoEqn_ACI14::CWallVertSteelRhoEqn_ACI14()
    : CWallSteelRhoEqn({VAR_RHO_L, VAR_AV_VERT, VAR_S1,
                        "\xA7r\xBBl={A\xBBv\xBB_\xBBv\xBB" "e\xBBr\xBBt~s\xF7{s\xBB" "1*t\xBBw\xBB" "a\xBBl\xBBl}} = {(%s)\xF7{(%s)*(%s)}} = %s"})
{
}

C2_1RhoTDefinitionEqn_ACI14::C2_1RhoTDefinitionEqn_ACI14()
{
    DeclareCells({
        {m_rho, VAR_RHO_T, CELL_PUBLISHED},
        {m_area, VAR_AS_TRANS, CELL_REQUIRED_INPUT},
        {m_gross, VAR_AG_TRANS, CELL_REQUIRED_INPUT},
    });
}

CString C2_1RhoTDefinitionEqn_ACI14::GetFormulaText() const
{
    return FillFormula("\xA7r\xBBt={A\xBBs\xBB_\xBBt\xBBr\xBB" "a\xBBn\xBBs\xF7" "A\xBBg\xBB_\xBBt\xBBr\xBB" "a\xBBn\xBBs} = {(%s)\xF7(%s)} = %s",
                       {Q(m_area, BAR_AREA), Q(m_gross, AREA), F4(m_rho)});
}

CString C2_1RhoTDefinitionEqn_ACI14::GetUsageNote() const
{
    return "Ratio of area of distributed transverse reinforcement to gross concrete area perpendicular to "
           "that reinforcement.";
}

CString C2_1RhoTDefinitionEqn_ACI14::GetDeveloperNote() const
{
    return "Confirm that the notes carried over from the 2005 edition still hold for 2014.";
}

C11_6_1WallMinRhoValuesEqn_ACI14::C11_6_1WallMinRhoValuesEqn_ACI14()
{
    DeclareCells({
        {m_rhoVertMin, VAR_RHO_VERT_MIN, CELL_PUBLISHED},
        {m_rhoHorzMin, VAR_RHO_HORZ_MIN, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_dbVert, VAR_DB_VERT, CELL_REQUIRED_INPUT},
        {m_dbHorz, VAR_DB_HORZ, CELL_REQUIRED_INPUT},
    });
}

double C11_6_1WallMinRhoValuesEqn_ACI14::Compute()
{
    // Each direction is judged by its own bar diameter with the shared fy, so the outcomes can
    // differ: 0.0012 vertical with 0.0025 horizontal, for instance. The results are in the cells;
    // the 0.0 returned carries nothing.
    m_rhoVertMin = TakesLowerWallRatio(m_fy, m_dbVert) ? 0.0012 : 0.0015;
    m_rhoHorzMin = TakesLowerWallRatio(m_fy, m_dbHorz) ? 0.0020 : 0.0025;
    return 0.0;
}

// ρl,min is not capped at the ρt,min of Table 11.6.1: the code caps it only at the ρt that
// 11.5.4.8 requires, which this class does not know.
C11_6_2WallMinRhoValuesEqn_ACI14::C11_6_2WallMinRhoValuesEqn_ACI14()
{
    DeclareCells({
        {m_rhoHorzMin, VAR_RHO_HORZ_MIN, CELL_PUBLISHED},
        {m_rhoVertMin, VAR_RHO_VERT_MIN, CELL_PUBLISHED},
        {m_hw, VAR_HW, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_rhoT, VAR_RHO_T, CELL_REQUIRED_INPUT},
    });
}

double C11_6_2WallMinRhoValuesEqn_ACI14::Compute()
{
    TFormulaStep least = LeastVerticalRatio(m_hw, m_lw, m_rhoT);
    AddNote(std::move(least.line));
    // The 0.0025 acts as a floor: a computed 0.0031 is kept, while 0.0020 is raised. An exact
    // 0.0025 takes this branch and is noted as not governing.
    if (least.value >= kHighShearRatio) {
        m_rhoVertMin = least.value;
        AddNote("\xA7r\xBBl is the greater of this value and 0.0025 (0.0025 does not govern)");
    } else {
        m_rhoVertMin = kHighShearRatio;
        AddNote("\xA7r\xBBl is the greater of this value and 0.0025 (0.0025 governs)");
    }
    AddNote("\xA7r\xBBl\xBB_\xBBm\xBBi\xBBn = " + F4(m_rhoVertMin));
    m_rhoHorzMin = kHighShearRatio;
    AddNote("\xA7r\xBBt\xBB_\xBBm\xBBi\xBBn = " + F4(m_rhoHorzMin));
    return 0.0;
}

C11_6WallMinRhoValuesEqn_ACI14::C11_6WallMinRhoValuesEqn_ACI14()
{
    // This call must precede the wall inputs: the test in Compute finds its operands by position,
    // with the shear factor as third cell, Vu as eighth and Vc as ninth. A cell inserted ahead of
    // them would change what is compared.
    DeclareMinimumAndPhiCells(CELL_BOUND);
    DeclareWallInputs(CELL_REQUIRED_INPUT);
}

CString C11_6WallMinRhoValuesEqn_ACI14::GetDeveloperNote() const
{
    return "The 2014 edition gathers into the wall chapter what earlier editions split between the shear "
           "and the wall chapters.";
}

double C11_6WallMinRhoValuesEqn_ACI14::Compute()
{
    // The factors come first because the next line and the test read the bound m_phiShear.
    CalculateSubEquation(m_phiFactors, false);
    AddNote(HalfPhiVc(m_phiShear, m_vc).line);
    // Equality stays with the table: with a factor of 0.75 and Vc of 100 the limit is 37.5, so a
    // Vu of 37.5 goes to 11.6.1 and 38 to 11.6.2.
    if (IsHalfThirdTimesNinthAtLeastEighth(*this)) {
        AddNote("\xA7\\ \xA7r\xBBl and \xA7r\xBBt are determined by 11.6.1");
        CalculateSubEquation(m_table, true);
    } else {
        AddNote("\xA7\\ \xA7r\xBBl and \xA7r\xBBt are determined by 11.6.2");
        CalculateSubEquation(m_highShear, true);
    }
    return 0.0;
}

C11_6_1WallMinHorzRhoEqn_ACI14::C11_6_1WallMinHorzRhoEqn_ACI14()
    : CWallMinimumRatioEqn({VAR_RHO_HORZ_MIN, VAR_DB_HORZ, 0.0020, 0.0025, "\xA7r\xBBt\xBB_\xBBm\xBBi\xBBn = "})
{
}

CString C11_6_1WallMinHorzRhoEqn_ACI14::GetDeveloperNote() const
{
    return "Repeats the horizontal half of the Table 11.6.1 values (4101); give way to it once that class "
           "is split by direction.";
}

C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14::C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14()
{
    // The provided ratio and its minimum must stay the first two cells, in this order, since the
    // check compares the first with the second. The other inputs serve the sub-equations.
    DeclareCells({
        {m_rhoT, VAR_RHO_T, CELL_BOUND},
        {m_rhoHorzMin, VAR_RHO_HORZ_MIN, CELL_BOUND},
        {m_area, VAR_AS_HORZ, CELL_INPUT},
        {m_spacing, VAR_S_HORZ, CELL_INPUT},
        {m_t, VAR_T_ST, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_dbHorz, VAR_DB_HORZ, CELL_INPUT},
    });
}

CString C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14::GetDeveloperNote() const
{
    return "May later share more with the other wall classes.";
}

double C11_6_1MinWallHorzRhoCalcAndCheckEqn_ACI14::Compute()
{
    // Both sub-equations must run before the comparison, as they fill the two bound ratios. A
    // provided 0.0022 passes against 0.0020 and fails against 0.0025.
    ShowEach({m_provided, m_minimum});
    const bool passed = ConcludeCheck(IsFirstValueAtLeastSecond(*this), {m_rhoT, m_rhoHorzMin});
    SetFormulaText(HorzRhoCheckText(*this, passed));
    return 0.0;
}

CString CMinWallHorzRhoCheckSimpleEqn_ACI14::GetDeveloperNote() const
{
    return kSimpleRhoCheckNote;
}

CString CMinWallVertRhoCheckSimpleEqn_ACI14::GetDeveloperNote() const
{
    return kSimpleRhoCheckNote;
}

// The shear is needed only where 11.6 governs.
CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14::CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14()
{
    DeclareMinimumAndPhiCells(CELL_BOUND | CELL_PUBLISHED);
    DeclareCells({
        {m_lambda, VAR_LAMBDA, CELL_BOUND},
        {m_vuSeismic, VAR_VU_SEISMIC, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
    });
    DeclareWallInputs(CELL_INPUT);
    DeclareCells({{m_rhoL, VAR_RHO_L, CELL_INPUT}});
}

CString CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14::GetDeveloperNote() const
{
    return "Draws on three chapters of the code: 11.6, 18.10.2.1 and 19.2.4.";
}

// A special-wall flag that is not a number counts as a special wall.
double CWallMinRhoChecksWithGoverningProvisionsEqn_ACI14::Compute()
{
    CalculateSubEquation(m_seismicShear, true);
    CalculateSubEquation(m_lambdaEqn, false);
    if (m_specialWall != 0.0) {
        // Acv and fc are declared as plain inputs and demanded only here, where the special-wall
        // shear test needs them.
        RequireInput(m_acv);
        RequireInput(m_fc);
        const bool wallLimitsApply = IsLambdaAcvRootFcAtLeastVu(*this);
        AddNote(SeismicShearVersusLambdaAcvText(*this, wallLimitsApply));
        if (!wallLimitsApply) {
            AddNote("\xA7\\ limits of 18.10.2.1 apply");
            // The minimums are set before the checks are shown, because the checks read them
            // through shared cells. The early return keeps the 11.6 sub-equation from replacing
            // them.
            m_rhoVertMin = kHighShearRatio;
            m_rhoHorzMin = kHighShearRatio;
            AddNote("\xA7r\xBBl\xBB_\xBBm\xBBi\xBBn = " + F4(m_rhoVertMin));
            AddNote("\xA7r\xBBt\xBB_\xBBm\xBBi\xBBn = " + F4(m_rhoHorzMin));
            ShowEach({m_horzCheck, m_vertCheck});
            return 0.0;
        }
        AddNote("\xA7\\ limits of 11.6 apply, per 18.10.2.1");
    }
    // Reached by walls that are not special and by special ones within the shear limit. The
    // minimum comes first, as both checks compare against what it fills in.
    ShowEach({m_wallMinimum, m_horzCheck, m_vertCheck});
    return 0.0;
}
