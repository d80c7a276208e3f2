#include "equations/aci318/aci318_14/OrdinaryBoundaryEqns.h"

#include "equations/aci318/ACI19Provisions.h"
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"


C18_10_6_5aMaxTransverseSpacingEqn_ACI14::C18_10_6_5aMaxTransverseSpacingEqn_ACI14()
{
    DeclareCells({
        {m_sMax, VAR_ST_MAX, CELL_PUBLISHED},
        {m_s, VAR_ST, CELL_REQUIRED_INPUT},
        {m_db, VAR_DB, CELL_REQUIRED_INPUT},
        {m_height, VAR_SECTION_HEIGHT, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_mu, VAR_MU, CELL_INPUT},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
    });
}

// Within: the section lies below the controlling vertical extent (strictly).
double C18_10_6_5aMaxTransverseSpacingEqn_ACI14::Compute()
{
    CalculateSubEquation(m_extent, true);
    const bool within = m_extent->GetValue() > m_height;
    if (IsACI19Mode()) {
        RequireInput(m_fy);
        AddNote(within ? "OBEs are detailed within this distance from the wall base; Table 18.10.6.5b will be interpreted accordingly."
                       : "OBEs are not detailed within this distance from the wall base; Table 18.10.6.5b will be interpreted accordingly.");
        const TSpacingLimit limit =
            BoundaryTransverseSpacingLimit(m_fy, m_db, *GetConcDesnVarDefsQuantities()->GetBarDiameterQuantity(), within);
        AddNote(limit.text);
        m_sMax = limit.limit;
    } else if (within) {
        AddNote("OBEs are detailed within this distance from the wall base, hence the 6 in. and 6d\xBB" "b limits apply.");
        const bool barsGovern = IsSixTimesThirdAtMostSix(*this);
        AddNote(ComparisonText(FillFormula("6*d\xBB" "b = 6*(%s) = %s", {Q(m_db, BAR_DIAMETER), Q(6.0 * m_db, BAR_SPACING)}),
                               EComparisonSense::AT_MOST, barsGovern, "6"));
        m_sMax = barsGovern ? 6.0 * m_db : 6.0;
    } else {
        AddNote("OBEs are not detailed within this distance from the wall base, hence the 8 in. and 8d\xBB" "b limits apply.");
        const bool barsGovern = IsEightDbAtMostEightInches(*this);
        AddNote(EightDbVersusEightInchesText(*this, barsGovern));
        m_sMax = barsGovern ? 8.0 * m_db : 8.0;
    }
    const bool passed = ConcludeCheck(IsSecondValueAtMostFirst(*this), {m_sMax, m_s});
    SetFormulaText(SbeTransverseSpacingCheckText(*this, passed));
    return 0.0;
}
