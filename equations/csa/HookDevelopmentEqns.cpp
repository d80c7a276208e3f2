/*
 * Works out the development length of a standard hook in tension and compares the length provided
 * with it. The check runs a length equation as its sub-equation, which in turn runs the basic
 * equation, so each result must exist before the level above reads its cell. The levels meet
 * through shared variable ids: lhb in mm comes first, then lhb in inches and ldh, then the
 * verdict. One variant takes the moments of a section, the other moments per length.
 */
#include "equations/csa/HookDevelopmentEqns.h"

#include "equations/common/ComparisonLines.h"
#include "equations/csa/DevelopmentFlags.h"
#include "equations/csa/HookFactors.h"
#include "framework/util/Numbers.h"

#include <cmath>

C12_5_2HookedDevelopmentLengthBasicEqn_CSA94::C12_5_2HookedDevelopmentLengthBasicEqn_CSA94()
{
    DeclareCells({
        {m_lhbMm, VAR_LHB_MM, CELL_PUBLISHED},
        {m_dbMm, VAR_DB_MM, CELL_REQUIRED_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_REQUIRED_INPUT},
    });
}

CString C12_5_2HookedDevelopmentLengthBasicEqn_CSA94::GetFormulaText() const
{
    // The root is shown with the same adjusted f'c that Compute uses, so the printed line agrees
    // with the result.
    return FillFormula("l\xBBh\xBB" "b~m~m={100*d\xBB" "b~m~m\xF7sqrt(f'\xBB" "c~M~P~a)} = {100*(%s)\xF7\xA5((%s))} = %s",
                       {F4(m_dbMm) + " mm", F4(FcForRootAtMost8MPa(m_fcMPa)) + " MPa", F4(m_lhbMm) + " mm"});
}

double C12_5_2HookedDevelopmentLengthBasicEqn_CSA94::Compute()
{
    // With a root of 5, a 20 mm bar gives 100*20/5 = 400 mm.
    return m_lhbMm = 100.0 * m_dbMm / std::sqrt(FcForRootAtMost8MPa(m_fcMPa));
}

template <int Id>
CHookDevelopmentInputsEqn_CSA94<Id>::CHookDevelopmentInputsEqn_CSA94(int mfId, int mrId, unsigned lengthRoles)
{
    // The inputs are optional here because Compute decides which it needs: Mf and Mr matter only
    // when the reduction is asked for.
    this->DeclareCells({
        {m_lhb, VAR_LHB, lengthRoles},
        {m_ldh, VAR_LDH, lengthRoles},
        {m_lhbMm, VAR_LHB_MM, lengthRoles},
        {m_db, VAR_DB, CELL_INPUT},
        {m_mf, mfId, CELL_INPUT},
        {m_mr, mrId, CELL_INPUT},
        {m_fy, VAR_FY, CELL_INPUT},
        {m_reduction, VAR_EXCESS_REDUCTION, CELL_INPUT, kNoOrYes},
        {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT, kNoOrYes},
        {m_dbMm, VAR_DB_MM, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
    });
}

template <int Id>
CHookDevelopmentLengthEqn_CSA94<Id>::CHookDevelopmentLengthEqn_CSA94(const TMoments& moments)
    : CHookDevelopmentInputsEqn_CSA94<Id>(moments.mfId, moments.mrId, CELL_BOUND | CELL_PUBLISHED), m_moments(moments)
{
}

// fy of exactly 400 MPa takes no factor, a bar of exactly 35 mm the 0.7 of smaller bars; the
// factors (c) and (e) are not taken. A length that is not finite is not raised.
template <int Id>
double CHookDevelopmentLengthEqn_CSA94<Id>::Compute()
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    // Must run first: it fills the lhb in mm that is converted to inches below.
    this->CalculateSubEquation(m_basic, true);
    this->RequireInput(this->m_db);
    this->RequireInput(this->m_fy);
    this->m_lhb = this->m_lhbMm / kMmPerInch;
    THookModifiers modifiers;
    modifiers.ApplyYieldStrength(this->m_fy);
    modifiers.ApplyBarSize(this->m_db);
    if (this->m_reduction != 0.0) {
        this->RequireInput(this->m_mf);
        this->RequireInput(this->m_mr);
        // Mf = 80 and Mr = 100 give 0.8. A ratio of 1 or more never lengthens the hook, and the
        // quotient of a zero Mr is computed but not used.
        const double ratio = this->m_mf / this->m_mr;
        if (this->m_mr != 0.0 && ratio < 1.0) {
            this->AddNote(FillFormula(m_moments.ratioFormula, {this->Q(this->m_mf, ERole::MOMENT),
                                                               this->Q(this->m_mr, ERole::MOMENT), this->F4(ratio)}));
            modifiers.factor *= ratio;
            modifiers.lines.push_back(
                FormatString("   %0.4lf modifier applied (excess reinforcement ratio) per 12.5.3(d)", ratio));
        }
    }
    modifiers.ApplyCoating(this->m_epoxy != 0.0);
    if (!modifiers.lines.empty()) {
        this->AddNote("Modifiers applied:");
        for (const CString& modifier : modifiers.lines)
            this->AddNote(modifier);
    }
    // The minimum comes after all the factors, so none can reduce the length below it. A coated 20
    // mm bar at 400 MPa with a ratio of 0.8 takes 0.7*0.8*1.2 = 0.672, so 400 mm becomes 268.8 mm,
    // above both 8*db = 160 mm and 150 mm.
    const THookLeastLength length = HookLengthAtLeast(this->m_lhb * modifiers.factor, this->m_db);
    if (length.note != nullptr)
        this->AddNote(length.note);
    const double ldh = length.length;
    this->m_ldh = ldh;
    this->SetFormulaText("l\xBB" "d\xBBh = " + this->Q(this->m_ldh, ERole::BAR_LENGTH));
    return 0.0;
}

// The template bodies live in this source file, so an Id used elsewhere needs its instantiation
// here or the program will not link.
template class CHookDevelopmentInputsEqn_CSA94<5102>;
template class CHookDevelopmentInputsEqn_CSA94<5103>;
template class CHookDevelopmentLengthEqn_CSA94<5102>;
template class CHookDevelopmentLengthEqn_CSA94<5103>;

C12_5_1HookDevelopmentLengthEqn_CSA94::C12_5_1HookDevelopmentLengthEqn_CSA94()
    : CHookDevelopmentLengthEqn_CSA94({VAR_MU, VAR_PHI_MN, "{M\xBB" "f\xF7M\xBBr} = {(%s)\xF7(%s)} = %s"})
{
}

C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94::C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94()
    : CHookDevelopmentLengthEqn_CSA94(
          {VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH, "{M\xBB" "f~p~l\xF7M\xBBr~p~l} = {(%s)\xF7(%s)} = %s"})
{
}

template <int Id, class TLength>
CHookedDevelopmentCheckEqn_CSA94<Id, TLength>::CHookedDevelopmentCheckEqn_CSA94(int mfId, int mrId)
    : CHookDevelopmentInputsEqn_CSA94<Id>(mfId, mrId, CELL_BOUND)
{
    this->DeclareCells({{m_provided, VAR_LDH_PROVIDED, CELL_REQUIRED_INPUT}});
}

template <int Id, class TLength>
double CHookedDevelopmentCheckEqn_CSA94<Id, TLength>::Compute()
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    // Fills the bound ldh cell, so it has to precede the comparison; a provided length equal to
    // ldh passes.
    this->CalculateSubEquation(m_length, true);
    const bool passed = this->ConcludeCheck(m_provided >= this->m_ldh, {m_provided, this->m_ldh});
    this->SetFormulaText(ComparisonText("l\xBB" "d\xBBh\xBB_\xBBp\xBBr\xBBo\xBBv = " + this->Q(m_provided, ERole::BAR_LENGTH),
                                        EComparisonSense::AT_LEAST, passed,
                                        "l\xBB" "d\xBBh = " + this->Q(this->m_ldh, ERole::BAR_LENGTH)));
    return 0.0;
}

template class CHookDevelopmentInputsEqn_CSA94<5100>;
template class CHookDevelopmentInputsEqn_CSA94<5101>;
template class CHookedDevelopmentCheckEqn_CSA94<5100, C12_5_1HookDevelopmentLengthEqn_CSA94>;
template class CHookedDevelopmentCheckEqn_CSA94<5101, C12_5_1HookDevelopmentLengthPerLengthEqn_CSA94>;
