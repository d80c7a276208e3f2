/*
 * Finds the moment resistance of a deep member from a reduced lever arm, for a whole section or
 * per unit length. The analysis first gets φs, then a selector picks the lever arm equation by the
 * ratio d·Vf/Mf, and last the resistance is taken from φs, fy, that lever arm and the steel area.
 * The lever arm passes from step to step through the VAR_LEVER_ARM cells, so the order matters.
 * Section and unit length versions share their templates and differ in ids, unit roles and printed
 * text.
 */
#include "equations/csa/CSA04DeepMemberEqns.h"

namespace {

constexpr const char kDeepBeamAnalysisNote[] =
    "Deep beam analysis per Park and Paulay method.  See Concrete Design Handbook 3rd ed. p. 9-7.";

} // namespace

template <int Id>
CLeverArmEqn9_8a_CSA04<Id>::CLeverArmEqn9_8a_CSA04(const TLeverArmForces_CSA04& forces, const char* formula)
    : m_forces(forces), m_formula(formula)
{
    // The this-> is needed because the base class depends on Id, and a plain name would not be
    // looked up there. The moment and shear ids come from forces, which lets one template serve
    // whole sections and unit lengths.
    this->DeclareCells({
        {m_z, VAR_LEVER_ARM, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_mf, forces.momentId, CELL_REQUIRED_INPUT},
        {m_vf, forces.shearId, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CLeverArmEqn9_8a_CSA04<Id>::GetFormulaText() const
{
    // The arguments follow the placeholders: depth, moment, shear, then the result. A formula text
    // passed to the constructor must keep that order.
    return FillFormula(m_formula, {this->Q(m_d, CConcDesnVarDefsQuantities::DEPTH), this->Q(m_mf, m_forces.momentRole),
                                   this->Q(m_vf, m_forces.shearRole), this->Q(m_z, CConcDesnVarDefsQuantities::DEPTH)});
}

template <int Id>
CLeverArmEqn9_8b_CSA04<Id>::CLeverArmEqn9_8b_CSA04(const TLeverArmForces_CSA04& forces, const char* formula)
    : m_forces(forces), m_formula(formula)
{
    // There is no cell for d, since this lever arm depends on Mf/Vf alone.
    this->DeclareCells({
        {m_z, VAR_LEVER_ARM, CELL_PUBLISHED},
        {m_mf, forces.momentId, CELL_REQUIRED_INPUT},
        {m_vf, forces.shearId, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CLeverArmEqn9_8b_CSA04<Id>::GetFormulaText() const
{
    return FillFormula(m_formula, {this->Q(m_mf, m_forces.momentRole), this->Q(m_vf, m_forces.shearRole),
                                   this->Q(m_z, CConcDesnVarDefsQuantities::DEPTH)});
}

// Serves lever arms that are a fixed share of d, so neither moment nor shear is declared and a
// zero moment can do no harm here.
template <int Id>
CLeverArmOfDepthEqn_CSA04<Id>::CLeverArmOfDepthEqn_CSA04(double factor, const char* formula, const char* qualifier)
    : m_factor(factor), m_formula(formula), m_qualifier(qualifier)
{
    this->DeclareCells({
        {m_z, VAR_LEVER_ARM, CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CLeverArmOfDepthEqn_CSA04<Id>::GetFormulaText() const
{
    return FillFormula(m_formula, {this->Q(m_d, CConcDesnVarDefsQuantities::DEPTH), this->Q(m_z, CConcDesnVarDefsQuantities::DEPTH)});
}

// The template members are defined in this file, so an equation with a further id links only if it
// is instantiated here too.
template class CLeverArmEqn9_8a_CSA04<6033>;
template class CLeverArmEqn9_8a_CSA04<6034>;
template class CLeverArmEqn9_8b_CSA04<6035>;
template class CLeverArmEqn9_8b_CSA04<6036>;
template class CLeverArmOfDepthEqn_CSA04<6037>;
template class CLeverArmOfDepthEqn_CSA04<6038>;
template class CLeverArmOfDepthEqn_CSA04<6039>;

// For d = 30 and Mf/Vf = 20, a ratio of 1.5, this form gives 0.4·(30 + 20) = 20.
CCDH3_9_4_5ReducedLeverArmEqn9_8aEqn_CSA04::CCDH3_9_4_5ReducedLeverArmEqn9_8aEqn_CSA04()
    : CLeverArmEqn9_8a_CSA04(kSectionForces_CSA04, "z=0.4*(d+M\xBB" "f/V\xBB" "f~s~u~p) = 0.4*[(%s)+(%s)/(%s)] = %s")
{
}

CCDH3_9_4_5ReducedLeverArmEqn9_8aPerLengthEqn_CSA04::CCDH3_9_4_5ReducedLeverArmEqn9_8aPerLengthEqn_CSA04()
    : CLeverArmEqn9_8a_CSA04(kPerLengthForces_CSA04,
                             "z=0.4*(d+M\xBB" "f~p~l/V\xBB" "f~s~u~p~p~l) = 0.4*[(%s)+(%s)/(%s)] = %s")
{
}

// Meets Eqn 9.8a where the selector changes over: at a ratio of 2, Mf/Vf is d/2, and both 1.2·d/2
// and 0.4·(d + d/2) are 0.6·d.
CCDH3_9_4_5ReducedLeverArmEqn9_8bEqn_CSA04::CCDH3_9_4_5ReducedLeverArmEqn9_8bEqn_CSA04()
    : CLeverArmEqn9_8b_CSA04(kSectionForces_CSA04, "z=1.2*(M\xBB" "f/V\xBB" "f~s~u~p) = 1.2*[(%s)/(%s)] = %s")
{
}

CCDH3_9_4_5ReducedLeverArmEqn9_8bPerLengthEqn_CSA04::CCDH3_9_4_5ReducedLeverArmEqn9_8bPerLengthEqn_CSA04()
    : CLeverArmEqn9_8b_CSA04(kPerLengthForces_CSA04,
                             "z=1.2*(M\xBB" "f~p~l/V\xBB" "f~s~u~p~p~l) = 1.2*[(%s)/(%s)] = %s")
{
}

// 0.8·d is what Eqn 9.8a gives at a ratio of 1, where Mf/Vf equals d, so the lever arm does not
// jump at that limit.
CCDH3_9_4_5ReducedLeverArmConcoctedEqnEqn_CSA04::CCDH3_9_4_5ReducedLeverArmConcoctedEqnEqn_CSA04()
    : CLeverArmOfDepthEqn_CSA04(0.8, "z=0.8*d = 0.8*(%s) = %s",
                                "(assumed for dV\xBB" "f/M\xBB" "f below 1.0; max value of CDH3 eqn 9.8a)")
{
}

CCDH3_9_4_5ReducedLeverArmConcoctedEqnPerLengthEqn_CSA04::CCDH3_9_4_5ReducedLeverArmConcoctedEqnPerLengthEqn_CSA04()
    : CLeverArmOfDepthEqn_CSA04(0.8, "z=0.8*d = 0.8*(%s) = %s",
                                "(assumed for dV\xBB" "f/M\xBB" "f below 1.0; max value of CDH3 eqn 9.8a)")
{
}

// Equals Eqn 9.8a with the moment set to 0: 0.4·(d + 0).
CCDH3_9_4_5ReducedLeverArmZeroMEqn_CSA04::CCDH3_9_4_5ReducedLeverArmZeroMEqn_CSA04()
    : CLeverArmOfDepthEqn_CSA04(0.4, "z=0.4*d = 0.4*(%s) = %s", "(where M\xBB" "f is zero)")
{
}

template <int Id, class TConcocted, class TEqn9_8b, class TEqn9_8a>
CReducedLeverArmSelectorEqn_CSA04<Id, TConcocted, TEqn9_8b, TEqn9_8a>::CReducedLeverArmSelectorEqn_CSA04(
    const TLeverArmForces_CSA04& forces, const char* ratioNote)
    : m_forces(forces), m_ratioNote(ratioNote)
{
    this->DeclareCells({
        {m_z, VAR_LEVER_ARM, CELL_BOUND | CELL_PUBLISHED},
        {m_d, VAR_D, CELL_REQUIRED_INPUT},
        {m_vf, forces.shearId, CELL_REQUIRED_INPUT},
        {m_mf, forces.momentId, CELL_REQUIRED_INPUT},
    });
}

// A ratio that is not a number (an infinite Mf) takes Eqn 9-8a.
template <int Id, class TConcocted, class TEqn9_8b, class TEqn9_8a>
double CReducedLeverArmSelectorEqn_CSA04<Id, TConcocted, TEqn9_8b, TEqn9_8a>::Compute()
{
    // The ratio is worked out and noted before a form is chosen, so the note appears for each of
    // them, the zero moment form included. A unit length cancels in Vf/Mf, so the same limits hold
    // for section and per length forces.
    const double ratio = m_vf * m_d / m_mf;
    this->AddNote(FillFormula(m_ratioNote, {this->Q(m_d, CConcDesnVarDefsQuantities::DEPTH), this->Q(m_vf, m_forces.shearRole),
                                            this->Q(m_mf, m_forces.momentRole), this->F4(ratio)}));
    // Stays in force for ratios between 1 and 2, both ends excluded.
    CEquation* chosen = m_eqn9_8a;
    // Zero moment must be tested first. Otherwise a shear above 0 would make the ratio infinite
    // and select Eqn 9.8b, whose lever arm 1.2·Mf/Vf would be 0.
    if (m_mf == 0.0)
        chosen = m_zeroMoment;
    else if (ratio <= 1.0)
        chosen = m_concocted;
    else if (ratio >= 2.0)
        chosen = m_eqn9_8b;
    this->ShowChosen(chosen, m_z);
    return 0.0;
}

CCDH3_9_4_5ReducedLeverArmEqn_CSA04::CCDH3_9_4_5ReducedLeverArmEqn_CSA04()
    : CReducedLeverArmSelectorEqn_CSA04(kSectionForces_CSA04, "d*V\xBB" "f~s~u~p/M\xBB" "f = (%s)*(%s)/(%s) = %s")
{
}

CCDH3_9_4_5ReducedLeverArmPerLengthEqn_CSA04::CCDH3_9_4_5ReducedLeverArmPerLengthEqn_CSA04()
    : CReducedLeverArmSelectorEqn_CSA04(kPerLengthForces_CSA04,
                                        "d*V\xBB" "f~s~u~p~p~l/M\xBB" "f~p~l = (%s)*(%s)/(%s) = %s")
{
}

// The shape carries the ids, unit roles and text in which the two resistance equations differ; φs,
// fy and the lever arm have the same ids in both.
template <int Id>
CParkPaulayMrEqn_CSA04<Id>::CParkPaulayMrEqn_CSA04(const TShape& shape) : m_shape(shape)
{
    this->DeclareCells({
        {m_mr, shape.resultId, CELL_PUBLISHED},
        {m_phiS, VAR_PHI_STEEL, CELL_REQUIRED_INPUT},
        {m_fy, VAR_FY, CELL_REQUIRED_INPUT},
        {m_z, VAR_LEVER_ARM, CELL_REQUIRED_INPUT},
        {m_as, shape.areaId, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CParkPaulayMrEqn_CSA04<Id>::GetFormulaText() const
{
    return FillFormula(m_shape.formula, {this->F4(m_phiS), this->Q(m_fy, CConcDesnVarDefsQuantities::STRESS), this->Q(m_z, CConcDesnVarDefsQuantities::DEPTH),
                                         this->Q(m_as, m_shape.areaRole), this->Q(m_mr, m_shape.resultRole)});
}

template class CParkPaulayMrEqn_CSA04<6031>;
template class CParkPaulayMrEqn_CSA04<6032>;

// With φs 0.85, fy 400 MPa, z 500 mm and As 1000 mm², the product is 170 000 000 N·mm, or 170
// kN·m.
CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04::CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04()
    : CParkPaulayMrEqn_CSA04({VAR_PHI_MN, VAR_AS, "M\xBBr={\xA7" "f\xBBs*f\xBBy*z}*A\xBBs = {(%s)*(%s)*(%s)}*(%s) = %s",
                              BAR_AREA, MOMENT})
{
}

CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04::CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04()
    : CParkPaulayMrEqn_CSA04({VAR_PHI_MN_PER_LENGTH, VAR_AS_PER_LENGTH,
                              "M\xBBr~p~l={\xA7" "f\xBBs*f\xBBy*z}*A\xBBs~p~l = {(%s)*(%s)*(%s)}*(%s) = %s",
                              BAR_AREA_PER_LENGTH, MOMENT_PER_LENGTH})
{
}

template <int Id, class TMr>
CDeepFlexuralMemberAnalysisEqn_CSA04<Id, TMr>::CDeepFlexuralMemberAnalysisEqn_CSA04(int resultId, int areaId)
{
    // Only the result and steel area ids vary between the two analyses; the shear and moment ids
    // are fixed here.
    this->DeclareCells({
        {m_z, VAR_LEVER_ARM, CELL_BOUND},
        {m_mr, resultId, CELL_BOUND},
        {m_phiS, VAR_PHI_STEEL, CELL_BOUND},
        {m_d, VAR_D, CELL_INPUT},
        {m_vf, VAR_VF_SUPPORT, CELL_INPUT},
        {m_mf, VAR_MU, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_as, areaId, CELL_INPUT},
    });
}

template <int Id, class TMr>
double CDeepFlexuralMemberAnalysisEqn_CSA04<Id, TMr>::Compute()
{
    this->AddNote(kDeepBeamAnalysisNote);
    // φs has to be there before the resistance is calculated, because the resistance equation
    // declares it as a required input.
    this->CalculateSubEquation(m_phiSEqn, false);
    // The lever arm goes first: the resistance equation requires VAR_LEVER_ARM, which the first
    // one publishes. Swapped, it would find no lever arm from this calculation.
    this->ShowEach({m_leverArm, m_mrEqn});
    return 0.0;
}

// The id and the resistance equation belong together: one analysis ends in a section moment, the
// other in a moment per unit length.
template class CDeepFlexuralMemberAnalysisEqn_CSA04<6056, CCDH3_9_4_5DeepBeamMrViaParkPaulayEqn_CSA04>;
template class CDeepFlexuralMemberAnalysisEqn_CSA04<6057, CCDH3_9_4_5DeepBeamMrViaParkPaulayPerLengthEqn_CSA04>;
