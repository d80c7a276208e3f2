#include "equations/csa/DevelopmentFactorEqns.h"

#include "equations/csa/DevelopmentFlags.h"
#include "framework/util/Numbers.h"

C12_0dcsCalculationEqn_CSA94::C12_0dcsCalculationEqn_CSA94()
{
    DeclareCells({
        {m_dcs, VAR_DCS, CELL_PUBLISHED},
        {m_spacing, VAR_S, CELL_REQUIRED_INPUT},
        {m_cover, VAR_COVER, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// Equal distances take the one from the surface.
double C12_0dcsCalculationEqn_CSA94::Compute()
{
    const double twoThirdsSpacing = 2.0 * m_spacing / 3.0;
    const double toCentre = m_cover + m_db / 2.0;
    m_dcs = toCentre > twoThirdsSpacing ? twoThirdsSpacing : toCentre;
    SetFormulaText("d\xBB" "c\xBBs = " + Q(m_dcs, BAR_SPACING));
    SetQualifier("(lesser of 2/3 spacing, ctr to surface)");
    AddNote(FillFormula("2*s/3 = 2*(%s)/3 = %s", {Q(m_spacing, BAR_SPACING), Q(twoThirdsSpacing, BAR_SPACING)}));
    AddNote(FillFormula("cover+d\xBB" "b/2 = (%s)+(%s)/2 = %s", {Q(m_cover, COVER), Q(m_db, BAR_DIAMETER), Q(toCentre, COVER)}));
    return m_dcs;
}

C12_2_4k1Eqn_CSA94::C12_2_4k1Eqn_CSA94()
{
    DeclareCells({
        {m_k1, VAR_PSI_T, CELL_PUBLISHED},
        {m_castBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
        {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT, kNoOrYes},
    });
}

// The depth below is printed in inches whatever the units.
double C12_2_4k1Eqn_CSA94::Compute()
{
    if (m_horizontal == 0.0) {
        m_k1 = 1.0;
        SetQualifier("(bars are not horizontal)");
    } else {
        RequireInput(m_castBelow);
        const bool deep = m_castBelow > MillimetresInInches(300.0);
        m_k1 = deep ? 1.3 : 1.0;
        SetQualifier(FormatString(deep ? "(more than 300 mm cast below - %0.2lf inches)"
                                       : "(300 mm or less cast below - %0.2lf inches)",
                                  static_cast<double>(m_castBelow)));
    }
    SetFormulaText("k\xBB" "1 = " + F4(m_k1));
    return 0.0;
}

C12_2_4k2Eqn_CSA94::C12_2_4k2Eqn_CSA94()
{
    DeclareCells({
        {m_k2, VAR_PSI_E, CELL_PUBLISHED},
        {m_cover, VAR_COVER, CELL_INPUT},
        {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
        {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT, kNoOrYes},
        {m_hooked, VAR_HOOKED, CELL_INPUT, kNoOrYes},
    });
}

// The notes keep the plain ">=" of their relation.
double C12_2_4k2Eqn_CSA94::Compute()
{
    if (m_epoxy == 0.0) {
        m_k2 = 1.0;
        SetQualifier("(bars are not epoxy coated)");
    } else if (m_hooked != 0.0) {
        m_k2 = 1.2;
        SetQualifier("(hooked bars, epoxy coated)");
    } else {
        for (const CGuardedDouble* input : {&m_cover, &m_clearSpacing, &m_db})
            RequireInput(*input);
        const bool thinCover = 3.0 * m_db > m_cover;
        const bool closeBars = 6.0 * m_db > m_clearSpacing;
        AddNote("cover = " + Q(m_cover, COVER) + (thinCover ? "    <    " : "    >=    ") +
                FillFormula("3*d\xBB" "b = 3*(%s) = %s", {Q(m_db, BAR_DIAMETER), Q(3.0 * m_db, COVER)}));
        AddNote("s\xBB" "c = " + Q(m_clearSpacing, BAR_SPACING) + (closeBars ? "    <    " : "    >=    ") +
                FillFormula("6*d\xBB" "b = 6*(%s) = %s", {Q(m_db, BAR_DIAMETER), Q(6.0 * m_db, COVER)}));
        if (thinCover || closeBars) {
            m_k2 = 1.5;
            SetQualifier("(bar is epoxy-coated, cover<3d\xBB" "b or s<6d\xBB" "b)");
        } else {
            m_k2 = 1.2;
            SetQualifier("(bar is epoxy-coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)");
        }
    }
    SetFormulaText("k\xBB" "2 = " + F4(m_k2));
    return 0.0;
}

C12_2_4k4Eqn_CSA94::C12_2_4k4Eqn_CSA94()
{
    DeclareCells({
        {m_k4, VAR_PSI_S, CELL_PUBLISHED},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
    });
}

// A bar of exactly 20 mm is one of the smaller ones.
double C12_2_4k4Eqn_CSA94::Compute()
{
    const bool large = m_db > MillimetresInInches(20.0);
    m_k4 = large ? 1.0 : 0.8;
    SetQualifier(large ? "(bars are No. 25 or larger)" : "(bars are No. 20 or smaller)");
    SetFormulaText("k\xBB" "4 = " + F4(m_k4));
    return 0.0;
}
