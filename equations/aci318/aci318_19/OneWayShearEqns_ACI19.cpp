/*
 * Computes the concrete one-way shear strength Vc and the text that shows it. The three section
 * cases each form their own strength term and pass it to SectionStrength, which adds the axial
 * stress and multiplies by bw·d. They apply no upper limits themselves: an owner can supply a
 * limited axial term beforehand and cut Vc afterwards with the separate limit expression. The form
 * per length of wall does all of this within its own Compute and adds a note for a limit that
 * governs.
 */
#include "equations/aci318/aci318_19/OneWayShearEqns_ACI19.h"

#include "equations/aci318/RootFcLimit.h"
#include "framework/util/Numbers.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kFootingOrNot[] = {0.0, 1.0};

// ρw^(1/3): a negative ratio has none.
double CubeRoot(double rho)
{
    // The fractional exponent makes pow return NaN for a negative ratio, which carries through to
    // Vc; ρw = 0.008 gives 0.2.
    return std::pow(rho, 1.0 / 3.0);
}

CString Stress(double value)
{
    return FormatOperand(value, *GetConcDesnVarDefsQuantities()->GetStressQuantity());
}

} // namespace

C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19::C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19()
{
    DeclareCells({
        {m_lambdaS, VAR_LAMBDA_S, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

double C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19::Compute()
{
    // d is in inches. For d = 30, √(2/4) = 0.707; for d = 6, √(2/1.6) = 1.118, which is cut to
    // 1.0. The cut acts for d below 10 in.
    m_lambdaS = std::sqrt(2.0 / (1.0 + m_d / 10.0));
    if (m_lambdaS > 1.0) {
        m_lambdaS = 1.0;
        AddNote("Upper limit of 1.0 controls.");
    }
    // d and λs are copied as plain doubles, so the text shows the numbers of this calculation even
    // if the cells change later. It also captures this, so the equation must still exist when the
    // text is built.
    SetFormulaText(CDeferredText([this, d = double(m_d), lambdaS = double(m_lambdaS)] {
        return FillFormula("\xA7l\xBBs=\xA5{2\xF7{1+d\xF7" "10}} = \xA5{2\xF7{1+{%s}\xF7" "10}} = %s",
                           {Q(d, DEPTH), FormatOperand(lambdaS, 3)});
    }));
    return m_lambdaS;
}

C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19::
    C13_2_6_2NeglectedSizeEffectModificationFactorForFootingsEqn_ACI19()
{
    DeclareCells({{m_lambdaS, VAR_LAMBDA_S, CELL_PUBLISHED}});
}

double COneWayShearCapacityEquationBase::AxialTerm(double nu, double ag) const
{
    // Zero means that no limited term was given. Nu = 60,000 lb on Ag = 100 in² gives 100 psi;
    // once a positive stress is set, it replaces the quotient whatever Nu is.
    return m_limitedAxialTerm > 0.0 ? m_limitedAxialTerm : nu / (6.0 * ag);
}

CString COneWayShearCapacityEquationBase::FormatAxialTerm(double nu, double ag) const
{
    // Uses the same test as AxialTerm, so the line shows the term that entered Vc.
    if (m_limitedAxialTerm > 0.0)
        return Stress(m_limitedAxialTerm);
    CConcDesnVarDefsQuantities* face = GetConcDesnVarDefsQuantities();
    return FillFormula("(%s)\xF7{6*(%s)}", {FormatOperand(nu, *face->GetAxialForceQuantity()),
                                         FormatOperand(ag, *face->GetBarAreaQuantity())});
}

C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19::C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19()
{
    DeclareSectionCells({});
}

CString C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=[2*\xA7l*\xA5" "F'\xBB" "c+{N\xBBu\xF7{6*A\xBBg}}]*b\xBBw*d = [2*(%s)*\xA5(%s)+{%s}]*(%s)*(%s) = %s",
                       {F4(m_lambda), Q(m_fc, STRESS), AxialTermText(), Q(m_bw, DEPTH), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

double C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19::Compute()
{
    // With λ = 1, f'c = 4000 psi, no axial force, bw = 12 in and d = 20 in, the term is 126.5 psi
    // and Vc about 30,360 lb.
    return SectionStrength(2.0 * m_lambda * std::sqrt(m_fc));
}

C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19::C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19()
{
    DeclareSectionCells({{m_rho, VAR_RHO, CELL_REQUIRED_INPUT}});
}

CString C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19::GetFormulaText() const
{
    return FillFormula(
        "V\xBB" "c=[8*\xA7l*(\xA7r\xBBw)^(1/3)*\xA5" "F'\xBB" "c+{N\xBBu\xF7{6*A\xBBg}}]*b\xBBw*d = [8*(%s)*(%s)^(1/3)*\xA5(%s)+{%s}]*(%s)*(%s) = %s",
        {F4(m_lambda), F4(m_rho), Q(m_fc, STRESS), AxialTermText(), Q(m_bw, DEPTH), Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

double C22_5_5_1NominalShearCapacityOneWayCaseB_ACI19::Compute()
{
    // With λ = 1, ρw = 0.008 and f'c = 4000 psi, the term is 8·0.2·63.25 = 101.2 psi.
    return SectionStrength(8.0 * m_lambda * CubeRoot(m_rho) * std::sqrt(m_fc));
}

C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19::C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19()
{
    DeclareSectionCells({
        {m_rho, VAR_RHO, CELL_REQUIRED_INPUT},
        {m_footing, VAR_FOOTING_SECTION, CELL_INPUT, kFootingOrNot},
        {m_lambdaS, -1, CELL_LOCAL},
    });
}

CString C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=[8*\xA7l\xBBs*\xA7l*(\xA7r\xBBw)^(1/3)*\xA5" "F'\xBB" "c+{N\xBBu\xF7{6*A\xBBg}}]*b\xBBw*d = "
                       "[8*(%s)*(%s)*(%s)^(1/3)*\xA5(%s)+{%s}]*(%s)*(%s) = %s",
                       {F4(m_lambdaS), F4(m_lambda), F4(m_rho), Q(m_fc, STRESS), AxialTermText(), Q(m_bw, DEPTH),
                        Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE)});
}

// A footing indicator that is not a number counts as a footing.
double C22_5_5_1NominalShearCapacityOneWayCaseC_ACI19::Compute()
{
    // The two members have different types, so one is cast to the common base to give the
    // conditional a single type.
    CEquation* const factor = m_footing != 0.0 ? static_cast<CEquation*>(m_footingFactor) : m_sizeEffect;
    CalculateSubEquation(factor, !m_hideFactorLine);
    // Read only after the factor has been calculated, and kept in a cell because the formula text
    // shows it too.
    m_lambdaS = factor->GetValue();
    return SectionStrength(8.0 * m_lambdaS * m_lambda * CubeRoot(m_rho) * std::sqrt(m_fc));
}

// Nu per length may be left out: no axial load.
C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19::C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_nu, VAR_NU_PER_LENGTH, CELL_INPUT},
        {m_h, VAR_H, CELL_REQUIRED_INPUT},
        {m_rho, VAR_RHO, CELL_REQUIRED_INPUT},
        {m_footing, VAR_FOOTING_SECTION, CELL_INPUT, kFootingOrNot},
        {m_lambdaS, -1, CELL_LOCAL},
        {m_ag, -1, CELL_LOCAL},
        {m_axialTerm, -1, CELL_LOCAL},
    });
}

CString C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19::GetFormulaText() const
{
    // m_axialTerm already holds the cut value when the limit governed, so it is shown as a stress
    // instead of the quotient.
    const CString axial = m_axialTermLimited ? Stress(m_axialTerm)
                                             : FillFormula("(%s)\xF7{6*(%s)}", {Q(m_nu, AXIAL_FORCE_PER_LENGTH),
                                                                            Q(m_ag, BAR_AREA_PER_LENGTH)});
    // m_fc keeps the strength as entered, so the limit on the root is applied again here to show
    // the value that Compute used.
    return FillFormula("V\xBB" "c=[8*\xA7l\xBBs*\xA7l*(\xA7r\xBBw)^(1\xF7" "3)*\xA5" "F'\xBB" "c+{N\xBBu\xF7{6*A\xBBg}}]*d = [8*(%s)*(%s)*(%s)^(1\xF7" "3)*\xA5(%s)+{%s}]*(%s) = %s",
                       {FormatOperand(m_lambdaS, 3), FormatOperand(m_lambda, 3), F4(m_rho),
                        Q(RootLimitedConcreteStrength(m_fc), STRESS), axial, Q(m_d, DEPTH), Q(m_vc, SHEAR_FORCE_PER_LENGTH)});
}

// A footing indicator that is not a number counts as a footing. A strip without area (h = 0)
// has no axial stress: its Vc is not a number, never a capacity raised to a limit.
double C22_5_5_1NominalShearCapacityOneWayCaseCPerLength_ACI19::Compute()
{
    if (m_footing != 0.0) {
        // A footing gets the factor directly, without a line for λs; otherwise the sub-equation
        // shows one.
        m_lambdaS = 1.0;
    } else {
        CalculateSubEquation(m_sizeEffect, true);
        m_lambdaS = m_sizeEffect->GetValue();
    }
    // Per unit length of wall the gross area is numerically the thickness h.
    m_ag = m_h;
    const double fc = RootLimitedConcreteStrength(*this, m_fc, "22.5.3.1");
    const double rootFc = std::sqrt(fc);

    // NaN fails both "greater than" tests below, so neither limit can replace it with an ordinary
    // number.
    m_axialTerm = m_ag > 0.0 ? m_nu / (6.0 * m_ag) : std::numeric_limits<double>::quiet_NaN();
    // Taken from f'c as entered, not from the value limited for the root: 12,000 psi gives 600 psi
    // here, while the root uses 10,000 psi.
    const double axialLimit = 0.05 * m_fc;
    if (m_axialTerm > axialLimit) {
        // The note has to be written before the term is overwritten, since it shows the quotient
        // that exceeded the limit.
        AddNote(FillFormula("N\xBBu/{6*A\xBBg} = (%s)/{6*(%s)} = %s", {Q(m_nu, AXIAL_FORCE_PER_LENGTH), Q(m_ag, BAR_AREA_PER_LENGTH),
                                                               Q(m_axialTerm, STRESS)}) +
                "    " + FormatString(kAxialTermLimitControls, Q(axialLimit, STRESS).GetString()));
        m_axialTerm = axialLimit;
        m_axialTermLimited = true;
    }

    m_vc = (8.0 * m_lambdaS * m_lambda * CubeRoot(m_rho) * rootFc + m_axialTerm) * m_d;
    // With λs = λ = 1, ρw = 0.027, f'c = 4000 psi, an axial term of 200 psi and d = 20 in, Vc is
    // (151.8 + 200)·20 = 7036 lb per inch, which is cut to 5·63.25·20 = 6325.
    const double upperLimit = 5.0 * m_lambda * rootFc * m_d;
    if (m_vc > upperLimit) {
        AddNote(FillFormula("5*\xA7l*\xA5" "F'\xBB" "c*d = 5*(%s)*\xA5{%s}*(%s) = %s", {FormatOperand(m_lambda, 3), Q(fc, STRESS), Q(m_d, DEPTH),
                                                                      Q(upperLimit, SHEAR_FORCE_PER_LENGTH)}) +
                "    " + kVcUpperLimitControls);
        m_vc = upperLimit;
    }
    return m_vc;
}

C22_5_5_1_1VcUpperLimitExpr_ACI19::C22_5_5_1_1VcUpperLimitExpr_ACI19()
{
    DeclareCells({
        {m_limit, -1, CELL_LOCAL},
        {m_lambda, VAR_LAMBDA, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_5_1_1VcUpperLimitExpr_ACI19::GetFormulaText() const
{
    CString text = FillFormula("5*\xA7l*\xA5" "F'\xBB" "c*b\xBBw*d = 5*(%s)*\xA5{%s}*(%s)*(%s) = %s",
                               {FormatOperand(m_lambda, 3), Q(m_fc, STRESS), Q(m_bw, DEPTH), Q(m_d, DEPTH), Q(m_limit, SHEAR_FORCE)});
    AppendRemark(text);
    return text;
}

double C22_5_5_1_1VcUpperLimitExpr_ACI19::Compute()
{
    return m_limit = 5.0 * m_lambda * std::sqrt(m_fc) * m_bw * m_d;
}

void C22_5_5_1_1VcUpperLimitExpr_ACI19::ApplyUpperLimit(CGuardedDouble* vc, CVariableValueProvider* inputs)
{
    // The limit must be calculated from the owner's inputs before the comparison. vc is
    // dereferenced and changed in place, so it must not be null.
    Calculate(inputs);
    // A Vc equal to the limit is left alone and reported as not controlled. The remark set here is
    // what GetFormulaText appends, so the line carries the verdict only after this call.
    if (*vc > m_limit) {
        *vc = m_limit;
        SetRemark(kVcUpperLimitControls);
    } else {
        SetRemark(kVcUpperLimitDoesNotControl);
    }
}

C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19::C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19()
{
    DeclareCells({
        {m_ratio, -1, CELL_LOCAL},
        {m_nu, VAR_NU, CELL_INPUT},
        {m_ag, VAR_AG, CELL_REQUIRED_INPUT},
    });
}

CString C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19::GetFormulaText() const
{
    CString text = FillFormula("N\xBBu/{6*A\xBBg} = (%s)/{6*(%s)} = %s", {Q(m_nu, AXIAL_FORCE), Q(m_ag, AREA), Q(m_ratio, STRESS)});
    AppendRemark(text);
    return text;
}

double C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19::Compute()
{
    m_ratio = m_nu / (m_ag * 6.0);
    // The owner must set the concrete strength before calculating; at its initial 0.0 any positive
    // ratio would count as over the limit.
    const double limit = 0.05 * m_fcForLimit;
    m_limitControls = m_ratio > limit;
    SetRemark(m_limitControls ? FormatString(kAxialTermLimitControls, Q(limit, STRESS).GetString()) : CString(kAxialTermBelowLimit));
    // The ratio is returned uncut even when the limit governs. For Nu = 180,000 lb, Ag = 100 in²
    // and f'c = 4000 psi it stays 300 psi against 200, and the owner reads IsLimitControlling to
    // decide on the cut.
    return m_ratio;
}
