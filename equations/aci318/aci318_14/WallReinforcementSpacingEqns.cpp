/*
 * Finds the largest spacing allowed for a wall's bars, checks the actual spacings against it, and
 * checks the number of curtains. One class holds the spacing rule for both directions; small
 * wrappers set a direction flag and run it. The whole-wall checks run a wrapper, copy its result
 * into a variable of that direction, then run the comparison. The copy has to happen between the
 * two, because the rule and the comparison use different variables.
 */
#include "equations/aci318/aci318_14/WallReinforcementSpacingEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"

namespace {

constexpr double kSpacingFlags[] = {0.0, 1.0};

// Keeps lw/5 from ever governing.
constexpr double kNoWallLength = 999.0;

} // namespace

// lw is needed only where the in-plane shear limit applies.
C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14::C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14()
{
    DeclareCells({
        {m_sMax, VAR_S_MAX_DIRECTION, CELL_PUBLISHED},
        {m_h, VAR_H_WALL, CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_tWall, VAR_T_WALL, CELL_REQUIRED_INPUT},
        {m_shearReinforcement, VAR_SHEAR_REINFORCEMENT_REQUIRED, CELL_REQUIRED_INPUT, kSpacingFlags},
        {m_direction, VAR_SPACING_DIRECTION, CELL_INPUT, kSpacingFlags},
    });
}

CString C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14::GetDeveloperNote() const
{
    return "The vertical and horizontal provisions are so alike that one class serves both; the direction "
           "flag says which.";
}

double C11_7_2and11_7_3WallVertHorzReinfMaxSpacingEqn_ACI14::Compute()
{
    m_h = m_tWall;
    TFormulaStep threeH = ThreeTimesWallThickness(m_h);
    AddNote(std::move(threeH.line));
    // At 5 in thick, three times the thickness gives 15 and governs; at 8 in it gives 24, and the
    // 18 in limit takes over.
    if (IsThreeTimesThicknessAtMost18(*this)) {
        m_sMax = threeH.value;
    } else {
        AddNote("18 inch limit governs");
        m_sMax = 18.0;
    }
    // Only a flag of exactly 1.0 brings in the wall length, which is why lw and the direction are
    // demanded here and not in the constructor.
    if (m_shearReinforcement == 1.0) {
        RequireInput(m_lw);
        RequireInput(m_direction);
        AddNote("Additional limitation because reinforcement is required for in-plane shear strength:");
        TFormulaStep lengthLimit = m_direction == 1.0 ? WallLengthOverThree(m_lw) : WallLengthOverFive(m_lw);
        AddNote(std::move(lengthLimit.line));
        // The length limit can only lower the result. Starting from 18 in, an lw of 48 in gives 16
        // for vertical bars and 9.6 for horizontal ones, while 120 in gives 40 and 24 and leaves
        // 18.
        if (m_sMax > lengthLimit.value)
            m_sMax = lengthLimit.value;
    }
    return m_sMax;
}

C11_7_3MaxOopWallHorzReinfSpacingCheckEqn_ACI14::C11_7_3MaxOopWallHorzReinfSpacingCheckEqn_ACI14()
{
    DeclareCells({
        {m_shearReinforcement, VAR_SHEAR_REINFORCEMENT_REQUIRED, CELL_BOUND | CELL_PUBLISHED},
        {m_lw, VAR_LW, CELL_BOUND | CELL_PUBLISHED},
        {m_sHorzMax, VAR_S_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_direction, VAR_SPACING_DIRECTION, CELL_BOUND},
        {m_sMax, VAR_S_MAX_DIRECTION, CELL_BOUND},
        {m_h, VAR_H_WALL, CELL_BOUND},
        {m_tWall, VAR_T_WALL, CELL_INPUT},
        {m_sHorz, VAR_S_HORZ, CELL_INPUT},
    });
}

double C11_7_3MaxOopWallHorzReinfSpacingCheckEqn_ACI14::Compute()
{
    // The maximum takes these two as inputs, so they must be set before it runs.
    m_shearReinforcement = 0.0;
    m_lw = kNoWallLength;
    CalculateSubEquation(m_maximum, true);
    TakeValue(m_sHorzMax, *m_maximum);
    CalculateSubEquation(m_check, true);
    return 0.0;
}

C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14::C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14()
{
    DeclareCells({
        {m_sVertMax, VAR_S_VERT_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_sHorzMax, VAR_S_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_direction, VAR_SPACING_DIRECTION, CELL_BOUND},
        {m_sMax, VAR_S_MAX_DIRECTION, CELL_BOUND},
        {m_h, VAR_H_WALL, CELL_BOUND},
        {m_shearReinforcement, VAR_SHEAR_REINFORCEMENT_REQUIRED, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_tWall, VAR_T_WALL, CELL_INPUT},
        {m_sVert, VAR_S_VERT, CELL_INPUT},
        {m_sHorz, VAR_S_HORZ, CELL_INPUT},
    });
}

CString C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14::GetDeveloperNote() const
{
    return "Serves walls checked in both directions; the retaining wall checks its horizontal bars alone (4105).";
}

double C11_7_2_1and11_7_3_1WallMaxSteelSpacingChecksBothDirectionsEqn_ACI14::Compute()
{
    // Only a remark: the length limit itself is applied inside the two maximum sub-equations.
    if (m_shearReinforcement == 1.0)
        AddNote("At least one load case required shear reinforcement.");
    // Both directions work through the same direction flag and VAR_S_MAX_DIRECTION, so one is
    // calculated, copied and checked before the other starts.
    AddNote("Vertical Bars:");
    CalculateSubEquation(m_vertMaximum, true);
    TakeValue(m_sVertMax, *m_vertMaximum);
    CalculateSubEquation(m_vertCheck, true);
    AddNote("Horizontal Bars:");
    CalculateSubEquation(m_horzMaximum, true);
    TakeValue(m_sHorzMax, *m_horzMaximum);
    CalculateSubEquation(m_horzCheck, true);
    return 0.0;
}

C11_7_2_3TwoCurtainCheckEqn_ACI14::C11_7_2_3TwoCurtainCheckEqn_ACI14()
{
    DeclareCells({
        {m_required, VAR_LAYERS_REQUIRED, CELL_PUBLISHED},
        {m_provided, VAR_CURTAINS_PROVIDED, CELL_REQUIRED_INPUT},
        {m_tWall, VAR_T_WALL, CELL_REQUIRED_INPUT},
    });
}

CString C11_7_2_3TwoCurtainCheckEqn_ACI14::GetCodeNote() const
{
    return "Only the two layers are enforced: the layers are always equal, so the share of each is met, and "
           "their cover is left to the cover check of an interior wall.";
}

double C11_7_2_3TwoCurtainCheckEqn_ACI14::Compute()
{
    // A wall of exactly 10 in needs one layer; one of 10.5 in needs two.
    if (m_tWall > 10.0) {
        m_required = 2.0;
        SetFormulaText("Wall thickness is greater than 10 inches; 2 layers required per 11.7.2.3.");
    } else {
        m_required = 1.0;
        SetFormulaText("Wall thickness not greater than 10 inches; 1 layer required per 11.7.2.3.");
    }
    // The test goes by cell position: required is declared first and provided second, the reverse
    // of the order in this list.
    ConcludeCheck(IsSecondValueAtLeastFirst(*this), {m_provided, m_required});
    return 0.0;
}
