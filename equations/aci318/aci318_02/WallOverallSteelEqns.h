#pragma once
// The least wall reinforcement ratios and the largest bar spacings that govern a wall: those of
// chapter 14 where the shear is low, of 11.10.9 where it needs shear reinforcement, or of
// the least steel of a special wall above Acv·√f'c; a note says which and why. The later
// editions keep them as kinds under their clauses.

#include "equations/aci318/aci318_02/SeismicWallEqns.h"
#include "equations/aci318/aci318_02/WallReinforcementEqns.h"
#include "equations/aci318/aci318_02/WallShearEqns.h"
#include "equations/aci318/aci318_02/WallShearReinforcementEqns.h"
#include "framework/equations/SubEquation.h"

// The clauses an edition names in the notes: where φVc/2 parts chapter 14 from 11 ("11.10.8")
// and the least steel of special walls ("21.7.2.1").
struct TWallSteelClauses {
    const char* halfPhiVc;
    const char* specialWall;
};

// The note of the wall's shear against φVc/2: chapter 14 below it, else chapter 11.
inline CString WallSteelChapterNote(bool chapter14, const TWallSteelClauses& clauses)
{
    return CString(chapter14 ? "V\xBBu < \xA7" "fV\xBB" "c/2, so Ch 14 provisions apply (see ACI "
                             : "V\xBBu \xA7\xB3 \xA7" "fV\xBB" "c/2, so Ch 11 provisions apply (see ACI ") +
           clauses.halfPhiVc + ")";
}

// ρh,min and ρn,min of the wall. Chapter 14 governs a wall that is not special only below φVc/2,
// a special wall up to and with Acv·√f'c; a limit that is not a number leaves chapter 11 or the
// special wall's least steel.
template <class TBase>
class CWallMinSteelOverallEqn : public TBase {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_seismicShear, true);
        CEquation* vertical = nullptr;
        if (m_specialWall == 0.0) {
            this->RequireInput(m_vu);
            this->CalculateSubEquation(m_halfPhiVcEqn, true);
            const bool chapter14 = m_halfPhiVcEqn->GetValue() > m_vu;
            this->AddNote(WallSteelChapterNote(chapter14, m_clauses));
            if (chapter14) {
                this->ShowChosen(m_wallHorz, m_rhoHMin);
                vertical = m_wallVert;
            } else {
                this->ShowChosen(m_shearHorz, m_rhoHMin);
                this->ShowEach({m_eqn11_32, m_shearVertFloor});
                vertical = m_shearVert;
            }
        } else {
            this->CalculateSubEquation(m_seismicLimitEqn, true);
            const CString clause = CString(m_clauses.specialWall);
            if (m_seismicLimitEqn->GetValue() >= m_vuSeismic) {
                this->AddNote("V\xBBu \xA7\xA3 A\xBB" "c\xBBv*{\xA5" "F'\xBB" "c}, so Ch 14 provisions apply (see ACI " + clause + ")");
                this->ShowChosen(m_wallHorz, m_rhoHMin);
                vertical = m_wallVert;
            } else {
                this->AddNote("V\xBBu > A\xBB" "c\xBBv*{\xA5" "F'\xBB" "c}, so " + clause + " applies (see ACI " + clause + ")");
                this->ShowChosen(m_seismicHorz, m_rhoHMin);
                vertical = m_seismicVert;
            }
        }
        this->ShowChosen(vertical, m_rhoNMin);
        return 0.0;
    }

protected:
    explicit CWallMinSteelOverallEqn(const TWallSteelClauses& clauses) : m_clauses(clauses)
    {
        this->DeclareCells({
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

private:
    const TWallSteelClauses m_clauses;
    CGuardedDouble m_rhoHMin, m_rhoNMin, m_seismicLimit, m_halfPhiVc, m_vuSeismic, m_specialWall, m_vu, m_acv, m_fc, m_phiVc, m_fy,
        m_dbHorz, m_dbVert, m_hw, m_lw, m_rhoH;
    CSubEquation<CConcreteAppliedSeismicShearEchoEqn_ACI02> m_seismicShear;
    CSubEquation<C21_7_2_1ShearLimit21_7_2_1Eqn_ACI02> m_seismicLimitEqn;
    CSubEquation<C21_7_2_1WallMinHorzRhoSeismicEqn_ACI02> m_seismicHorz;
    CSubEquation<C21_7_2_1WallMinVertRhoSeismicEqn_ACI02> m_seismicVert;
    CSubEquation<C11_10_8ShearLimit11_10_8Eqn_ACI02> m_halfPhiVcEqn;
    CSubEquation<C14_3_3WallMinHorzRhoEqn_ACI02> m_wallHorz;
    CSubEquation<C14_3_2WallMinVertRhoEqn_ACI02> m_wallVert;
    CSubEquation<C11_10_9_2WallHorzSteelRhoLimitEqn_ACI02> m_shearHorz;
    CSubEquation<C11_10_9_4Eqn11_32Eqn_ACI02> m_eqn11_32;
    CSubEquation<C11_10_9_4WallVertSteelRho0025LimitEqn_ACI02> m_shearVertFloor;
    CSubEquation<C11_10_9_4WallVertSteelRhoLimitEqn_ACI02> m_shearVert;
};

// s2,max and s1,max of the wall: those of chapter 14 below φVc/2, else of chapter 11.
template <class TBase>
class CWallMaxSteelSpacingOverallEqn : public TBase {
public:
    double Compute() override
    {
        this->CalculateSubEquation(m_halfPhiVcEqn, true);
        const bool chapter14 = m_halfPhiVcEqn->GetValue() > m_vu;
        this->AddNote(WallSteelChapterNote(chapter14, m_clauses));
        if (chapter14) {
            this->CalculateSubEquation(m_wallSpacing, true);
            this->TakeValue(m_s2Max, m_sMax);
            this->TakeValue(m_s1Max, m_sMax);
        } else {
            this->ShowChosen(m_horzSpacing, m_s2Max);
            this->ShowChosen(m_vertSpacing, m_s1Max);
        }
        return 0.0;
    }

protected:
    explicit CWallMaxSteelSpacingOverallEqn(const TWallSteelClauses& clauses) : m_clauses(clauses)
    {
        this->DeclareCells({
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

private:
    const TWallSteelClauses m_clauses;
    CGuardedDouble m_s2Max, m_s1Max, m_halfPhiVc, m_sMax, m_vu, m_phiVc, m_tWall, m_lw, m_h;
    CSubEquation<C11_10_8ShearLimit11_10_8Eqn_ACI02> m_halfPhiVcEqn;
    CSubEquation<C14_3_5MaxWallReinfSpacingEqn_ACI02> m_wallSpacing;
    CSubEquation<C11_10_9_3WallHorzSteelSpacingLimitEqn_ACI02> m_horzSpacing;
    CSubEquation<C11_10_9_5WallVertSteelSpacingLimitEqn_ACI02> m_vertSpacing;
};

inline constexpr TWallSteelClauses kACI02WallSteelClauses = {"11.10.8", "21.7.2.1"};

// ρh,min and ρn,min of the wall.
class CWallMinSteelOverallEqn_ACI02 final : public CWallMinSteelOverallEqn<CACI02Equation<236>> {
public:
    CWallMinSteelOverallEqn_ACI02() : CWallMinSteelOverallEqn(kACI02WallSteelClauses) {}
};

// s2,max and s1,max of the wall.
class CWallMaxSteelSpacingOverallEqn_ACI02 final : public CWallMaxSteelSpacingOverallEqn<CACI02Equation<237>> {
public:
    CWallMaxSteelSpacingOverallEqn_ACI02() : CWallMaxSteelSpacingOverallEqn(kACI02WallSteelClauses) {}
};
