/*
 * Gives stresses and resistances of plain concrete walls and footings: fibre stresses, allowable
 * stresses, moment resistance per length and footing shear. The smaller classes hold one formula
 * each, with its text line. The controlling moment class ties several together: it gets the
 * allowable stresses, converts the tensile one from MPa, works out a resistance from each and
 * keeps the smaller. Values pass between equations through cells with the same variable
 * identifier, so an allowable stress must be in its cell before the resistance that reads it runs.
 */
#include "equations/csa/CSA04PlainConcreteEqns.h"

#include <cmath>

namespace {

constexpr const char* kCompressionControls = "(Compression controls)";
constexpr const char* kTensionControls = "(Tension controls)";

} // namespace

// sign is 1.0 where the text adds P/A and -1.0 where it subtracts it, so the two arguments have to
// agree. With M/S = 5 and P/A = 2 the compressive stress is 7 and the tensile stress 3. S and Ag
// are marked positive because both divide.
template <int Id>
CPlainConcreteStressEqn_CSA04<Id>::CPlainConcreteStressEqn_CSA04(int resultId, double sign, const char* formula)
    : m_sign(sign), m_formula(formula)
{
    this->DeclareCells({
        {m_stress, resultId, CELL_PUBLISHED},
        {m_mf, VAR_MU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_s, VAR_SM, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        {m_pf, VAR_NU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG_PER_LENGTH, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

template <int Id>
CString CPlainConcreteStressEqn_CSA04<Id>::GetFormulaText() const
{
    using Roles = CConcDesnVarDefsQuantities;
    // The values fill the %s places from left to right, so their order is tied to both formula
    // strings below.
    return FillFormula(m_formula, {this->Q(m_mf, Roles::MOMENT_PER_LENGTH), this->Q(m_s, Roles::SECTION_MODULUS_PER_LENGTH),
                                   this->Q(m_pf, Roles::AXIAL_FORCE_PER_LENGTH), this->Q(m_ag, Roles::AREA_PER_LENGTH),
                                   this->Q(m_stress, Roles::STRESS)});
}

template class CPlainConcreteStressEqn_CSA04<6023>;
template class CPlainConcreteStressEqn_CSA04<6024>;

C22_3_1PlainConcreteCompressiveStressEqn_CSA04::C22_3_1PlainConcreteCompressiveStressEqn_CSA04()
    : CPlainConcreteStressEqn_CSA04(VAR_F_COMP, 1.0,
                                    "f\xBB" "c\xBBo\xBBm\xBBp={M\xBB" "f~p~l\xF7S~p~w}+{P\xBB" "f~p~l\xF7" "A\xBBg~p~l} = "
                                    "{(%s)\xF7(%s)}+{(%s)\xF7(%s)} = %s")
{
}

// Axial load relieves the tension: M/S = 2 with P/A = 3 gives -1, a face still in compression.
C22_3_1PlainConcreteTensileStressEqn_CSA04::C22_3_1PlainConcreteTensileStressEqn_CSA04()
    : CPlainConcreteStressEqn_CSA04(VAR_F_TENS, -1.0,
                                    "f\xBBt\xBB" "e\xBBn\xBBs={M\xBB" "f~p~l\xF7S~p~w}-{P\xBB" "f~p~l\xF7" "A\xBBg~p~l} = "
                                    "{(%s)\xF7(%s)}-{(%s)\xF7(%s)} = %s")
{
}

// One body serves both resistances: the identifiers passed in choose which allowable stress is
// read and which resistance is published, and the text has to name the same pair.
template <int Id>
CPlainWallMrEqn_CSA04<Id>::CPlainWallMrEqn_CSA04(int resultId, int allowableId, const char* formula)
    : m_formula(formula)
{
    this->DeclareCells({
        {m_mr, resultId, CELL_PUBLISHED},
        {m_s, VAR_SM, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        {m_allowable, allowableId, CELL_REQUIRED_INPUT},
        {m_pf, VAR_NU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_ag, VAR_AG_PER_LENGTH, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

template <int Id>
CString CPlainWallMrEqn_CSA04<Id>::GetFormulaText() const
{
    using Roles = CConcDesnVarDefsQuantities;
    return FillFormula(m_formula, {this->Q(m_s, Roles::SECTION_MODULUS_PER_LENGTH), this->Q(m_allowable, Roles::STRESS),
                                   this->Q(m_pf, Roles::AXIAL_FORCE_PER_LENGTH), this->Q(m_ag, Roles::AREA_PER_LENGTH),
                                   this->Q(m_mr, Roles::MOMENT_PER_LENGTH)});
}

template class CPlainWallMrEqn_CSA04<6028>;
template class CPlainWallMrEqn_CSA04<6029>;

C22_3_1PlainConcreteWallMrFromTensionPerLengthEqn_CSA04::C22_3_1PlainConcreteWallMrFromTensionPerLengthEqn_CSA04()
    : CPlainWallMrEqn_CSA04(VAR_MRT_PER_LENGTH, VAR_F_TENS_ALLOWABLE,
                            "M\xBBr\xBBt~p~l=S~p~w*(F\xBBt\xBB" "e\xBBn\xBBs-{P\xBB" "f~p~l\xF7" "A\xBBg~p~l}) = "
                            "(%s)*[(%s)-{(%s)\xF7(%s)}] = %s")
{
}

// Solves the compressive stress equation for the moment: what P/A uses of the allowable stress is
// not left for bending. With Fcomp = 12, P/A = 2 and S = 10 the resistance is 10 * (12 - 2) = 100.
C22_3_1PlainConcreteWallMrFromCompressionPerLengthEqn_CSA04::C22_3_1PlainConcreteWallMrFromCompressionPerLengthEqn_CSA04()
    : CPlainWallMrEqn_CSA04(VAR_MRC_PER_LENGTH, VAR_F_COMP_ALLOWABLE,
                            "M\xBBr\xBB" "c~p~l=S~p~w*(F\xBB" "c\xBBo\xBBm\xBBp-{P\xBB" "f~p~l\xF7" "A\xBBg~p~l}) = "
                            "(%s)*[(%s)-{(%s)\xF7(%s)}] = %s")
{
}

C22_4_1_1kFactorEqn_CSA04::C22_4_1_1kFactorEqn_CSA04()
{
    DeclareCells({
        {m_selector, VAR_UNRESTRAINED_ENDS, CELL_INPUT},
        {m_k, VAR_K_EFFECTIVE_LENGTH, CELL_BOUND | CELL_PUBLISHED},
    });
}

double C22_4_1_1kFactorEqn_CSA04::Compute()
{
    // Only a selector of exactly 1.0 gives k = 1.0; any other value, one that is not a number
    // included, gives 0.8. The smaller k shortens the effective length and so raises the allowable
    // stress of a wall.
    m_k = m_selector == 1.0 ? 1.0 : 0.8;
    return 0.0;
}

C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04::C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04()
{
    DeclareCells({
        {m_fComp, VAR_F_COMP_ALLOWABLE, CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_k, VAR_K_EFFECTIVE_LENGTH, CELL_REQUIRED_INPUT},
        {m_lc, VAR_LC, CELL_REQUIRED_INPUT},
        {m_t, VAR_T_ST, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04::GetFormulaText() const
{
    return FillFormula("F\xBB" "c\xBBo\xBBm\xBBp=0.75*\xA7" "f\xBB" "c*f'\xBB" "c*(1-({k*l\xBB" "c}\xF7{32*t})^2) = "
                       "0.75*(%s)*(%s)*[1-[{(%s)*(%s)}\xF7{32*(%s)}]^2] = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), F4(m_k), Q(m_lc, MEMBER_LENGTH), Q(m_t, DEPTH), Q(m_fComp, STRESS)});
}

double C22_4_1_2PlainConcreteWallAllowableCompressiveStressEqn_CSA04::Compute()
{
    // lc and t must be in the same unit. With k = 0.8, lc = 4000 and t = 250 the ratio is 3200 /
    // 8000 = 0.4, which leaves a factor of 1 - 0.16 = 0.84. The factor reaches zero at k*lc = 32*t
    // and is negative beyond it.
    const double slenderness = (m_lc * m_k) / (m_t * 32.0);
    return m_fComp = m_fc * 0.75 * m_phiC * (1.0 - slenderness * slenderness);
}

C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04::C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04()
{
    DeclareCells({
        {m_fComp, VAR_F_COMP_ALLOWABLE, CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
    });
}

CString C22_6_5PlainConcreteFootingAllowableCompressiveStressEqn_CSA04::GetFormulaText() const
{
    return FillFormula("F\xBB" "c\xBBo\xBBm\xBBp=0.75*\xA7" "f\xBB" "c*f'\xBB" "c = 0.75*(%s)*(%s) = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), Q(m_fComp, STRESS)});
}

C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04::
    C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04()
{
    static constexpr double kWallOrFooting[] = {0.0, 1.0};
    // The inputs are not marked required, since a footing needs no k, lc or t; the wall equation
    // marks them required itself.
    DeclareCells({
        {m_memberKind, VAR_SLAB_OR_FOOTING, CELL_INPUT, kWallOrFooting},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_selector, VAR_UNRESTRAINED_ENDS, CELL_INPUT},
        {m_lc, VAR_LC, CELL_INPUT},
        {m_t, VAR_T_ST, CELL_INPUT},
        {m_fComp, VAR_F_COMP_ALLOWABLE, CELL_BOUND | CELL_PUBLISHED},
        {m_k, VAR_K_EFFECTIVE_LENGTH, CELL_BOUND},
    });
}

double C22_4_1_2n22_6_5ControllingPlainConcreteAllowableCompressiveStressEqn_CSA04::Compute()
{
    if (m_memberKind == 1.0) {
        ShowChosen(m_footing, m_fComp);
    } else {
        // The wall equation requires k, so k is worked out before it.
        CalculateSubEquation(m_kEqn, true);
        ShowChosen(m_wall, m_fComp);
    }
    return 0.0;
}

C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04::C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04()
{
    DeclareCells({
        {m_fTens, VAR_F_TENS_ALLOWABLE_MPA, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

CString C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04::GetFormulaText() const
{
    return FillFormula("F\xBBt\xBB" "e\xBBn\xBBs~M~P~a=0.37*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a) = "
                       "0.37*(%s)*(%s)*\xA5((%s)) = %s",
                       {F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_fTens) + " MPa"});
}

double C22_4_1_222_6_5PlainConcreteWallFtgAllowableTensileStressEqn_CSA04::Compute()
{
    // The root is taken of the number of MPa, so f'c in another unit would give a wrong stress.
    // With λ = 1, φc = 0.65 and f'c = 25 MPa the result is 0.37 * 0.65 * 5 = 1.2025 MPa.
    return m_fTens = 0.37 * m_lambda * m_phiC * std::sqrt(m_fcMPa);
}

C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04::C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_memberKind, VAR_SLAB_OR_FOOTING, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_selector, VAR_UNRESTRAINED_ENDS, CELL_INPUT},
        {m_lc, VAR_LC, CELL_INPUT},
        {m_t, VAR_T_ST, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_s, VAR_SM, CELL_INPUT},
        {m_pf, VAR_NU_PER_LENGTH, CELL_INPUT},
        {m_ag, VAR_AG_PER_LENGTH, CELL_INPUT},
        {m_mf, VAR_MU_PER_LENGTH, CELL_INPUT},
        {m_fTens, VAR_F_TENS_ALLOWABLE, CELL_BOUND | CELL_PUBLISHED},
        {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_fComp, VAR_F_COMP_ALLOWABLE, CELL_BOUND},
        {m_k, VAR_K_EFFECTIVE_LENGTH, CELL_BOUND},
        {m_fTensMPa, VAR_F_TENS_ALLOWABLE_MPA, CELL_BOUND},
        {m_mrt, VAR_MRT_PER_LENGTH, CELL_BOUND},
        {m_mrc, VAR_MRC_PER_LENGTH, CELL_BOUND},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_fTensActual, VAR_F_TENS, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
    });
}

// A resistance that comes out not a number leaves its sub-equation, and so this one, not
// calculable.
double C22_4_1_2ControllingPlainWallMrPerLengthEqn_CSA04::Compute()
{
    CalculateSubEquation(m_lambdaEqn, false);
    CalculateSubEquation(m_tensileStress, false);
    CalculateSubEquation(m_phiCEqn, false);
    ShowEach({m_compression, m_tension});
    TakeValue(m_fTens, m_fTensMPa);
    // Has to come before the resistances, as the one from tension reads VAR_F_TENS_ALLOWABLE and
    // not the MPa cell. Dividing by the MPa in one psi gives psi: 1.2025 MPa is about 174 psi.
    m_fTens = m_fTensMPa / kMPaPerPsi;
    ShowEach({m_fromTension, m_fromCompression});
    // The smaller resistance governs: 40 from tension against 300 from compression gives 40 and
    // the tension label. On a tie the value is the same and the label names compression.
    const bool tensionControls = m_mrc > m_mrt;
    m_mr = tensionControls ? m_mrt : m_mrc;
    SetQualifier(tensionControls ? kTensionControls : kCompressionControls);
    SetFormulaText("M\xBBr~p~l = " + Q(m_mr, MOMENT_PER_LENGTH));
    return m_mr;
}

C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04::C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_vr, VAR_VR_PER_LENGTH_SI, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        {m_hMM, VAR_H_OVERALL_MM, CELL_REQUIRED_INPUT},
    });
}

CString C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04::GetFormulaText() const
{
    return FillFormula("V\xBBr~k~N~_~m~p~l={2\xF7" "3}*{0.18*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*h~m~m} = "
                       "{2\xF7" "3}*{0.18*(%s)*(%s)*\xA5((%s))*(%s)} = %s",
                       {F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_hMM) + " mm", F4(m_vr) + " kN/m"});
}

double C22_6_6_1_2PlainConcreteFtgAllowableShearPerLengthEqn_CSA04::Compute()
{
    // MPa times mm is N/mm, which equals kN/m, so no conversion is needed. With λ = 1, φc = 0.65,
    // f'c = 25 MPa and h = 300 mm this is 300 * 0.585 * 2/3 = 117 kN/m. The fraction is written
    // 2.0 / 3.0 because 2 / 3 in integers is 0.
    return m_vr = m_hMM * (m_phiC * m_lambda * 0.18 * std::sqrt(m_fcMPa)) * (2.0 / 3.0);
}

// Takes the shear that the equation above publishes in kN/m under VAR_VR_PER_LENGTH_SI, so that
// value has to exist first, and has a second cell to publish under VAR_PHI_VN_PER_LENGTH.
C22_6_6_1_2InternalSetVrPerLengthEqn_CSA04::C22_6_6_1_2InternalSetVrPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_vr, VAR_PHI_VN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_vrSI, VAR_VR_PER_LENGTH_SI, CELL_REQUIRED_INPUT | CELL_PUBLISHED},
    });
}
