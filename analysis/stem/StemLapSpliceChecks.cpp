/*
 * Checks the stem member's bar laps one by one and keeps the governing length and spacing pairs.
 * CStemLapSpliceChecks::Calculate adds a point per lap; the point lends its equation manager the
 * member and the lap index, and the manager's input methods read the lap through them while
 * SetCodeAndCalculate runs. The point then copies the results out and drops the member pointer.
 * The governing pairs are stored as the check's values before the display groups are built.
 */
#include "analysis/stem/StemLapSpliceChecks.h"

#include "analysis/stem/StemHeightText.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "model/project/UserInputsCIP.h"

#include <algorithm>
#include <cfloat>

namespace {

constexpr const char* kLapSpliceChecks = "MasonryLapSpliceChecks";

// What a lap of two bar sets gives its group: the larger bar (the second of equals), the
// smaller cover and spacings, and the overlap.
struct TLapBars {
    double Ab = 0.0;
    double db = 0.0;
    double cover = 0.0;
    double spacing = 0.0;
    double clearSpacing = 0.0;
    bool epoxy = false;
    double length = 0.0;
};

// Keeps only the length; the end that GetOverlap also reports is of no use to the callers here.
double LapOverlap(const NSConcrete::CConcMemberBarSet& a, const NSConcrete::CConcMemberBarSet& b)
{
    double length = 0.0;
    BOOL atStart = FALSE;
    a.GetOverlap(b, length, atStart);
    return length;
}

// Picks each property separately, so the result can match neither set: areas of 0.31 and 0.44 with
// covers of 2 and 3 give an area of 0.44 and a cover of 2. The spacing and the clear spacing may
// likewise come from different sets.
TLapBars DescribeLap(const NSConcrete::TBarLap& lap)
{
    const NSConcrete::CConcMemberBarSet& a = *lap.first;
    const NSConcrete::CConcMemberBarSet& b = *lap.second;
    TLapBars bars;
    bars.Ab = (a.GetBar().GetArea() > b.GetBar().GetArea() ? a : b).GetBar().GetArea();
    bars.db = (a.GetBar().GetDiameter() > b.GetBar().GetDiameter() ? a : b).GetBar().GetDiameter();
    bars.cover = std::min(a.cover, b.cover);
    bars.spacing = std::min(a.spacing, b.spacing);
    bars.clearSpacing = std::min(a.GetClearSpacing(), b.GetClearSpacing());
    // One coated set is enough to treat the whole lap as epoxy coated.
    bars.epoxy = a.option || b.option;
    bars.length = LapOverlap(a, b);
    return bars;
}

} // namespace

CStemBarLapSpliceChecksEqnMgr::CStemBarLapSpliceChecksEqnMgr()
    : CStemEqnMgr({EGS_LAP_SPLICE_CHECKS, EGS_MASONRY_LAP_SPLICE_CHECKS, kLapSpliceChecks, 15, 5})
{
}

// Guards both input methods. The member and the index range are tested before the lap is fetched,
// since the defaults are a null member and an index of -1.
bool CStemBarLapSpliceChecksEqnMgr::HasLap() const
{
    if (member == nullptr || lapIndex < 0 || lapIndex >= member->GetBarLapCount())
        return false;
    const NSConcrete::TBarLap lap = member->GetBarLap(lapIndex);
    double offset = 0.0;
    return member->GetPieceAt(member->GetLapMidpoint(*lap.first, *lap.second), FALSE, offset) != nullptr;
}

void CStemBarLapSpliceChecksEqnMgr::SetConcreteInputs(CSimpleVariableValueCollection& values)
{
    if (!HasLap())
        return;
    const NSConcrete::TBarLap lap = member->GetBarLap(lapIndex);
    const TLapBars bars = DescribeLap(lap);
    values.SetValue(VAR_FC, member->fc);
    values.SetValue(VAR_FY, member->fy);
    // The area of a single bar goes in under both area variables, so the group works on one lapped
    // bar and not on the steel of a wall strip.
    values.SetValue(VAR_AB, bars.Ab);
    values.SetValue(VAR_AS, bars.Ab);
    values.SetValue(VAR_DB, bars.db);
    values.SetValue(VAR_COVER, bars.cover);
    values.SetValue(VAR_S_CLEAR, bars.clearSpacing);
    values.SetValue(VAR_S, bars.spacing);
    values.SetValue(VAR_EPOXY_COATED, bars.epoxy ? 1.0 : 0.0);
    values.SetValue(VAR_L_LAP_PROVIDED, bars.length);
    values.SetValue(VAR_CAST_BELOW_DEPTH, 999.0);
    values.SetValue(VAR_S_SPLICE, member->GetLapDepthDifference(*lap.first, *lap.second));
    // Set to zero explicitly, so that no excess-steel reduction, moment or hook enters the lap
    // length.
    for (const int id : TIds{VAR_EXCESS_REDUCTION, VAR_PHI_MN, VAR_MU, VAR_HOOKED})
        values.SetValue(id, 0.0);
}

void CStemBarLapSpliceChecksEqnMgr::SetMasonryInputs(CSimpleVariableValueCollection& values)
{
    if (!HasLap())
        return;
    const NSConcrete::TBarLap lap = member->GetBarLap(lapIndex);
    const TLapBars bars = DescribeLap(lap);
    double offset = 0.0;
    // HasLap looked the piece up with FALSE and this lookup passes TRUE, so the result is tested
    // again; without a piece the strength goes in as 0.
    const NSConcrete::CConcMemberPiece* piece =
        member->GetPieceAt(member->GetLapMidpoint(*lap.first, *lap.second), TRUE, offset);
    values.SetValue(MVAR_IBC_LAP_RULE, 1.0);
    values.SetValue(MVAR_FPM, piece != nullptr ? piece->masonryStrength : 0.0);
    values.SetValue(MVAR_FY, member->fy);
    values.SetValue(MVAR_DB, bars.db);
    values.SetValue(MVAR_COVER, bars.cover);
    values.SetValue(MVAR_LLAP_PROVIDED, bars.length);
}

void CStemLapSpliceCheck::Calculate(const NSConcrete::CConcMember& member, int lapIndex, int concreteCodeId,
                                    int masonryCodeId)
{
    const NSConcrete::TBarLap lap = member.GetBarLap(lapIndex);
    const double middle = member.GetLapMidpoint(*lap.first, *lap.second);
    // The middle of the lap alone decides the material, and with it the code, even if the lap
    // reaches into a piece of the other material.
    isMasonry = member.GetPieceFlagAt(middle, TRUE) != FALSE;
    // The manager reads the lap during SetCodeAndCalculate, so both fields must be set before that
    // call.
    m_manager.member = &member;
    m_manager.lapIndex = lapIndex;
    m_manager.SetCodeAndCalculate(isMasonry ? masonryCodeId : concreteCodeId);
    // Known only after the calculation, which creates the groups. Results the group does not
    // publish leave the fields below at their earlier values, 0 for a new point.
    notCalculable = !m_manager.HasGroup();
    m_manager.ReadResult(VAR_L_LAP, MVAR_LLAP, requiredLength);
    m_manager.ReadResult(VAR_L_LAP_PROVIDED, MVAR_LLAP_PROVIDED, providedLength);
    if (m_manager.GetConcreteGroup() != nullptr) {
        // The masonry id of 0 is not looked up: in this branch a concrete group exists, and
        // ReadResult then uses the concrete id alone.
        m_manager.ReadResult(VAR_S_SPLICE_MAX, 0, maximumSpacing);
        m_manager.ReadResult(VAR_S_SPLICE, 0, transverseDistance);
    }
    const double length = LapOverlap(*lap.first, *lap.second);
    // The overlap is laid half to each side of the middle: 24 long around 60 runs from 48 to 72.
    lapStart = middle - length / 2.0;
    lapEnd = middle + length / 2.0;
    firstBarName = lap.first->GetBar().GetName();
    secondBarName = lap.second->GetBar().GetName();
    // The member is a temporary of the calculation.
    m_manager.member = nullptr;
}

CString CStemLapSpliceCheck::GetTitleText() const
{
    CString text;
    // The temporary strings made by FormatStemHeight live until the Format call ends, so the
    // pointers passed here stay valid.
    text.Format(" - %s lap with %s, from %s to %s (from stem base)", static_cast<const char*>(firstBarName),
                static_cast<const char*>(secondBarName), static_cast<const char*>(FormatStemHeight("%s", lapStart)),
                static_cast<const char*>(FormatStemHeight("%s", lapEnd)));
    return text;
}

void CStemLapSpliceChecks::Calculate(const CUserInputsCIP& inputs, const NSConcrete::CConcMember* member)
{
    RemoveAllPoints();
    const CRetWall& wall = inputs.m_Wall;
    if (member == nullptr) {
        // A reinforced stem without a member stores the largest demands against capacities of 0,
        // which makes the check fail. An unreinforced stem has nothing to lap, and no values are
        // stored for it here.
        if (wall.GetValue(CRetWall::VALUE_STEM_UNREINFORCED) == 0.0) {
            StoreValue(VALUE_REQUIRED_LENGTH, DBL_MAX);
            StoreValue(VALUE_PROVIDED_LENGTH, 0.0);
            StoreValue(VALUE_MAXIMUM_SPACING, 0.0);
            StoreValue(VALUE_TRANSVERSE_DISTANCE, DBL_MAX);
        }
        return;
    }
    const CCriteria& criteria = inputs.m_Criteria;
    for (int i = 0; i < member->GetBarLapCount(); ++i)
        m_points.Add().Calculate(*member, i, criteria.GetConcreteCodeIndex(), criteria.GetMasonryCode());
    double values[VALUE_COUNT] = {};
    // Each result goes to the slot of its EValue id, which lets the loop below store them by
    // index.
    GetGoverningValues(&values[VALUE_REQUIRED_LENGTH], &values[VALUE_PROVIDED_LENGTH], &values[VALUE_MAXIMUM_SPACING],
                       &values[VALUE_TRANSVERSE_DISTANCE]);
    for (int id = 0; id < VALUE_COUNT; ++id)
        StoreValue(id, values[id]);
    BuildDisplayGroups();
}

void CStemLapSpliceChecks::GetGoverningValues(double* requiredLength, double* providedLength,
                                              double* maximumSpacing, double* transverseDistance) const
{
    using P = CStemLapSpliceCheck;
    // Length and spacing are judged apart and may come from different laps. A lap needing 30 with
    // 24 provided has a ratio of 1.25 and governs over one needing 40 with 50, at 0.8. For the
    // spacing, the actual distance is the demand and the limit is the capacity. The second
    // function of each call tells whether a lap has a usable result.
    const TDemandCapacity length =
        GetGoverningPair([](const P& lap) { return TDemandCapacity{lap.requiredLength, lap.providedLength}; },
                         [](const P& lap) { return !lap.notCalculable; });
    // A masonry lap has no spacing to spoil.
    const TDemandCapacity spacing =
        GetGoverningPair([](const P& lap) { return TDemandCapacity{lap.transverseDistance, lap.maximumSpacing}; },
                         [](const P& lap) { return !lap.notCalculable || lap.isMasonry; });
    *requiredLength = length.demand;
    *providedLength = length.capacity;
    *maximumSpacing = spacing.capacity;
    *transverseDistance = spacing.demand;
}
