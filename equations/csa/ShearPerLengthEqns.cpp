/*
 * Works out the concrete shear resistance per unit length and checks it against the applied shear.
 * The selector first obtains λ and φc, then takes the plain or the size-effect term by depth,
 * applies the lower limit and publishes Vc in N/mm and lb/in. The full calculation turns that Vc
 * into Vr, and the check runs the full calculation before comparing. Results pass between these
 * steps through bound cells, so the order of the calls must be kept.
 */
#include "equations/csa/ShearPerLengthEqns.h"

#include "equations/common/ComparisonLines.h"

#include <cmath>

namespace {

// A value per length in N/mm as the lines show it, in the user's unit of shear per length.
double PoundsPerInch(double newtonsPerMm)
{
    // The factor is 4.448/25.4 rounded, so 175.1 N/mm gives 1000 lb/in.
    return newtonsPerMm / kNewtonsPerMmPerPoundPerInch;
}

} // namespace

template <int Id>
CShearPerLengthTermEqn_CSA94<Id>::CShearPerLengthTermEqn_CSA94()
{
    this->DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        {m_dMm, VAR_D_MM, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
double CShearPerLengthTermEqn_CSA94<Id>::RootFcDepth() const
{
    // The section's product without bw, which makes the result N per mm of length.
    return m_lambda * m_phiC * std::sqrt(m_fcMPa) * m_dMm;
}

template class CShearPerLengthTermEqn_CSA94<5024>;
template class CShearPerLengthTermEqn_CSA94<5027>;

CString C11_3_5_1ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA94::GetFormulaText() const
{
    return FillFormula("V\xBB" "c~p~l=0.2*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = 0.2*(%s)*(%s)*\xA5((%s))*(%s) = %s",
                       {F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_dMm) + " mm",
                        Q(PoundsPerInch(m_vc), SHEAR_FORCE_PER_LENGTH)});
}

C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94::C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94()
{
    // The depth in inches serves only the shown text; Compute uses the depth in mm from the base
    // class.
    DeclareCells({{m_d, VAR_D, CELL_INPUT}});
}

CString C11_3_5_2ConcreteShearCapacityVcPerLengthEqn11_7Eqn_CSA94::GetFormulaText() const
{
    return FillFormula("V\xBB" "c~p~l=(260\xF7{1000+d})*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = "
                       "[260\xF7{1000+(%s)}]*(%s)*(%s)*\xA5((%s))*(%s) = %s",
                       {Q(m_d, DEPTH), F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_dMm) + " mm",
                        Q(PoundsPerInch(m_vc), SHEAR_FORCE_PER_LENGTH)});
}

C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94::C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94()
{
    // λ and φc are bound cells here, not inputs, because this equation's own sub-equations supply
    // them.
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH_LB, CELL_BOUND | CELL_PUBLISHED},
        {m_vcNewtons, VAR_VC_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_dMm, VAR_D_MM, CELL_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
    });
}

// d of exactly 300 mm takes 11.3.5.1. Beyond it the size effect is held to 0.1·λ·φc·√f'c·d.
double C11_3_5ConcreteShearCapacityVcPerLengthEqn_CSA94::Compute()
{
    // Both factors must be worked before either term, which requires them as inputs, and before
    // the limit below, which reads the same cells.
    CalculateSubEquation(m_lambdaEqn, false);
    CalculateSubEquation(m_phiCEqn, false);
    // The bound is about 11.81 in, so d = 12 in (304.8 mm) already takes the size-effect branch.
    if (MillimetresInInches(300.0) >= m_d) {
        CalculateSubEquation(m_plain, true);
        m_vcNewtons = m_plain->GetValue();
    } else {
        CalculateSubEquation(m_sizeEffect, true);
        m_vcNewtons = m_sizeEffect->GetValue();
        AddNote("Check limit:");
        // The limit is worked in place, not by a sub-equation, and its note is shown even when it
        // does not control.
        const double limit = 0.1 * m_lambda * m_phiC * std::sqrt(m_fcMPa) * m_dMm;
        AddNote(FillFormula("0.1*\xA7l*\xA7" "f\xBB" "c*sqrt(f'\xBB" "c~M~P~a)*d~m~m = 0.1*(%s)*(%s)*\xA5((%s))*(%s) = %s",
                            {F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_dMm) + " mm",
                             Q(PoundsPerInch(limit), SHEAR_FORCE_PER_LENGTH)}));
        // At d = 2000 mm the size-effect factor is 260/3000 = 0.087, so the limit's 0.1 replaces
        // it. On a tie the size-effect value stays.
        if (limit > m_vcNewtons) {
            m_vcNewtons = limit;
            AddNote("     limit controlled");
        }
    }
    // Converted only after the limit is settled, so that the lb/in and N/mm cells describe the
    // same Vc.
    m_vc = PoundsPerInch(m_vcNewtons);
    return 0.0;
}

template <int Id>
CShearPerLengthCellsEqn_CSA94<Id>::CShearPerLengthCellsEqn_CSA94()
{
    this->DeclareCells({
        {m_d, VAR_D, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_dMm, VAR_D_MM, CELL_INPUT},
        {m_vr, VAR_PHI_VN_PER_LENGTH, CELL_BOUND},
        {m_vc, VAR_VC_PER_LENGTH_LB, CELL_BOUND},
        {m_vcNewtons, VAR_VC_PER_LENGTH, CELL_BOUND},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
    });
}

template class CShearPerLengthCellsEqn_CSA94<5078>;
template class CShearPerLengthCellsEqn_CSA94<5079>;

double C11_3ShearCapacityFullCalcPerLengthEqn_CSA94::Compute()
{
    // Vr is taken from the lb/in value of Vc, so the concrete step has to come first.
    ShowEach({m_concrete, m_resistance});
    return 0.0;
}

C11_3ShearCheckPerLengthEqn_CSA94::C11_3ShearCheckPerLengthEqn_CSA94()
{
    DeclareCells({{m_vf, VAR_VU_PER_LENGTH, CELL_REQUIRED_INPUT}});
}

double C11_3ShearCheckPerLengthEqn_CSA94::Compute()
{
    CalculateSubEquation(m_resistance, true);
    // m_vr is filled through its bound cell by the calculation above, whose own value is 0.0. Vr
    // equal to Vf passes.
    const bool passed = ConcludeCheck(m_vr >= m_vf, {m_vr, m_vf});
    SetFormulaText(ComparisonText("V\xBBr~p~l = " + Q(m_vr, SHEAR_FORCE_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "V\xBB" "f~p~l = " + Q(m_vf, SHEAR_FORCE_PER_LENGTH)));
    return 0.0;
}
