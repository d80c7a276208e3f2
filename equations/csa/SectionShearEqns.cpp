/*
 * Works out the shear a concrete section can carry, in newtons inside the clause formulas and in
 * pounds for the rest of the program. The terms share one product, λ·φc·√f'c·bw·d, and differ in
 * the coefficient. A selector picks the concrete term by depth, a second one holds the size effect
 * to its lower limit, and the total adds the steel term and caps the sum. Steps hand results on
 * through published cells, so each must run after the step that supplies its Vc. The selectors and
 * the total return 0.0 and give their results only in those cells.
 */
#include "equations/csa/SectionShearEqns.h"

#include <cmath>

template <int Id>
CSectionShearTermEqn_CSA94<Id>::CSectionShearTermEqn_CSA94(int resultId)
{
    // Only resultId differs between the terms: three publish Vc in N and the total's limit
    // publishes Vr,lim in N. The qualified this-> is needed because the base class depends on Id.
    this->DeclareCells({
        {m_result, resultId, CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_REQUIRED_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
        {m_bw, VAR_BW_MM, CELL_REQUIRED_INPUT},
        {m_d, VAR_D_MM, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
double CSectionShearTermEqn_CSA94<Id>::RootFcArea() const
{
    // With λ = 1, φc = 0.6, f'c = 25 MPa, bw = 300 mm and d = 500 mm this is 0.6·5·300·500 =
    // 450000 N, so the 0.2 term gives 90000 N. No ceiling is put on √f'c here.
    return m_lambda * m_phiC * std::sqrt(m_fcMPa) * m_bw * m_d;
}

template <int Id>
CString CSectionShearTermEqn_CSA94<Id>::ShownNewtons(double newtons) const
{
    // The quantity formatter is given pounds, so newtons are divided first: 4448 N is passed on as
    // 1000 lb.
    return this->Q(newtons / kNewtonsPerPound, CConcDesnVarDefsQuantities::SHEAR_FORCE);
}

// The template bodies are in this source file, so a term with a new Id needs its own instantiation
// here or it will not link.
template class CSectionShearTermEqn_CSA94<5020>;
template class CSectionShearTermEqn_CSA94<5023>;
template class CSectionShearTermEqn_CSA94<5025>;
template class CSectionShearTermEqn_CSA94<5026>;

CString C11_3_5_1ConcreteShearCapacityEqn1Eqn_CSA94::GetFormulaText() const
{
    // The literals are split after \xBB where the next character is a hex digit such as c or f;
    // joined, the compiler would read it as part of the escape.
    return FillFormula("V\xBB" "c=0.2*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a*b\xBBw~m~m*d~m~m = "
                       "0.2*(%s)*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_bw) + " mm", F4(m_d) + " mm",
                        ShownNewtons(m_result)});
}

CString C11_3_5_2ConcreteShearCapacityEqn2Eqn_CSA94::GetFormulaText() const
{
    // d is passed twice, once for the size-effect factor and once for the product; the values must
    // keep the order of the placeholders.
    return FillFormula("V\xBB" "c=[260\xF7{1000+d~m~m}]*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a*b\xBBw~m~m*d~m~m = "
                       "[260\xF7{1000+(%s)}]*(%s)*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_d) + " mm", F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_bw) + " mm",
                        F4(m_d) + " mm", ShownNewtons(m_result)});
}

CString C11_3_5_2ConcreteShearCapacityEqn2LimitEqn_CSA94::GetFormulaText() const
{
    return FillFormula("V\xBB" "c=0.1*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a*b\xBBw~m~m*d~m~m = "
                       "0.1*(%s)*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_bw) + " mm", F4(m_d) + " mm",
                        ShownNewtons(m_result)});
}

// Vc is taken in N (derived from the imperial Vc where the inputs lack it), so the sum is in N.
C11_3_4TotalShearCapacityLimitEqn_CSA94::C11_3_4TotalShearCapacityLimitEqn_CSA94()
    : CSectionShearTermEqn_CSA94(VAR_VR_LIMIT_N)
{
    // Adds Vc to the cells the base constructor has already declared. It must be the Vc in N,
    // since Compute adds it to a product in N.
    DeclareCells({{m_vc, VAR_VC_N, CELL_REQUIRED_INPUT}});
}

CString C11_3_4TotalShearCapacityLimitEqn_CSA94::GetFormulaText() const
{
    return FillFormula("V\xBBr\xBBl\xBBi\xBBm=V\xBB" "c+0.8*\xA7l*\xA7" "f\xBB" "c*\xA5" "f'\xBB" "c~M~P~a*b\xBBw~m~m*d~m~m = "
                       "(%s)+0.8*(%s)*(%s)*\xA5(%s)*(%s)*(%s) = %s",
                       {ShownNewtons(m_vc), F4(m_lambda), F4(m_phiC), F4(m_fcMPa) + " MPa", F4(m_bw) + " mm",
                        F4(m_d) + " mm", ShownNewtons(m_result)});
}

C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94::C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94()
{
    // Compute does not read λ, φc, f'c, bw and d itself; they are declared for the two
    // sub-equations, which require them.
    DeclareCells({
        {m_vc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_vcNewtons, VAR_VC_N, CELL_BOUND | CELL_PUBLISHED},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_bw, VAR_BW_MM, CELL_INPUT},
        {m_dMm, VAR_D_MM, CELL_INPUT},
    });
}

// Both are worked; the one shown is the one whose Vc is published last.
double C11_3_5_2ConcreteShearCapacityEqn2ControllerEqn_CSA94::Compute()
{
    const double sizeEffect = GetSubEquationValue(m_sizeEffect);
    const double limit = GetSubEquationValue(m_limit);
    // A tie keeps the size-effect form. The factors meet at d = 1600 mm, where 260/2600 = 0.1;
    // deeper sections take the limit. The cast gives both branches of the conditional one pointer
    // type.
    CEquation* const controlling = sizeEffect < limit ? static_cast<CEquation*>(m_limit) : m_sizeEffect;
    // Both candidates publish to the same Vc identifier, so the controlling one is calculated
    // again, after the comparison, to leave its value there.
    CalculateSubEquation(controlling, true);
    m_vcNewtons = controlling->GetValue();
    m_vc = m_vcNewtons / kNewtonsPerPound;
    return 0.0;
}

C11_3_5ConcreteShearCapacityEqn_CSA94::C11_3_5ConcreteShearCapacityEqn_CSA94()
{
    DeclareCells({
        {m_vc, VAR_PHI_VC, CELL_PUBLISHED},
        {m_vcNewtons, VAR_VC_N, CELL_BOUND | CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_bw, VAR_BW_MM, CELL_INPUT},
        {m_dMm, VAR_D_MM, CELL_INPUT},
    });
}

// d of exactly 300 mm takes 11.3.5.1.
double C11_3_5ConcreteShearCapacityEqn_CSA94::Compute()
{
    // m_d is in inches, so the 300 mm bound is compared as about 11.81 in. The two forms agree
    // there, as 260/(1000 + 300) = 0.2.
    CEquation* const chosen = m_d <= MillimetresInInches(300.0) ? static_cast<CEquation*>(m_plain) : m_sizeEffect;
    CalculateSubEquation(chosen, true);
    // Vc is read from the bound cell and not from the chosen equation's value, because the
    // size-effect selector returns 0.0.
    m_vc = m_vcNewtons / kNewtonsPerPound;
    return 0.0;
}

C11_3_4TotalShearCapacityEqn_CSA94::C11_3_4TotalShearCapacityEqn_CSA94()
{
    DeclareCells({
        {m_vr, VAR_PHI_VN, CELL_BOUND | CELL_PUBLISHED},
        {m_vrLimit, VAR_VR_LIMIT, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_INPUT},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_bw, VAR_BW_MM, CELL_INPUT},
        {m_dMm, VAR_D_MM, CELL_INPUT},
        {m_vs, VAR_PHI_VS, CELL_INPUT},
        {m_vc, VAR_PHI_VC, CELL_BOUND},
        {m_vcNewtons, VAR_VC_N, CELL_BOUND},
        {m_vrLimitNewtons, VAR_VR_LIMIT_N, CELL_BOUND},
    });
}

// The limit is taken where it is not greater than Vc + Vs.
double C11_3_4TotalShearCapacityEqn_CSA94::Compute()
{
    // The order matters: the first step publishes Vc in lb and N, the second adds Vs to the
    // pounds, and the third builds the limit on the newtons.
    ShowEach({m_concrete, m_normal, m_upperLimit});
    m_vrLimit = m_vrLimitNewtons / kNewtonsPerPound;
    // For Vc + Vs = 50000 lb and a limit of 45000 lb, Vr becomes 45000 lb. The text is set
    // afterwards so that it shows the capped value.
    if (m_vrLimit <= m_vr)
        m_vr = m_vrLimit;
    SetFormulaText("V\xBBr = " + Q(m_vr, SHEAR_FORCE));
    SetQualifier("(lesser value controls)");
    return 0.0;
}

C11_3_7SteelShearCapacityEqn_CSA94::C11_3_7SteelShearCapacityEqn_CSA94()
{
    // Unlike the concrete terms this one stays in imperial units: psi times in² gives pounds and
    // d/s has no unit, so no factor is applied.
    DeclareCells({
        {m_vs, VAR_PHI_VS, CELL_PUBLISHED},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_av, VAR_AV, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_s, VAR_S, CELL_REQUIRED_INPUT},
    });
}

CString C11_3_7SteelShearCapacityEqn_CSA94::GetFormulaText() const
{
    return FillFormula("V\xBBs={{\xA7" "f\xBBs*A\xBBv*f\xBBy*d}\xF7s} = {{(%s)*(%s)*(%s)*(%s)}\xF7(%s)} = %s",
                       {F4(m_phiS), Q(m_av, BAR_AREA), Q(m_fy, STRESS), Q(m_d, DEPTH), Q(m_s, BAR_SPACING),
                        Q(m_vs, SHEAR_FORCE)});
}

// The formula pointer is kept, not copied, so the text must outlive the equation, as a string
// literal does. It needs two placeholders, first newtons, then pounds.
template <int Id>
CForceFromNewtonsEqn_CSA94<Id>::CForceFromNewtonsEqn_CSA94(int poundsId, int newtonsId, const char* formula)
    : m_formula(formula)
{
    this->DeclareCells({
        {m_pounds, poundsId, CELL_PUBLISHED},
        {m_newtons, newtonsId, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CForceFromNewtonsEqn_CSA94<Id>::GetFormulaText() const
{
    return FillFormula(m_formula, {this->F4(m_newtons) + " N", this->Q(m_pounds, CConcDesnVarDefsQuantities::SHEAR_FORCE)});
}

template class CForceFromNewtonsEqn_CSA94<5029>;
template class CForceFromNewtonsEqn_CSA94<5030>;

// The 4.448 is written into the text here and in the class below, so both must change along with
// kNewtonsPerPound.
CConcreteShearCapacityFromFixedEqn_CSA94::CConcreteShearCapacityFromFixedEqn_CSA94()
    : CForceFromNewtonsEqn_CSA94(VAR_PHI_VC, VAR_VC_N, "V\xBB" "c=V\xBB" "c~N/4.448 = (%s)/4.448 = %s")
{
}

CTotalShearCapacityLimitFromFixedEqn_CSA94::CTotalShearCapacityLimitFromFixedEqn_CSA94()
    : CForceFromNewtonsEqn_CSA94(VAR_VR_LIMIT, VAR_VR_LIMIT_N,
                                 "V\xBBr\xBBl\xBBi\xBBm=V\xBBr\xBBl\xBBi\xBBm~N/4.448 = (%s)/4.448 = %s")
{
}
