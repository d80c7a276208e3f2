/*
 * Finds the factored moment resistance of a concrete member, per length or for a section, and
 * checks the per-length one against the applied moment. Constructors tie cells to variable
 * identifiers, and through these a value that one equation publishes reaches the equation that
 * runs it. The per-length path goes from the check to the full calculation, then to plain concrete
 * or the reinforced member, and there to deep beam theory or one layer of bars. Sub-equations run
 * in order of need, since a branch reads cells that earlier ones have filled.
 */
#include "equations/csa/CSA04FlexureEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/csa/SteelYield.h"

namespace {

constexpr const char kDeepBeamTheoryApplies[] = "Per 10.7, deep beam theory must be used.";
constexpr const char kDeepBeamTheoryNotNecessary[] = "Per 10.7, deep beam theory is not necessary.";
// a»b/h below this is a deep member.
constexpr double kDeepMemberSpanToDepth = 2.0;

} // namespace

// At f'c = 30 MPa the factor is 0.85 - 0.045 = 0.805. The literal is split after \xBB because a
// hex escape takes in every hex digit that follows, and the letters a to f count as digits.
C10_1_7cAlpha1Eqn_CSA04::C10_1_7cAlpha1Eqn_CSA04()
    : CStressBlockFactorEqn_CSA({VAR_ALPHA1, 0.85, 0.0015,
                                 "\xA7" "a\xBB" "1=0.85-0.0015*f'\xBB" "c~M~P~a = 0.85-0.0015*(%s) = %s", std::nullopt, ""})
{
}

C10_1_7cBeta1Eqn_CSA04::C10_1_7cBeta1Eqn_CSA04()
    : CStressBlockFactorEqn_CSA({VAR_BETA1, 0.97, 0.0025,
                                 "\xA7" "b\xBB" "1=0.97-0.0025*f'\xBB" "c~M~P~a = 0.97-0.0025*(%s) = %s", std::nullopt, ""})
{
}

C10_5_2RebarYieldCheckEqn_CSA04::C10_5_2RebarYieldCheckEqn_CSA04()
{
    DeclareCells({
        {m_c, VAR_X, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
        {m_cOverD, VAR_C_OVER_D_YIELD_CHECK, CELL_BOUND | CELL_PUBLISHED},
        {m_limit, VAR_YIELD_LIMIT, CELL_BOUND | CELL_PUBLISHED},
    });
}

double C10_5_2RebarYieldCheckEqn_CSA04::Compute()
{
    m_cOverD = m_c / m_d;
    m_limit = YieldingCOverDLimit(m_fyMPa);
    // Equality passes and a ratio that is not a number compares false, so this check and the yield
    // test below agree. With c = 200, d = 500 and fy = 400 MPa the ratio 0.4 is under the limit
    // 700/1100 = 0.636.
    const bool yields = ConcludeCheck(m_limit >= m_cOverD, {m_cOverD, m_limit});
    SetFormulaText(CoverDAgainstYieldLimitText(Q(m_c, DEPTH), Q(m_d, DEPTH), m_cOverD, m_fyMPa, yields));
    return 0.0;
}

C10_5_2RebarYieldTestEqn_CSA04::C10_5_2RebarYieldTestEqn_CSA04()
{
    // m_cSC is not required, as it goes into the sentence and not into the test.
    DeclareCells({
        {m_cSC, VAR_C_SC, CELL_INPUT},
        {m_c, VAR_X, CELL_REQUIRED_INPUT},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_REQUIRED_INPUT},
        {m_yields, VAR_YIELD_FLAG, CELL_BOUND | CELL_PUBLISHED},
    });
}

// Equality yields; a ratio that is not a number does not.
double C10_5_2RebarYieldTestEqn_CSA04::Compute()
{
    // Works the ratio out from c and d instead of reading the published one, so the verdict does
    // not depend on the check having run first.
    const bool yields = YieldingCOverDLimit(m_fyMPa) >= m_c / m_d;
    m_yields = yields ? 1.0 : 0.0;
    SetFormulaText(RebarYieldText(yields, Q(m_cSC, DEPTH)));
    return 0.0;
}

C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04::C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04()
{
    // No input is marked required, since the need depends on the branch: Compute asks for m_mrSC
    // where it uses it. φc is an input, with no sub-equation here to work it out.
    DeclareCells({
        {m_c, VAR_X, CELL_INPUT},
        {m_mrSC, VAR_MR_SC_PER_LENGTH, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_cSC, VAR_C_SC, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_phiC, VAR_PHI_CONCRETE, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_BOUND | CELL_PUBLISHED},
        {m_cOverD, VAR_C_OVER_D_YIELD_CHECK, CELL_BOUND},
        {m_limit, VAR_YIELD_LIMIT, CELL_BOUND},
        {m_yields, VAR_YIELD_FLAG, CELL_BOUND},
        {m_alpha1, VAR_ALPHA1, CELL_BOUND},
        {m_a, VAR_STRESS_BLOCK_A, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
    });
}

// Without a strain-compatibility resistance the road that needs it is not calculable, and Mr
// stays 0.0.
double C10_1MomentCapacityFullCalc1DPerLengthEqn_CSA04::Compute()
{
    // Both come before the branch, which reads the flag that the second one publishes as 1.0 or
    // 0.0.
    ShowEach({m_yieldCheck, m_yieldTest});
    if (m_yields != 0.0) {
        CalculateSubEquation(m_phiSEqn, false);
        // The block depth a needs α1, and the resistance needs a, so these two run in this order
        // and before m_mrEqn.
        ShowEach({m_alpha1Eqn, m_aEqn});
        return ShowChosen(m_mrEqn, m_mr);
    }
    // Asked for on this branch alone, so a member whose steel yields can be calculated without it.
    RequireInput(m_mrSC);
    TakeValue(m_mr, m_mrSC);
    SetFormulaText("M\xBBr~p~l = " + Q(m_mr, MOMENT_PER_LENGTH));
    return m_mr;
}

template <int Id>
bool CDeepMemberTestEqn_CSA04<Id>::DeepBeamTheoryApplies(const CGuardedDouble& shearSpan, const CGuardedDouble& h,
                                                         double testOff)
{
    // A switch value other than 0.0, one that is not a number included, leaves the member not deep
    // and asks for neither the shear span nor h.
    bool deep = false;
    if (testOff == 0.0) {
        this->RequireInput(shearSpan);
        this->RequireInput(h);
        const double ratio = shearSpan / h;
        this->AddNote(FillFormula("a\xBB" "b/h = (%s)/(%s) = %s",
                                  {this->Q(shearSpan, CConcDesnVarDefsQuantities::DEPTH),
                                   this->Q(h, CConcDesnVarDefsQuantities::DEPTH), this->F4(ratio)}));
        // Strictly below: a shear span of 3000 over h = 2000 gives 1.5 and is deep, while 4000
        // over 2000 gives exactly 2.0 and is not.
        deep = ratio < kDeepMemberSpanToDepth;
    }
    this->AddNote(deep ? kDeepBeamTheoryApplies : kDeepBeamTheoryNotNecessary);
    return deep;
}

// The template body is in this source file, so each identifier that uses it has to be instantiated
// here; a new one without its line fails at link time.
template class CDeepMemberTestEqn_CSA04<6046>;
template class CDeepMemberTestEqn_CSA04<6047>;

// Kept apart from the reinforced group so that a class declares just what it hands on: the
// reinforced calculation (6047) leaves this group out.
template <int Id>
void CMrPerLengthCellsEqn_CSA04<Id>::DeclarePlainInputs()
{
    static constexpr double kReinforcedOrNot[] = {0.0, 1.0};
    this->DeclareCells({
        {m_unreinforced, VAR_UNREINFORCED, CELL_INPUT, kReinforcedOrNot},
        {m_memberKind, VAR_SLAB_OR_FOOTING, CELL_INPUT},
        {m_selector, VAR_UNRESTRAINED_ENDS, CELL_INPUT},
        {m_lc, VAR_LC, CELL_INPUT},
        {m_t, VAR_T_ST, CELL_INPUT},
        {m_s, VAR_SM, CELL_INPUT},
        {m_pf, VAR_NU_PER_LENGTH, CELL_INPUT},
        {m_ag, VAR_AG_PER_LENGTH, CELL_INPUT},
        {m_mf, VAR_MU_PER_LENGTH, CELL_INPUT},
    });
}

template <int Id>
void CMrPerLengthCellsEqn_CSA04<Id>::DeclareReinforcedInputs()
{
    this->DeclareCells({
        {m_fc, VAR_FC, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_shearSpan, VAR_SHEAR_SPAN, CELL_INPUT},
        {m_h, VAR_H_OVERALL, CELL_INPUT},
        {m_testOff, VAR_DEEP_MEMBER_TEST_OFF, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_as, VAR_AS_PER_LENGTH, CELL_INPUT},
        {m_c, VAR_X, CELL_INPUT},
        {m_mrSC, VAR_MR_SC_PER_LENGTH, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_cSC, VAR_C_SC, CELL_INPUT},
        {m_vf, VAR_VF_SUPPORT, CELL_INPUT},
        {m_mfSection, VAR_MU, CELL_INPUT},
    });
}

// None of these is marked published. The classes that pass a resistance on name m_mr alone in
// DeclarePublishingOrder, which keeps the intermediate values out of that list.
template <int Id>
void CMrPerLengthCellsEqn_CSA04<Id>::DeclareResults()
{
    this->DeclareCells({
        {m_mr, VAR_PHI_MN_PER_LENGTH, CELL_BOUND},
        {m_fTens, VAR_F_TENS_ALLOWABLE, CELL_BOUND},
        {m_fComp, VAR_F_COMP_ALLOWABLE, CELL_BOUND},
        {m_k, VAR_K_EFFECTIVE_LENGTH, CELL_BOUND},
        {m_fTensMPa, VAR_F_TENS_ALLOWABLE_MPA, CELL_BOUND},
        {m_mrt, VAR_MRT_PER_LENGTH, CELL_BOUND},
        {m_mrc, VAR_MRC_PER_LENGTH, CELL_BOUND},
        {m_lambda, VAR_LAMBDA_DENSITY, CELL_BOUND},
        {m_fTensActual, VAR_F_TENS, CELL_BOUND},
        {m_cOverD, VAR_C_OVER_D_YIELD_CHECK, CELL_BOUND},
        {m_limit, VAR_YIELD_LIMIT, CELL_BOUND},
        {m_yields, VAR_YIELD_FLAG, CELL_BOUND},
        {m_alpha1, VAR_ALPHA1, CELL_BOUND},
        {m_a, VAR_STRESS_BLOCK_A, CELL_BOUND},
        {m_z, VAR_LEVER_ARM, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_beta1, VAR_BETA1, CELL_BOUND},
    });
}

template class CMrPerLengthCellsEqn_CSA04<6047>;
template class CMrPerLengthCellsEqn_CSA04<6048>;
template class CMrPerLengthCellsEqn_CSA04<6049>;

C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04::C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04()
{
    DeclareReinforcedInputs();
    DeclareResults();
    DeclarePublishingOrder({m_mr});
}

double C10MomentCapacityFullCalcPerLengthReinforcedEqn_CSA04::Compute()
{
    // φc has to be ready before the branch: the one-layer calculation takes it as an input and
    // does not work it out.
    CalculateSubEquation(m_phiCEqn, false);
    CalculateSubEquation(m_beta1Eqn, false);
    if (DeepBeamTheoryApplies(m_shearSpan, m_h, m_testOff)) {
        CalculateSubEquation(m_deepAnalysis, true);
        // Stored in m_mr before it is returned, so the published cell and the return value agree.
        return m_mr = GetSubEquationValue(m_deepMr);
    }
    return ShowChosen(m_oneLayer, m_mr);
}

C10MomentCapacityFullCalcPerLengthEqn_CSA04::C10MomentCapacityFullCalcPerLengthEqn_CSA04()
{
    DeclarePlainInputs();
    DeclareReinforcedInputs();
    DeclareResults();
    DeclarePublishingOrder({m_mr});
}

// A flag that is not a number is outside its list, and takes the plain road.
double C10MomentCapacityFullCalcPerLengthEqn_CSA04::Compute()
{
    if (m_unreinforced != 0.0) {
        AddNote("Unreinforced, use plain concrete provisions:  CSA-04 Chapter 22");
        ShowChosen(m_plain, m_mr);
    } else {
        ShowChosen(m_reinforced, m_mr);
    }
    return 0.0;
}

C10MomentCheckPerLengthEqn_CSA04::C10MomentCheckPerLengthEqn_CSA04()
{
    DeclarePlainInputs();
    DeclareReinforcedInputs();
    DeclareResults();
}

double C10MomentCheckPerLengthEqn_CSA04::Compute()
{
    RequireInput(m_mf);
    CalculateSubEquation(m_capacity, true);
    // The capacity sub-equation returns 0.0 and delivers its result through m_mr, so the cell is
    // what is compared. A resistance equal to Mf passes.
    const bool passed = ConcludeCheck(m_mr >= m_mf, {m_mr, m_mf});
    // AT_LEAST has to state the same sense as the >= above, or the line would contradict the
    // verdict.
    SetFormulaText(ComparisonText("M\xBBr~p~l = " + Q(m_mr, MOMENT_PER_LENGTH), EComparisonSense::AT_LEAST, passed,
                                  "M\xBB" "f~p~l = " + Q(m_mf, MOMENT_PER_LENGTH)));
    return 0.0;
}

C10_5MomentCapacityEqn_CSA04::C10_5MomentCapacityEqn_CSA04()
{
    // Unlike in the per-length classes, c is a result here and not an input, and the ratio and its
    // limit go under identifiers of their own.
    DeclareCells({
        {m_as, VAR_AS, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_b, VAR_B_ZONE, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_mrSC, VAR_MR_SC, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_a, VAR_STRESS_BLOCK_A, CELL_BOUND},
        {m_c, VAR_X, CELL_BOUND},
        {m_cOverD, VAR_C_OVER_D, CELL_BOUND},
        {m_limit, VAR_C_OVER_D_LIMIT, CELL_BOUND},
        {m_mr, VAR_PHI_MN, CELL_BOUND | CELL_PUBLISHED},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
        {m_alpha1, VAR_ALPHA1, CELL_BOUND},
        {m_beta1, VAR_BETA1, CELL_BOUND},
    });
}

// A ratio or limit that is not a number takes the strain-compatibility road. There Mr is the
// resistance given, which the line shows.
double C10_5MomentCapacityEqn_CSA04::Compute()
{
    // The casts give the list one element type, as the four sub-equations are of different
    // classes. The factors run first because the steps below build on them.
    for (CEquation* factor : {static_cast<CEquation*>(m_phiCEqn), static_cast<CEquation*>(m_phiSEqn),
                              static_cast<CEquation*>(m_alpha1Eqn), static_cast<CEquation*>(m_beta1Eqn)})
        CalculateSubEquation(factor, false);
    // The sequence is fixed: c follows from a, and c/d from c.
    ShowEach({m_aEqn, m_cEqn, m_cOverDEqn, m_limitEqn});
    if (m_cOverD <= m_limit) {
        CalculateSubEquation(m_mrEqn, true);
    } else {
        CalculateSubEquation(m_strainCompatibility, true);
        TakeValue(m_mr, m_mrSC);
    }
    return 0.0;
}

C10MomentCapacityFullCalcEqn_CSA04::C10MomentCapacityFullCalcEqn_CSA04()
{
    DeclareCells({
        {m_shearSpan, VAR_SHEAR_SPAN, CELL_INPUT},
        {m_h, VAR_H_OVERALL, CELL_INPUT},
        {m_testOff, VAR_DEEP_MEMBER_TEST_OFF, CELL_INPUT},
        {m_as, VAR_AS, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_fc, VAR_FC, CELL_INPUT},
        {m_b, VAR_B_ZONE, CELL_INPUT},
        {m_d, VAR_D, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_mrSC, VAR_MR_SC, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_vf, VAR_VF_SUPPORT, CELL_INPUT},
        {m_mf, VAR_MU, CELL_INPUT},
        {m_mr, VAR_PHI_MN, CELL_BOUND | CELL_PUBLISHED},
        {m_a, VAR_STRESS_BLOCK_A, CELL_BOUND},
        {m_c, VAR_X, CELL_BOUND},
        {m_cOverD, VAR_C_OVER_D, CELL_BOUND},
        {m_limit, VAR_C_OVER_D_LIMIT, CELL_BOUND},
        {m_phiC, VAR_PHI_CONCRETE, CELL_BOUND},
        {m_alpha1, VAR_ALPHA1, CELL_BOUND},
        {m_beta1, VAR_BETA1, CELL_BOUND},
        {m_z, VAR_LEVER_ARM, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
    });
}

double C10MomentCapacityFullCalcEqn_CSA04::Compute()
{
    const bool deep = DeepBeamTheoryApplies(m_shearSpan, m_h, m_testOff);
    // One arm is cast so that the conditional has a common pointer type for two different classes.
    CalculateSubEquation(deep ? static_cast<CEquation*>(m_deepAnalysis) : m_section, true);
    // Read after the chosen sub-equation has run, since that is what fills the cell.
    return m_mr;
}
