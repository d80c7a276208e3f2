/*
 * Builds the axial-strength equations: the constructors tie member cells to variable ids and mark
 * which are required, and the formula texts put the cell values into fixed templates. The spiral
 * and tied forms share one template class and differ only in factor and text. The combined
 * equation works out φ first, then shows one of those two forms by the member's kind, and the
 * chosen form supplies φPn,max.
 */
#include "equations/aci318/aci318_02/AxialStrengthEqns.h"

// The template's members are defined here, so code exists just for the identifiers instantiated in
// this file, 15 and 16. A class with another identifier built in a different source file would not
// link.
template <int Id>
CMaxAxialStrengthEqn_ACI02<Id>::CMaxAxialStrengthEqn_ACI02(double factor, const char* formula)
    : m_factor(factor), m_formula(formula)
{
    this->DeclareCells({
        {m_phiPnMax, VAR_PHI_PN_MAX, CELL_PUBLISHED},
        {m_phi, VAR_PHI_C, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CMaxAxialStrengthEqn_ACI02<Id>::GetFormulaText() const
{
    using TBase = CACI02Equation<Id>;
    // The values must follow the order of the placeholders; As is passed twice because the formula
    // names it in the net concrete area and in the steel term.
    return FillFormula(m_formula, {this->F4(m_phi), this->Q(m_fc, TBase::STRESS), this->Q(m_ag, TBase::AREA),
                                   this->Q(m_as, TBase::BAR_AREA), this->Q(m_fy, TBase::STRESS), this->Q(m_as, TBase::BAR_AREA),
                                   this->Q(m_phiPnMax, TBase::AXIAL_FORCE)});
}

// The factor stands both as a number and inside the text, so change the two together. With φ 0.70,
// f'c 4, Ag 144, As 4 and fy 60 the result is 0.85*0.70*(0.85*4*140+240) = 426.0; the tied form
// gives 401.0.
C10_3_6_1CompressionCapacitySpiralEqn_ACI02::C10_3_6_1CompressionCapacitySpiralEqn_ACI02()
    : CMaxAxialStrengthEqn_ACI02(0.85, "\xA7" "fP\xBBn\xBBm\xBB" "a\xBBx=0.85*\xA7" "f~c*[0.85*F'\xBB" "c*(A\xBBg-A\xBBs)+f\xBBy*A\xBBs] = "
                                       "0.85*(%s)*[0.85*(%s)*[(%s)-(%s)]+(%s)*(%s)] = %s")
{
}

C10_3_6_2CompressionCapacityTiedEqn_ACI02::C10_3_6_2CompressionCapacityTiedEqn_ACI02()
    : CMaxAxialStrengthEqn_ACI02(0.80, "\xA7" "fP\xBBn\xBBm\xBB" "a\xBBx=0.80*\xA7" "f~c*[0.85*F'\xBB" "c*(A\xBBg-A\xBBs)+f\xBBy*A\xBBs] = "
                                       "0.80*(%s)*[0.85*(%s)*[(%s)-(%s)]+(%s)*(%s)] = %s")
{
}

C10_3_6CompressionCapacityEqn_ACI02::C10_3_6CompressionCapacityEqn_ACI02()
{
    static constexpr double kTiedOrSpiral[] = {0.0, 1.0};
    DeclareCells({
        {m_phiPnMax, VAR_PHI_PN_MAX, CELL_BOUND | CELL_PUBLISHED},
        {m_phi, VAR_PHI_C, CELL_BOUND},
        {m_phiOfKind, VAR_PHI_CS, CELL_BOUND},
        {m_kind, VAR_TRANSVERSE_KIND, CELL_REQUIRED_INPUT, kTiedOrSpiral},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
    });
}

// A kind that is neither tied nor spiral shows no strength and leaves φPn,max at 0 (the
// equation is then not calculable).
double C10_3_6CompressionCapacityEqn_ACI02::Compute()
{
    // This must come before the choice: φ is not an input here, yet both strength forms require
    // it.
    CalculateSubEquation(m_phiEqn, false);
    if (m_kind == 0.0)
        return ShowChosen(m_tied, m_phiPnMax);
    if (m_kind == 1.0)
        return ShowChosen(m_spiral, m_phiPnMax);
    return m_phiPnMax;
}

CRebarTensileCapacityEqn_ACI02::CRebarTensileCapacityEqn_ACI02()
{
    DeclareCells({
        {m_phiTn, VAR_PHI_PNT, CELL_PUBLISHED},
        {m_phi, VAR_PHI_T, CELL_REQUIRED_INPUT},
        {m_as, VAR_AS, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
    });
}

CString CRebarTensileCapacityEqn_ACI02::GetFormulaText() const
{
    return FillFormula("\xA7" "fT\xBBn=\xA7" "f~t*A\xBBs*f\xBBy = (%s)*(%s)*(%s) = %s",
                       {F4(m_phi), Q(m_as, BAR_AREA), Q(m_fy, STRESS), Q(m_phiTn, AXIAL_FORCE)});
}

// The ids run result, numerator, denominator, and the units follow the placeholders: As 4 over Ag
// 144 shows 0.028.
CColumnRhoEqn_ACI02::CColumnRhoEqn_ACI02()
    : CQuotientEqn({VAR_RHO, VAR_AS, VAR_AG, "\xA7r\xBBg=A\xBBs/A\xBBg = (%s)/(%s) = %s", BAR_AREA, AREA, kBareNumber})
{
}
