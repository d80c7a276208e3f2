#include "equations/aci318/aci318_19/ReinforcementEqns_ACI19.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/aci318/aci318_19/ACI19Operands.h"
#include "framework/util/Numbers.h"

#include <cmath>

// Its first cell is the steel provided; Ag is fetched first.
C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19::C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19()
{
    DeclareCells({
        {m_as, VAR_AS_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_asMin, VAR_AS_MIN_PER_LENGTH, CELL_PUBLISHED},
        {m_ag, VAR_AG_PER_LENGTH, CELL_REQUIRED_INPUT},
    });
    DeclareFetchingOrder({m_ag, m_as});
}

double C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19::Compute()
{
    m_asMin = 0.0018 * m_ag;
    const double as = m_as, asMin = m_asMin, ag = m_ag;
    AddNote(CDeferredText([this, ag, asMin] {
        return FillFormula("A\xBBs\xBB_\xBBm\xBBi\xBBn=0.0018A\xBBg = 0.0018(%s) = %s",
                           {Q(ag, BAR_AREA_PER_LENGTH), Q(asMin, BAR_AREA_PER_LENGTH)});
    }));
    const bool passed = ConcludeCheck(m_as >= m_asMin, {m_as, m_asMin});
    SetFormulaText(CDeferredText([as, asMin, passed] {
        return BuildComparisonLine("A\xBBs", as, "A\xBBs\xBB_\xBBm\xBBi\xBBn", asMin,
                                   GetConcDesnVarDefsQuantities()->GetBarAreaPerLengthQuantity(), -1, passed);
    }));
    return m_asMin;
}

C10_6_2_2MinimumShearReinforcementForColumns_ACI19::C10_6_2_2MinimumShearReinforcementForColumns_ACI19()
{
    DeclareCells({
        {m_avMin, VAR_AV_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_first, -1, CELL_LOCAL},
        {m_second, -1, CELL_LOCAL},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_s, VAR_S, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_fyt, VAR_FYT, CELL_REQUIRED_INPUT},
    });
    DeclareFetchingOrder({m_fc, m_bw, m_s, m_fyt});
}

// The greater of (a) and (b), as 10.6.2.2 takes them; equal values, or a comparison with a
// value that is not a number, take (b).
double C10_6_2_2MinimumShearReinforcementForColumns_ACI19::Compute()
{
    AddNote("A\xBBv\xBB,\xBBm\xBBi\xBBn is the greater of:");
    m_first = 0.75 * std::sqrt(m_fc) * (m_bw * m_s) / m_fyt;
    m_second = 50.0 * (m_bw * m_s) / m_fyt;
    m_avMin = m_first > m_second ? m_first : m_second;
    AddNote(FillFormula("(a)  0.75*\xA5" "F'\xBB" "c*{{b\xBBw*s}\xF7" "f\xBBy\xBBt} = 0.75*\xA5(%s)*{{(%s)*(%s)}\xF7{%s}} = %s",
                        {Q(m_fc, STRESS), Q(m_bw, DEPTH), Q(m_s, BAR_SPACING), Q(m_fyt, STRESS), Q(m_first, BAR_AREA, 3)}));
    AddNote(FillFormula("(b)  50*{{b\xBBw*s}\xF7" "f\xBBy\xBBt} = 50*{{(%s)*(%s)}\xF7{%s}} = %s",
                        {Q(m_bw, DEPTH), Q(m_s, BAR_SPACING), Q(m_fyt, STRESS), Q(m_second, BAR_AREA, 3)}));
    AddNote("A\xBBv\xBB,\xBBm\xBBi\xBBn = " + Q(m_avMin, BAR_AREA, 3));
    return m_avMin;
}

C25_4_2_5ReinforcementGradeFactorEqn_ACI19::C25_4_2_5ReinforcementGradeFactorEqn_ACI19()
{
    DeclareCells({
        {m_psiG, VAR_PSI_G, CELL_PUBLISHED},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

// The factor and the grade classes of the development lengths that use it.
double C25_4_2_5ReinforcementGradeFactorEqn_ACI19::Compute()
{
    constexpr const char* kGrades[] = {"(Grade 40 or Grade 60 reinforcement)", "(Grade 40 or Grade 60 reinforcement)",
                                       "(Grade 80 reinforcement)", "(Grade 100 reinforcement)"};
    m_psiG = PsiGradeFactor(m_fy);
    SetQualifier(kGrades[BarGradeClass(m_fy)]);
    SetFormulaText("\xA7y\xBBg = " + FormatDouble(m_psiG, 2));
    return m_psiG;
}

C18_10_6_2_b_DriftCapacityCheckForSpecialWallsEqn_ACI19::C18_10_6_2_b_DriftCapacityCheckForSpecialWallsEqn_ACI19()
{
    DeclareCells({
        {m_widthMin, VAR_B_WA_MIN, CELL_PUBLISHED},
        {m_width, VAR_B_WA, CELL_REQUIRED_INPUT},
        {m_c, VAR_C_NA, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

double C18_10_6_2_b_DriftCapacityCheckForSpecialWallsEqn_ACI19::Compute()
{
    m_widthMin = std::sqrt(0.025 * m_c * m_lw);
    AddNote(FillFormula("b~w~a\xBBm\xBBi\xBBn=\xA5{0.025*c~N~A*l\xBBw} = \xA5{0.025*(%s)*(%s)} = %s",
                        {Q(m_c, SECTION_WIDTH), Q(m_lw, MEMBER_LENGTH), Q(m_widthMin, SECTION_WIDTH)}));
    AddNote("Note that here 'b' may be a weighted average.  See commentary C18.10.6.2.");
    const bool passed = ConcludeCheck(m_width >= m_widthMin, {m_width, m_widthMin});
    SetFormulaText(BuildComparisonLine("b~w~a", m_width, "b~w~a\xBBm\xBBi\xBBn", m_widthMin,
                                       GetConcDesnVarDefsQuantities()->GetSectionWidthQuantity(), -1, passed));
    return m_widthMin;
}
