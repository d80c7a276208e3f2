/*
 * Computes one-way shear resistance, for a whole section and per unit length, and checks the
 * latter against the factored shear. The small equations each work out one term, and the composite
 * ones run them in order, passing values through cells that share a variable: dv leads to β, β to
 * the concrete term, and that to the total. Concrete terms are worked in MPa and mm, then
 * converted to pounds or lb/in. Several composites return 0.0, so their results have to be read
 * from the cells.
 */
#include "equations/csa/CSA04ShearEqns.h"

#include "equations/common/ComparisonLines.h"
#include "framework/util/Numbers.h"

#include <cmath>
#include <numbers>

namespace {

// The values allowed for the selector of the per-length calculation: 0 takes the reinforced path,
// 1 the plain concrete path.
constexpr double kReinforcedOrPlainStrip[] = {0.0, 1.0};

} // namespace

C11_3_6_3BetaFromEqn11_9Eqn_CSA04::C11_3_6_3BetaFromEqn11_9Eqn_CSA04()
{
    DeclareCells({
        {m_beta, VAR_BETA_SHEAR, CELL_PUBLISHED},
        {m_dvMM, VAR_DV_MM, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_6_3BetaFromEqn11_9Eqn_CSA04::GetFormulaText() const
{
    // β falls as the member gets deeper: dv = 300 mm gives 230/1300 = 0.177, and dv = 1000 mm
    // gives 0.115.
    return FillFormula("\xA7" "b=230\xF7(1000+d\xBBv~m~m) = 230\xF7[1000+(%s)] = %s", {F4(m_dvMM) + " mm", F4(m_beta)});
}

C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04::C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04()
{
    DeclareCells({
        {m_vc, VAR_VC_N, CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
        {m_beta, VAR_BETA_SHEAR, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        {m_bwMM, VAR_BW_MM, CELL_REQUIRED_INPUT},
        {m_dvMM, VAR_DV_MM, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04::GetFormulaText() const
{
    // Prints f'c after the same FcForRootAtMost8MPa call that Compute uses, so the factors shown
    // multiply out to the result shown.
    return FillFormula("V\xBB" "c~N=\xA7" "f\xBB" "c*\xA7l*\xA7" "b*sqrt(f'\xBB" "c~M~P~a)*b\xBBw~m~m*d\xBBv~m~m = "
                       "(%s)*(%s)*(%s)*\xA5((%s))*(%s)*(%s) = %s",
                       {F4(m_phiC), F4(m_lambda), F4(m_beta), F4(FcForRootAtMost8MPa(m_fcMPa)) + " MPa", F4(m_bwMM) + " mm",
                        F4(m_dvMM) + " mm", F4(m_vc) + " N"});
}

double C11_3_4ConcreteShearCapacityVcInternalEqn_CSA04::Compute()
{
    // MPa times mm² gives newtons. With λ = 1, φc = 0.65, β = 0.18, f'c = 25 MPa, bw = 300 mm and
    // dv = 500 mm: 0.65·0.18·5·300·500 = 87,750 N.
    return m_vc = m_lambda * m_phiC * m_beta * std::sqrt(FcForRootAtMost8MPa(m_fcMPa)) * m_bwMM * m_dvMM;
}

C11_3_4ConcreteShearCapacityVcEqn_CSA04::C11_3_4ConcreteShearCapacityVcEqn_CSA04()
{
    DeclareCells({
        {m_vc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_vcN, VAR_VC_N, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
        {m_beta, VAR_BETA_SHEAR, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_bwMM, VAR_BW_MM, CELL_INPUT},
        {m_dvMM, VAR_DV_MM, CELL_INPUT},
    });
}

double C11_3_4ConcreteShearCapacityVcEqn_CSA04::Compute()
{
    CalculateSubEquation(m_newtons, true);
    // The sub-equation has just filled m_vcN, so this has to follow it. The resistance in pounds
    // leaves through the cell, not through the return value.
    m_vc = m_vcN / kNewtonsPerPound;
    return 0.0;
}

C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04::C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH, CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
        {m_beta, VAR_BETA_SHEAR, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        {m_dvMM, VAR_DV_MM, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04::GetFormulaText() const
{
    return FillFormula("V\xBB" "c~k~N~_~m~p~l=\xA7" "f\xBB" "c*\xA7l*\xA7" "b*sqrt(f'\xBB" "c~M~P~a)*d\xBBv~m~m = "
                       "(%s)*(%s)*(%s)*\xA5((%s))*(%s) = %s",
                       {F4(m_phiC), F4(m_lambda), F4(m_beta), F4(FcForRootAtMost8MPa(m_fcMPa)) + " MPa", F4(m_dvMM) + " mm",
                        F4(m_vc) + " kN/m"});
}

double C11_3_4ConcreteShearCapacityVcPerLengthEqn11_6Eqn_CSA04::Compute()
{
    // Without bw the product is in N/mm, which is numerically equal to the kN/m shown in the text.
    // The factors 0.65·0.18·5 with dv = 500 mm give 292.5.
    return m_vc = m_lambda * m_phiC * m_beta * std::sqrt(FcForRootAtMost8MPa(m_fcMPa)) * m_dvMM;
}

C11_3_4VcfromVc_kNPerLengthEqn_CSA04::C11_3_4VcfromVc_kNPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH_LB, CELL_PUBLISHED},
        {m_vcSI, VAR_VC_PER_LENGTH, CELL_REQUIRED_INPUT | CELL_PUBLISHED},
    });
}

template <int Id>
CFixedThetaEqn_CSA04<Id>::CFixedThetaEqn_CSA04(double degrees) : m_degrees(degrees)
{
    // The this-> is needed because the base class depends on Id, and an unqualified name would not
    // be looked up there.
    this->DeclareCells({{m_theta, VAR_THETA, CELL_BOUND | CELL_PUBLISHED}});
}

template <int Id>
double CFixedThetaEqn_CSA04<Id>::Compute()
{
    // The shared angle is stored in radians, which is also how the steel term prints it and passes
    // it to Cotangent; 35 degrees becomes 0.6109.
    m_theta = m_degrees * std::numbers::pi / 180.0;
    return 0.0;
}

// The member definitions live in this source file, so each Id in use needs its instantiation here;
// another Id would fail to link without one.
template class CFixedThetaEqn_CSA04<6066>;
template class CFixedThetaEqn_CSA04<6067>;

C11_3_5_1SteelShearCapacityVsEqn_CSA04::C11_3_5_1SteelShearCapacityVsEqn_CSA04()
{
    // θ and s carry the positive flag because the formula divides by s and the cotangent has no
    // finite value at zero.
    DeclareCells({
        {m_vs, VAR_PHI_VS, CELL_PUBLISHED},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_av, VAR_AV, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_dv, VAR_DV, CELL_REQUIRED_INPUT},
        {m_theta, VAR_THETA, CELL_REQUIRED_INPUT | CELL_POSITIVE},
        {m_s, VAR_S, CELL_REQUIRED_INPUT | CELL_POSITIVE},
    });
}

CString C11_3_5_1SteelShearCapacityVsEqn_CSA04::GetFormulaText() const
{
    return FillFormula("V\xBBs={\xA7" "f\xBBs*A\xBBv*f\xBBy*d\xBBv*cot(\xA7q)}\xF7s = "
                       "{(%s)*(%s)*(%s)*(%s)*cot ((%s))}\xF7(%s) = %s",
                       {F4(m_phiS), Q(m_av, BAR_AREA), Q(m_fy, STRESS), Q(m_dv, DEPTH), F4(m_theta),
                        Q(m_s, BAR_SPACING), Q(m_vs, SHEAR_FORCE)});
}

double C11_3_5_1SteelShearCapacityVsEqn_CSA04::Compute()
{
    // With Av = 0.4 in², φs = 0.85, fy = 60,000 psi, dv = 18 in, θ = 35° (cotangent 1.428) and s =
    // 12 in, this gives about 43,700 lb. Halving s doubles it.
    return m_vs = m_av * m_phiS * m_fy * m_dv * Cotangent(m_theta) / m_s;
}

C11_3_3TotalShearCapacityLimitEqn_CSA04::C11_3_3TotalShearCapacityLimitEqn_CSA04()
{
    DeclareCells({
        {m_vrMax, VAR_VR_LIMIT, CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW, CELL_REQUIRED_INPUT},
        {m_dv, VAR_DV, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_3TotalShearCapacityLimitEqn_CSA04::GetFormulaText() const
{
    // The limit is linear in f'c, so it takes no root and needs no MPa value: 0.25·0.65·4000
    // psi·12 in·18 in = 140,400 lb.
    return FillFormula("V\xBBr\xBBm\xBB" "a\xBBx=0.25*\xA7" "f\xBB" "c*f'\xBB" "c*b\xBBw*d\xBBv = 0.25*(%s)*(%s)*(%s)*(%s) = %s",
                       {F4(m_phiC), Q(m_fc, STRESS), Q(m_bw, DEPTH), Q(m_dv, DEPTH), Q(m_vrMax, SHEAR_FORCE)});
}

C11_3_3TotalShearCapacityVrEqn_CSA04::C11_3_3TotalShearCapacityVrEqn_CSA04()
{
    DeclareCells({
        {m_vr, VAR_PHI_VN, CELL_BOUND | CELL_PUBLISHED},
        {m_beta, VAR_BETA_SHEAR, CELL_BOUND},
        {m_vc, VAR_PHI_VC, CELL_BOUND},
        {m_vcN, VAR_VC_N, CELL_BOUND},
        {m_vrMax, VAR_VR_LIMIT, CELL_BOUND},
        {m_dvMM, VAR_DV_MM, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_bwMM, VAR_BW_MM, CELL_INPUT},
        {m_vs, VAR_PHI_VS, CELL_REQUIRED_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_bw, VAR_BW, CELL_INPUT},
        {m_dv, VAR_DV, CELL_INPUT},
    });
}

// Equal values take Vr,max.
double C11_3_3TotalShearCapacityVrEqn_CSA04::Compute()
{
    // The order matters: the concrete term reads β, and the sum reads the concrete term.
    // Afterwards m_vr holds the total before the limit, and m_vrMax holds the limit.
    ShowEach({m_betaEqn, m_concrete, m_sum, m_upperLimit});
    // Replaces the total with the lesser value, so a total of 150,000 lb against a limit of
    // 140,400 lb leaves 140,400. The casts make both branches plain doubles read from the guarded
    // cells.
    m_vr = m_vrMax > m_vr ? static_cast<double>(m_vr) : static_cast<double>(m_vrMax);
    SetFormulaText("V\xBBr = " + Q(m_vr, SHEAR_FORCE));
    SetQualifier("(lesser value controls)");
    return 0.0;
}

C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04::C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_vc, VAR_VC_PER_LENGTH_LB, CELL_BOUND | CELL_PUBLISHED},
        {m_beta, VAR_BETA_SHEAR, CELL_BOUND},
        {m_vcSI, VAR_VC_PER_LENGTH, CELL_BOUND},
        {m_vr, VAR_PHI_VN_PER_LENGTH, CELL_BOUND},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_dvMM, VAR_DV_MM, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

double C11_3ReinforcedShearCapacityFullCalcPerLengthEqn_CSA04::Compute()
{
    // λ and φc have to be set before the concrete term, which multiplies by both.
    CalculateSubEquation(m_lambdaEqn, false);
    CalculateSubEquation(m_phiCEqn, false);
    ShowEach({m_betaEqn, m_concrete});
    // N/mm to lb/in, so 292.5 becomes about 1670. It has to be stored before the resistance
    // equation runs, because that one takes its concrete term from the cells.
    m_vc = m_vcSI / kNewtonsPerMmPerPoundPerInch;
    CalculateSubEquation(m_resistance, true);
    return m_vr;
}

CShearCapacityFullCalcPerLengthEqn_CSA04::CShearCapacityFullCalcPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_vr, VAR_PHI_VN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_dv, VAR_DV, CELL_BOUND},
        {m_dvMM, VAR_DV_MM, CELL_BOUND},
        {m_vrSI, VAR_VR_PER_LENGTH_SI, CELL_BOUND},
        {m_vc, VAR_VC_PER_LENGTH_LB, CELL_BOUND},
        {m_beta, VAR_BETA_SHEAR, CELL_BOUND},
        {m_vcSI, VAR_VC_PER_LENGTH, CELL_BOUND},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kReinforcedOrPlainStrip},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_h, VAR_H_OVERALL, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        {m_hMM, VAR_H_OVERALL_MM, CELL_INPUT},
    });
}

double CShearCapacityFullCalcPerLengthEqn_CSA04::Compute()
{
    // Runs ahead of the branch, so dv is worked out and shown for both kinds of strip.
    CalculateSubEquation(m_dvEqn, true);
    // The exact comparison holds because the selector is declared with the allowed values 0 and 1.
    // This path returns before the λ and φc steps below, which serve the plain concrete path.
    if (m_unreinforced == 0.0) {
        ShowChosen(m_reinforced, m_vr);
        return 0.0;
    }
    CalculateSubEquation(m_lambdaEqn, false);
    CalculateSubEquation(m_phiCEqn, false);
    AddNote("Unreinforced, use plain concrete provisions:  CSA-04 22.6.6.1.2");
    CalculateSubEquation(m_plain, true);
    // The plain concrete equation leaves its result in N/mm, while the published cell is in lb/in.
    // With f'c = 25 MPa and h = 300 mm, (2/3)·0.18·0.65·5·300 = 117 N/mm, or about 668 lb/in.
    m_vr = m_vrSI / kNewtonsPerMmPerPoundPerInch;
    return 0.0;
}

C11_3ShearCheckPerLengthEqn_CSA04::C11_3ShearCheckPerLengthEqn_CSA04()
{
    DeclareCells({
        {m_dv, VAR_DV, CELL_BOUND},
        {m_dvMM, VAR_DV_MM, CELL_BOUND},
        {m_vc, VAR_VC_PER_LENGTH_LB, CELL_BOUND},
        {m_beta, VAR_BETA_SHEAR, CELL_BOUND},
        {m_vcSI, VAR_VC_PER_LENGTH, CELL_BOUND},
        {m_vr, VAR_PHI_VN_PER_LENGTH, CELL_BOUND},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_vf, VAR_VU_PER_LENGTH, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_h, VAR_H_OVERALL, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

double C11_3ShearCheckPerLengthEqn_CSA04::Compute()
{
    // dv comes first because the resistance depends on it in millimetres through β and the
    // concrete term.
    ShowEach({m_dvEqn, m_resistance});
    // Equality passes. The returned verdict also selects the sign in the comparison text, so the
    // line shown agrees with the recorded result.
    const bool passed = ConcludeCheck(m_vr >= m_vf, {m_vr, m_vf});
    SetFormulaText(ComparisonText("V\xBBr~p~l = " + Q(m_vr, SHEAR_FORCE_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "V\xBB" "f~p~l = " + Q(m_vf, SHEAR_FORCE_PER_LENGTH)));
    return 0.0;
}
