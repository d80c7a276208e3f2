/*
 * Chooses which clauses set a wall's least steel ratios and largest bar spacings, and notes the
 * reason. Each Compute first calculates a shear limit as a sub-equation, compares the wall's shear
 * with it, then shows the equations of the chosen clause. Results leave through the published
 * cells, one per direction, and the return value is 0.0.
 */
#include "equations/aci318/aci318_02/WallOverallSteelEqns.h"

namespace {

// Both Compute methods use this pair of notes, so the ratios and the spacings explain the φVc/2
// choice in the same words.
const char kChapter14ByShear[] = "V\xBBu < \xA7" "fV\xBB" "c/2, so Ch 14 provisions apply (see ACI 11.10.8)";
const char kChapter11ByShear[] = "V\xBBu \xA7\xB3 \xA7" "fV\xBB" "c/2, so Ch 11 provisions apply (see ACI 11.10.8)";

} // namespace

CWallMinSteelOverallEqn_ACI02::CWallMinSteelOverallEqn_ACI02()
{
    DeclareCells({
        {m_rhoHMin, VAR_RHO_H_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_rhoNMin, VAR_RHO_N_MIN, CELL_BOUND | CELL_PUBLISHED},
        {m_seismicLimit, VAR_SEISMIC_SHEAR_LIMIT, CELL_BOUND},
        {m_halfPhiVc, VAR_HALF_PHI_VC_LIMIT, CELL_BOUND},
        {m_vuSeismic, VAR_VU_SEISMIC, CELL_INPUT},
        {m_specialWall, VAR_SPECIAL_WALL, CELL_REQUIRED_INPUT},
        {m_vu, VAR_VU, CELL_INPUT},
        {m_acv, VAR_ACV, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_phiVc, VAR_PHI_VC, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_dbHorz, VAR_DB_HORZ, CELL_INPUT},
        {m_dbVert, VAR_DB_VERT, CELL_INPUT},
        {m_hw, VAR_HW, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_rhoH, VAR_RHO_H, CELL_INPUT},
    });
}

// Chapter 14 governs a wall that is not special only below φVc/2, a special wall up to and with
// Acv·√f'c; a limit that is not a number leaves chapter 11 or 21.7.2.1.
double CWallMinSteelOverallEqn_ACI02::Compute()
{
    CalculateSubEquation(m_seismicShear, true);
    // Each of the four branches sets this pointer, so it is not null at the final ShowChosen,
    // which puts the vertical ratio after the horizontal one.
    CEquation* vertical = nullptr;
    if (m_specialWall == 0.0) {
        // Vu is declared as a plain input because a special wall is compared by m_vuSeismic
        // instead; only this branch requires it.
        RequireInput(m_vu);
        CalculateSubEquation(m_halfPhiVcEqn, true);
        // The comparison is strict: with a limit of 50, a Vu of 49 takes chapter 14 and a Vu of 50
        // takes chapter 11.
        if (m_halfPhiVcEqn->GetValue() > m_vu) {
            AddNote(kChapter14ByShear);
            ShowChosen(m_wallHorz, m_rhoHMin);
            vertical = m_wallVert;
        } else {
            AddNote(kChapter11ByShear);
            ShowChosen(m_shearHorz, m_rhoHMin);
            // These two are shown ahead of m_shearVert, the equation whose ratio is chosen.
            ShowEach({m_eqn11_32, m_shearVertFloor});
            vertical = m_shearVert;
        }
    } else {
        CalculateSubEquation(m_seismicLimitEqn, true);
        // Unlike the φVc/2 test, equality stays with chapter 14 here.
        if (m_seismicLimitEqn->GetValue() >= m_vuSeismic) {
            AddNote("V\xBBu \xA7\xA3 A\xBB" "c\xBBv*{\xA5" "F'\xBB" "c}, so Ch 14 provisions apply (see ACI 21.7.2.1)");
            ShowChosen(m_wallHorz, m_rhoHMin);
            vertical = m_wallVert;
        } else {
            AddNote("V\xBBu > A\xBB" "c\xBBv*{\xA5" "F'\xBB" "c}, so 21.7.2.1 applies (see ACI 21.7.2.1)");
            ShowChosen(m_seismicHorz, m_rhoHMin);
            vertical = m_seismicVert;
        }
    }
    ShowChosen(vertical, m_rhoNMin);
    return 0.0;
}

CWallMaxSteelSpacingOverallEqn_ACI02::CWallMaxSteelSpacingOverallEqn_ACI02()
{
    // Vu is a required input here, since every calculation compares it with the limit.
    DeclareCells({
        {m_s2Max, VAR_S2_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_s1Max, VAR_S1_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_halfPhiVc, VAR_HALF_PHI_VC_LIMIT, CELL_BOUND},
        {m_sMax, VAR_S_MAX_DIRECTION, CELL_BOUND},
        {m_vu, VAR_VU, CELL_REQUIRED_INPUT},
        {m_phiVc, VAR_PHI_VC, CELL_INPUT},
        {m_tWall, VAR_T_WALL, CELL_INPUT},
        {m_lw, VAR_LW, CELL_INPUT},
        {m_h, VAR_H, CELL_INPUT},
    });
}

double CWallMaxSteelSpacingOverallEqn_ACI02::Compute()
{
    CalculateSubEquation(m_halfPhiVcEqn, true);
    if (m_halfPhiVcEqn->GetValue() > m_vu) {
        AddNote(kChapter14ByShear);
        CalculateSubEquation(m_wallSpacing, true);
        // Chapter 14 gives a single spacing for both directions, so an m_sMax of 18 becomes both
        // s2,max and s1,max.
        TakeValue(m_s2Max, m_sMax);
        TakeValue(m_s1Max, m_sMax);
    } else {
        AddNote(kChapter11ByShear);
        // Chapter 11 has a separate limit for each direction: horizontal bars set s2,max and
        // vertical bars s1,max.
        ShowChosen(m_horzSpacing, m_s2Max);
        ShowChosen(m_vertSpacing, m_s1Max);
    }
    return 0.0;
}
