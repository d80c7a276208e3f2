/*
 * Works out the tension development length of a straight bar, for moments of a section or per
 * length. The factor sub-equations run first and fill the bound cells, from which the normal or
 * the limited form is chosen. The length is then reduced by Mf/Mr if asked for, and last raised to
 * the 300 mm minimum. The two final classes differ only in the moment identifiers, the ratio text
 * and the unit role they pass in.
 */
#include "equations/csa/StraightDevelopmentEqns.h"

#include "equations/csa/DevelopmentFlags.h"

template <int Id>
CStraightDevelopmentInputsEqn_CSA94<Id>::CStraightDevelopmentInputsEqn_CSA94(int mfId, int mrId)
{
    this->DeclareCells({
        {m_db, VAR_DB, CELL_INPUT},
        {m_mf, mfId, CELL_INPUT},
        {m_mr, mrId, CELL_INPUT},
        {m_reduction, VAR_EXCESS_REDUCTION, CELL_INPUT, kNoOrYes},
        {m_castBelow, VAR_CAST_BELOW_DEPTH, CELL_INPUT},
        {m_horizontal, VAR_HORIZONTAL_BARS, CELL_INPUT, kNoOrYes},
        {m_cover, VAR_COVER, CELL_INPUT},
        {m_clearSpacing, VAR_S_CLEAR, CELL_INPUT},
        {m_epoxy, VAR_EPOXY_COATED, CELL_INPUT, kNoOrYes},
        {m_hooked, VAR_HOOKED, CELL_INPUT, kNoOrYes},
        {m_spacing, VAR_S, CELL_INPUT},
        {m_fyMPa, VAR_FY_MPA, CELL_INPUT},
        {m_fcMPa, VAR_FC_MPA, CELL_INPUT},
        {m_ab, VAR_AB, CELL_INPUT},
    });
}

template <int Id>
CStraightDevelopmentLengthEqn_CSA94<Id>::CStraightDevelopmentLengthEqn_CSA94(const TMoments& moments)
    : CStraightDevelopmentInputsEqn_CSA94<Id>(moments.mfId, moments.mrId), m_moments(moments)
{
    this->DeclareCells({
        {m_ld, VAR_LD, CELL_BOUND | CELL_PUBLISHED},
        {m_k1, VAR_PSI_T, CELL_BOUND},
        {m_k2, VAR_PSI_E, CELL_BOUND},
        {m_k3, VAR_LAMBDA, CELL_BOUND},
        {m_k4, VAR_PSI_S, CELL_BOUND},
        {m_dcs, VAR_DCS, CELL_BOUND},
        {m_ktr, VAR_KTR, CELL_BOUND},
    });
}

// dcs + Ktr of exactly 2.5·db takes the normal form. Mr of 0 or a ratio of 1 or more reduces
// nothing; a length that is not finite is not raised.
template <int Id>
double CStraightDevelopmentLengthEqn_CSA94<Id>::Compute()
{
    using ERole = CConcDesnVarDefsQuantities::ERole;
    // These steps must precede the choice of form: dcs and Ktr decide it, and the forms build on
    // the factors.
    this->ShowEach({m_k1Eqn, m_k2Eqn, m_k3Eqn, m_k4Eqn, m_dcsEqn, m_ktrEqn});
    const double coverTerm = m_dcs + m_ktr;
    CEquation* form = m_normal;
    // For db = 1 in, a sum of 2.8 in exceeds 2.5 in and takes the limited form; the sum is noted
    // only in that case.
    if (coverTerm > 2.5 * this->m_db) {
        this->AddNote(FillFormula("d\xBB" "c\xBBs+K\xBBt\xBBr = (%s)+(%s) = %s",
                                  {this->Q(m_dcs, ERole::BAR_SPACING), this->F4(m_ktr), this->F4(coverTerm)}));
        form = m_limited;
    }
    this->CalculateSubEquation(form, true);
    m_ld = form->GetValue();
    if (this->m_reduction != 0.0) {
        // The moments are declared as plain inputs and demanded only here, so a length without the
        // reduction can be worked without them.
        this->RequireInput(this->m_mf);
        this->RequireInput(this->m_mr);
        const double ratio = this->m_mf / this->m_mr;
        // The ratio is formed before Mr is tested, but with Mr of 0 it is neither shown nor
        // applied.
        if (this->m_mr != 0.0 && ratio < 1.0) {
            this->AddNote(FillFormula(m_moments.ratioFormula, {this->Q(this->m_mf, m_moments.role),
                                                               this->Q(this->m_mr, m_moments.role), this->F4(ratio)}));
            m_ld = m_ld * ratio;
            this->AddNote("   Excess reinforcement reduction of 12.2.5 applies:  l\xBB" "d = " +
                          this->Q(m_ld, ERole::BAR_LENGTH));
        }
    }
    const double least = MillimetresInInches(300.0);
    // Checked after the reduction, so that this cannot take the length below 300 mm: 15 in with a
    // ratio of 0.5 gives 7.5 in and is raised to about 11.81 in.
    if (m_ld < least) {
        this->AddNote("300 mm minimum controls");
        m_ld = least;
    }
    return 0.0;
}

// The inputs base is instantiated for more Ids than the length itself, because classes that use
// the length as a sub-equation derive from it too.
template class CStraightDevelopmentInputsEqn_CSA94<5086>;
template class CStraightDevelopmentInputsEqn_CSA94<5087>;
template class CStraightDevelopmentInputsEqn_CSA94<5088>;
template class CStraightDevelopmentInputsEqn_CSA94<5089>;
template class CStraightDevelopmentInputsEqn_CSA94<5090>;
template class CStraightDevelopmentInputsEqn_CSA94<5093>;
template class CStraightDevelopmentInputsEqn_CSA94<5094>;
template class CStraightDevelopmentInputsEqn_CSA94<5107>;
template class CStraightDevelopmentLengthEqn_CSA94<5093>;
template class CStraightDevelopmentLengthEqn_CSA94<5094>;

C12_2_2StraightDevelopmentLengthEqn_CSA94::C12_2_2StraightDevelopmentLengthEqn_CSA94()
    : CStraightDevelopmentLengthEqn_CSA94({VAR_MU, VAR_PHI_MN, "{M\xBB" "f/M\xBBr} = {(%s)/(%s)} = %s", MOMENT})
{
}

C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94::C12_2_2StraightDevelopmentLengthPerLengthEqn_CSA94()
    : CStraightDevelopmentLengthEqn_CSA94(
          {VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH, "{M\xBB" "f~p~l/M\xBBr~p~l} = {(%s)/(%s)} = %s", MOMENT_PER_LENGTH})
{
}
