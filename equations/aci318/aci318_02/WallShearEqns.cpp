/*
 * Works out the concrete and steel parts of a wall's in-plane shear strength and writes each
 * formula with its numbers filled in. Vc comes from two independent expressions, of which a
 * combining equation in the header keeps the lesser. The overall equation inherits its sequence of
 * steps and adds only the vertical bar ratio. The coefficients on √f'c assume psi and inches, so
 * forces are in pounds.
 */
#include "equations/aci318/aci318_02/WallShearEqns.h"

#include "equations/aci318/ACI14FormulaSteps.h"

#include <cmath>

C11_10_6Eqn11_29Eqn_ACI02::C11_10_6Eqn11_29Eqn_ACI02()
{
    DeclareCells({
        {m_vc, VAR_VC, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_h, VAR_H, CELL_REQUIRED_INPUT},
        {m_nu, VAR_NU, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
    });
}

CString C11_10_6Eqn11_29Eqn_ACI02::GetFormulaText() const
{
    // Values fill the placeholders from left to right, and d is passed twice because it stands in
    // both terms. The text reads m_vc, so it shows the result only after Compute has run.
    return FillFormula("V\xBB" "c=3.3*\xA5" "F'\xBB" "c*h*d+{{N\xBBu*d}\xF7{4*l\xBBw}} = 3.3*\xA5(%s)*(%s)*(%s)+{{(%s)*(%s)}\xF7{4*(%s)}} = %s",
                       {Q(m_fc, STRESS), Q(m_h, DEPTH), Q(m_d, DEPTH), Q(m_nu, AXIAL_FORCE), Q(m_d, DEPTH), Q(m_lw, MEMBER_LENGTH),
                        Q(m_vc, SHEAR_FORCE)});
}

double C11_10_6Eqn11_29Eqn_ACI02::Compute()
{
    // With f'c = 3600, h = 8, d = 96, lw = 120 and Nu = 50000, the terms are 152064 and 10000, so
    // Vc = 162064 lb.
    return m_vc = 3.3 * std::sqrt(m_fc) * m_h * m_d + m_nu * m_d / (4.0 * m_lw);
}

C11_10_6Eqn11_30FullEqn_ACI02::C11_10_6Eqn11_30FullEqn_ACI02()
{
    // Moment and shear come from the critical-section cells, not from VAR_MU and VAR_VU, which the
    // Mu/(4·Vu) equation uses.
    DeclareCells({
        {m_vc, VAR_VC, CELL_PUBLISHED},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_nu, VAR_NU, CELL_REQUIRED_INPUT},
        {m_mu, VAR_MU_CRITICAL, CELL_REQUIRED_INPUT},
        {m_vu, VAR_VU_CRITICAL, CELL_REQUIRED_INPUT},
        {m_lw, VAR_LW, CELL_REQUIRED_INPUT},
        {m_h, VAR_H, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C11_10_6Eqn11_30FullEqn_ACI02::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=[0.6*\xA5" "F'\xBB" "c+{{l\xBBw*(1.25*\xA5" "F'\xBB" "c+0.2*{N\xBBu\xF7{l\xBBw*h}})}\xF7"
                       "{{M\xBBu~c\xF7V\xBBu~c}-{l\xBBw\xF7" "2}}}]*h*d = [0.6*\xA5(%s)+{{(%s)*[1.25*\xA5(%s)+0.2*{(%s)\xF7"
                       "{(%s)*(%s)}}]}\xF7{{(%s)\xF7(%s)}-{(%s)\xF7" "2}}}]*(%s)*(%s) = %s",
                       {Q(m_fc, STRESS), Q(m_lw, MEMBER_LENGTH), Q(m_fc, STRESS), Q(m_nu, AXIAL_FORCE), Q(m_lw, MEMBER_LENGTH),
                        Q(m_h, DEPTH), Q(m_mu, MOMENT), Q(m_vu, SHEAR_FORCE), Q(m_lw, MEMBER_LENGTH), Q(m_h, DEPTH), Q(m_d, DEPTH),
                        Q(m_vc, SHEAR_FORCE)});
}

// The denominator is not tested here: its chooser does that.
double C11_10_6Eqn11_30FullEqn_ACI02::Compute()
{
    const double rootFc = std::sqrt(m_fc);
    const double lengthTerm = m_lw * (1.25 * rootFc + 0.2 * m_nu / (m_h * m_lw));
    // Mu/Vu is a length, so the moment must be in inch-pounds to match lw. With f'c = 3600, lw =
    // 120, h = 8, d = 96, Nu = 48000 and Mu/Vu = 160, the length term is 10200 and the denominator
    // 100, giving Vc = (36 + 102)·8·96 = 105984 lb.
    const double denominator = m_mu / m_vu - m_lw * 0.5;
    return m_vc = (0.6 * rootFc + lengthTerm / denominator) * m_h * m_d;
}

C11_10_8ShearLimit11_10_8Eqn_ACI02::C11_10_8ShearLimit11_10_8Eqn_ACI02()
{
    DeclareCells({
        {m_limit, VAR_HALF_PHI_VC_LIMIT, CELL_PUBLISHED},
        {m_phiVc, VAR_PHI_VC, CELL_REQUIRED_INPUT},
    });
}

CString C11_10_8ShearLimit11_10_8Eqn_ACI02::GetFormulaText() const
{
    // The value halved already contains φ, so φ must not be applied to it again.
    return FillFormula("limit_11_10_8=\xA7" "fV\xBB" "c/2 = (%s)/2 = %s", {Q(m_phiVc, SHEAR_FORCE), Q(m_limit, SHEAR_FORCE)});
}

C11_10_9_1WallSteelShearCapacityEqn_ACI02::C11_10_9_1WallSteelShearCapacityEqn_ACI02()
    : CWallSteelShearEqn({VAR_FY, "V\xBBs={A\xBBv*f\xBBy*d}\xF7s\xBB" "2 = {(%s)*(%s)*(%s)}\xF7(%s) = %s"})
{
}

CMuover4VuEqn_ACI02::CMuover4VuEqn_ACI02()
{
    DeclareCells({
        {m_ratio, VAR_MU_OVER_4VU, CELL_PUBLISHED},
        {m_mu, VAR_MU, CELL_REQUIRED_INPUT},
        {m_vu, VAR_VU, CELL_REQUIRED_INPUT},
    });
}

CString CMuover4VuEqn_ACI02::GetFormulaText() const
{
    // A moment over a force is a length, hence the result is formatted as a member length.
    return FillFormula("Mu_over_4Vu=M\xBBu/(4*V\xBBu) = (%s)/[4*(%s)] = %s",
                       {Q(m_mu, MOMENT), Q(m_vu, SHEAR_FORCE), Q(m_ratio, MEMBER_LENGTH)});
}

double CMuover4VuEqn_ACI02::Compute()
{
    return m_ratio = MomentOverFourShear(m_mu, m_vu);
}

// Has no cells and computes nothing; the overall equation runs it only where the critical moment
// differs from Mu, to explain which one eqn 11-30 used.
double C11_10_6Eqn11_30MuNoteEqn_ACI02::Compute()
{
    SetFormulaText("Note:  M\xBBu in eqn 11-30 is at critical section per ACI 11.10.7");
    return 0.0;
}

CWallShearCapacityOverallEqn_ACI02::CWallShearCapacityOverallEqn_ACI02()
{
    // These cells add to those the base constructor has already declared. The inputs are not
    // marked as required because the ratio is worked out only for a special wall, just before the
    // limit of eqn 21-7.
    DeclareCells({
        {m_rhoN, VAR_RHO_N, CELL_BOUND},
        {m_avVert, VAR_AV_VERT, CELL_INPUT},
        {m_s1, VAR_S1, CELL_INPUT},
        {m_tWall, VAR_T_WALL, CELL_INPUT},
    });
}
