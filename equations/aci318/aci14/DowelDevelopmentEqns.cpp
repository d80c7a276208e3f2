/*
 * Works out the development length that dowels need. The top equation gets the dowel force,
 * divides it by the bearing capacity of the bars, and uses that ratio to pick a scaled or a full
 * length. Either choice then goes by bar case to a straight, hooked or compression equation, whose
 * result is carried back up through bound cells. Only the scaled lengths are held to a least
 * length here; the full ones pass ldreq on as it is.
 */
#include "equations/aci318/aci14/DowelDevelopmentEqns.h"

#include "framework/util/Numbers.h"

#include <cmath>
#include <limits>

namespace {

// These must match the branches of CDowelLengthByCaseEqn::Compute, so a new case needs both a
// value here and a branch there.
constexpr double kDowelCases[] = {0.0, 1.0, 2.0};

// The least lengths of ACI 318-14 25.4.2.1 (12 in), 25.4.9.1 (8 in) and 25.4.3.1 (8db and 6 in),
// which the reduction for excess reinforcement (25.4.10.1) keeps.
constexpr TDowelLeast kStraightLeast = {"\xA7\xB3 12 in", 12.0, 0.0};
constexpr TDowelLeast kHookedLeast = {"\xA7\xB3 6 in", 6.0, 8.0};
constexpr TDowelLeast kCompressionLeast = {"\xA7\xB3 8 in", 8.0, 0.0};

} // namespace

CDowelBearingRequiredRatioEqn_ACI14::CDowelBearingRequiredRatioEqn_ACI14()
{
    DeclareCells({
        {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_PUBLISHED},
        {m_pus, VAR_PU_DOWEL, CELL_REQUIRED_INPUT},
        {m_phiPns, VAR_PHI_PNS, CELL_REQUIRED_INPUT},
    });
}

CString CDowelBearingRequiredRatioEqn_ACI14::GetFormulaText() const
{
    return FillFormula("ratio=P\xBBu\xBBs/\xA7" "fP\xBBn\xBBs = (%s)/(%s) = %s", {Q(m_pus, AXIAL_FORCE), Q(m_phiPns, AXIAL_FORCE), F4(m_ratio)});
}

// A ratio that is not finite (no bearing capacity of the bars) is not calculable.
double CDowelBearingRequiredRatioEqn_ACI14::Compute()
{
    m_ratio = m_pus / m_phiPns;
    // The test also catches 0/0, which is not a number, besides a nonzero force over zero. The
    // cast gives both branches of the conditional the type double.
    return std::isfinite(m_ratio) ? static_cast<double>(m_ratio) : std::numeric_limits<double>::quiet_NaN();
}

template <int Id>
CRatioedDowelLengthEqn<Id>::CRatioedDowelLengthEqn(const TDowelLeast& least) : m_least(least)
{
    // The bar diameter is required only where the least length depends on it, so straight and
    // compression dowels can be worked out without one. m_product has no variable of its own; it
    // keeps the unlimited length for the formula text.
    this->DeclareCells({
        {m_length, VAR_LD_REQ_DOWEL, CELL_PUBLISHED},
        {m_ldReq, VAR_LD_REQ, CELL_REQUIRED_INPUT},
        {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_REQUIRED_INPUT},
        {m_product},
        {m_db, VAR_DB, least.barDiameters > 0.0 ? CELL_REQUIRED_INPUT : CELL_LOCAL},
    });
}

template <int Id>
CString CRatioedDowelLengthEqn<Id>::GetFormulaText() const
{
    using enum CConcDesnVarDefsQuantities::ERole;
    // The result printed is the plain product, not m_length, so the line stays true as arithmetic
    // when the least length takes over; the note added by Compute then shows the final value.
    return FillFormula("l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw=l\xBB" "d\xBBr\xBB" "e\xBBq*ratio = (%s)*(%s) = %s",
                       {this->Q(m_ldReq, BAR_LENGTH), this->F4(m_ratio), this->Q(m_product, BAR_LENGTH)});
}

template <int Id>
double CRatioedDowelLengthEqn<Id>::Compute()
{
    using enum CConcDesnVarDefsQuantities::ERole;
    m_product = m_ldReq * m_ratio;
    // Zero bar diameters make this 0, which leaves the fixed length as the least.
    const double ofBars = m_least.barDiameters * m_db;
    const double least = ofBars > m_least.length ? ofBars : m_least.length;
    // For a hooked bar with ldreq = 15, ratio = 0.5 and db = 1.0, the product 7.5 is below 8db =
    // 8, so the length becomes 8. A product that is not a number fails this test and is passed on,
    // not hidden behind the least length.
    if (m_product < least) {
        m_length = least;
        this->AddNote(FormatString("%s     (least length controls)",
                                   ("l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw = " + this->Q(m_length, BAR_LENGTH)).GetString()));
    } else {
        m_length = m_product;
    }
    return m_length;
}

template <int Id>
CUnratioedDowelLengthEqn<Id>::CUnratioedDowelLengthEqn(const char* qualifier) : m_qualifier(qualifier)
{
    this->DeclareCells({
        {m_length, VAR_LD_REQ_DOWEL, CELL_PUBLISHED},
        {m_ldReq, VAR_LD_REQ, CELL_REQUIRED_INPUT},
    });
}

template <int Id>
CString CUnratioedDowelLengthEqn<Id>::GetFormulaText() const
{
    using enum CConcDesnVarDefsQuantities::ERole;
    return FillFormula("l\xBB" "d\xBBr\xBB" "e\xBBq\xBB_\xBB" "d\xBBo\xBBw=l\xBB" "d\xBBr\xBB" "e\xBBq = (%s) = %s",
                       {this->Q(m_ldReq, BAR_LENGTH), this->Q(m_length, BAR_LENGTH)});
}

C12_3RequiredDowelLdRatioedCompressionEqn_ACI14::C12_3RequiredDowelLdRatioedCompressionEqn_ACI14()
    : CRatioedDowelLengthEqn(kCompressionLeast)
{
}

// Only the text of the least length is used here, as the qualifier; the number is not applied.
C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14::C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14()
    : CUnratioedDowelLengthEqn(kCompressionLeast.qualifier)
{
}

C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14::C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14()
    : CRatioedDowelLengthEqn(kStraightLeast)
{
}

C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14::C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14()
    : CUnratioedDowelLengthEqn(kStraightLeast.qualifier)
{
}

C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14::C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14()
    : CRatioedDowelLengthEqn(kHookedLeast)
{
}

C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14::C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14()
    : CUnratioedDowelLengthEqn(kHookedLeast.qualifier)
{
}

template <int Id, class TStraight, class THooked, class TCompression>
CDowelLengthByCaseEqn<Id, TStraight, THooked, TCompression>::CDowelLengthByCaseEqn(bool ratioed)
{
    // The length is bound because a sub-equation supplies it. The case is required since nothing
    // can be chosen without it.
    this->DeclareCells({
        {m_length, VAR_LD_REQ_DOWEL, CELL_BOUND | CELL_PUBLISHED},
        {m_case, VAR_DOWEL_CASE, CELL_REQUIRED_INPUT, kDowelCases},
        {m_ldReq, VAR_LD_REQ, CELL_INPUT},
    });
    if (ratioed) {
        this->DeclareCells({
            {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_INPUT},
            {m_db, VAR_DB, CELL_INPUT},
        });
    }
}

// A case outside the list works out no length: the cell stays 0 and the equation is not calculable.
template <int Id, class TStraight, class THooked, class TCompression>
double CDowelLengthByCaseEqn<Id, TStraight, THooked, TCompression>::Compute()
{
    CEquation* chosen = nullptr;
    if (m_case == 0.0)
        chosen = m_straight;
    else if (m_case == 1.0)
        chosen = m_hooked;
    else if (m_case == 2.0)
        chosen = m_compression;
    if (chosen != nullptr) {
        // The calculation must come first, as TakeValue reads the result of the chosen equation.
        // That is why the length equations return their length from Compute.
        this->CalculateSubEquation(chosen, false);
        this->TakeValue(m_length, *chosen);
    }
    return m_length;
}

// The template members are defined in this source file, so other files can link to them only for
// the arguments listed here. A new Id in the header needs its own line.
template class CRatioedDowelLengthEqn<4075>;
template class CRatioedDowelLengthEqn<4077>;
template class CRatioedDowelLengthEqn<4079>;
template class CUnratioedDowelLengthEqn<4076>;
template class CUnratioedDowelLengthEqn<4078>;
template class CUnratioedDowelLengthEqn<4080>;
template class CDowelLengthByCaseEqn<4233, C12_2RequiredDowelLdRatioedTensionStraightEqn_ACI14, C12_5RequiredDowelLdRatioedTensionHookedEqn_ACI14,
                                     C12_3RequiredDowelLdRatioedCompressionEqn_ACI14>;
template class CDowelLengthByCaseEqn<4234, C12_2RequiredDowelLdUnratioedTensionStraightEqn_ACI14, C12_5RequiredDowelLdUnratioedTensionHookedEqn_ACI14,
                                     C12_3RequiredDowelLdUnratioedCompressionEqn_ACI14>;

CRequiredDowelLdEqn_ACI14::CRequiredDowelLdEqn_ACI14()
{
    // Pus is bound but not published: it only carries the force from the first sub-equation to the
    // ratio.
    DeclareCells({
        {m_ratio, VAR_DOWEL_BEARING_RATIO, CELL_BOUND | CELL_PUBLISHED},
        {m_length, VAR_LD_REQ_DOWEL, CELL_BOUND | CELL_PUBLISHED},
        {m_pus, VAR_PU_DOWEL, CELL_BOUND},
        {m_pub, VAR_PUB, CELL_INPUT},
        {m_put, VAR_PUT, CELL_INPUT},
        {m_phiPnc, VAR_PHI_PNC, CELL_INPUT},
        {m_phiPns, VAR_PHI_PNS, CELL_INPUT},
        {m_case, VAR_DOWEL_CASE, CELL_INPUT},
        {m_ldReq, VAR_LD_REQ, CELL_INPUT},
        {m_db, VAR_DB, CELL_INPUT},
    });
}

// A ratio of exactly 1 takes the ratioed length (the same value).
double CRequiredDowelLdEqn_ACI14::Compute()
{
    // The order matters: the ratio divides the force found just before it, and the branch below
    // reads the ratio.
    ShowEach({m_force, m_ratioEqn});
    // With Pus = 60 and φPns = 100 the ratio 0.6 scales the length; with Pus = 150 the ratio 1.5
    // would lengthen it, so the full ldreq is used instead. A ratio that is not a number also
    // takes the unratioed branch.
    if (m_ratio <= 1.0)
        CalculateSubEquation(m_ratioed, true);
    else
        CalculateSubEquation(m_unratioed, true);
    return m_length;
}
