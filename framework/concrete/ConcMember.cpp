#include "framework/concrete/ConcMember.h"

#include "framework/geometry/Range1D.h"

#include <algorithm>
#include <cmath>

namespace NSConcrete {

IMPLEMENT_SERIAL(CConcMember, CObject, 0)

namespace {

constexpr double kTopBarConcrete = 12.0; // in of concrete below a top bar
constexpr double kSpacingProbe = 1.0;    // in inside the bar set from its end
constexpr double kSameEndTolerance = 0.1;

BOOL IsOnFace(const CConcMemberBarSet& a, const CConcMemberBarSet& b, int face)
{
    return a.face == face || b.face == face;
}

} // namespace

const CModelDescription& CConcMember::GetDescription() const
{
    using C = CConcMember;
    constexpr auto isOne = ETArchiveForm::BoolIsOne16;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Double<&C::fc>("Concrete f'c").NoItem().NoRegistry()
        .Double<&C::fy>("Rebar Fy").NoItem().NoRegistry()
        .Bool<&C::option1>("Option 1").Archive(isOne).NoItem().NoRegistry()
        .Bool<&C::option2>("Option 2").Archive(isOne).NoItem().NoRegistry()
        .Bool<&C::option3>("Option 3").Archive(isOne).NoItem().NoRegistry()
        .Build();
    return description;
}

CConcMemberPiece* CConcMember::AddPiece(std::unique_ptr<CConcMemberPiece> piece)
{
    m_pieces.push_back(std::move(piece));
    return m_pieces.back().get();
}

CConcMemberBarSet* CConcMember::AddBarSet(std::unique_ptr<CConcMemberBarSet> barSet)
{
    m_barSets.push_back(std::move(barSet));
    return m_barSets.back().get();
}

void CConcMember::AddBarLap(CConcMemberBarSet* a, CConcMemberBarSet* b)
{
    if (a != nullptr && b != nullptr && a != b)
        m_barLaps.emplace_back(a, b);
}

CConcMemberPiece* CConcMember::GetPiece(int index) const
{
    return index >= 0 && index < GetPieceCount() ? m_pieces[static_cast<std::size_t>(index)].get() : nullptr;
}

CConcMemberBarSet* CConcMember::GetBarSet(int index) const
{
    return index >= 0 && index < GetBarSetCount() ? m_barSets[static_cast<std::size_t>(index)].get() : nullptr;
}

TBarLap CConcMember::GetBarLap(int index) const
{
    return index >= 0 && index < GetBarLapCount() ? m_barLaps[static_cast<std::size_t>(index)] : TBarLap{};
}

double CConcMember::GetLength() const
{
    double length = 0.0;
    for (const auto& piece : m_pieces)
        length += piece->length;
    return length;
}

CConcMemberPiece* CConcMember::GetPieceAt(double position, BOOL preferUpper, double& offset) const
{
    if (position < 0.0 || position > GetLength())
        return nullptr;
    double start = 0.0;
    for (std::size_t i = 0; i < m_pieces.size(); ++i) {
        const double end = start + m_pieces[i]->length;
        const bool last = i + 1 == m_pieces.size();
        if (end > position || (end == position && (!preferUpper || last))) {
            offset = position - start;
            return m_pieces[i].get();
        }
        start = end;
    }
    return nullptr;
}

double CConcMember::GetPieceStart(const CConcMemberPiece* piece) const
{
    double start = 0.0;
    for (const auto& held : m_pieces) {
        if (held.get() == piece)
            return start;
        start += held->length;
    }
    return 0.0;
}

double CConcMember::GetThicknessAt(double position, BOOL preferUpper) const
{
    double offset = 0.0;
    const CConcMemberPiece* piece = GetPieceAt(position, preferUpper, offset);
    return piece != nullptr ? piece->GetThicknessAt(offset) : 0.0;
}

BOOL CConcMember::GetPieceFlagAt(double position, BOOL preferUpper) const
{
    double offset = 0.0;
    const CConcMemberPiece* piece = GetPieceAt(position, preferUpper, offset);
    return piece != nullptr && piece->isMasonry;
}

int CConcMember::GetEndCondition(const CConcMemberBarSet& barSet, BOOL atStart) const
{
    const double position = atStart ? barSet.startPosition : barSet.endPosition;
    if (position < 0.0 || position > GetLength())
        return atStart ? barSet.startCondition : barSet.endCondition;
    return 1 + (GetPieceFlagAt(position, TRUE) ? 1 : 0);
}

double CConcMember::GetBarDepthAt(const CConcMemberBarSet& barSet, double position, BOOL preferUpper) const
{
    if (!barSet.Contains(position) || option2)
        return -1.0;
    if (barSet.face == FACE_BACKFILL_SIDE)
        return barSet.cover;
    return GetThicknessAt(position, preferUpper) - barSet.cover - barSet.GetBar().GetDiameter();
}

BOOL CConcMember::IsNotTopBar(const CConcMemberBarSet& barSet, double position, BOOL preferUpper) const
{
    if (!barSet.Contains(position))
        return FALSE;
    if (option2 || barSet.face == FACE_BACKFILL_SIDE)
        return TRUE;
    return GetThicknessAt(position, preferUpper) - barSet.cover - barSet.GetBar().GetDiameter() <= kTopBarConcrete;
}

TBarSetList CConcMember::GetLappedBarSets(const CConcMemberBarSet& barSet) const
{
    TBarSetList partners;
    for (const TBarLap& lap : m_barLaps) {
        if (lap.first == &barSet)
            partners.push_back(lap.second);
        else if (lap.second == &barSet)
            partners.push_back(lap.first);
    }
    return partners;
}

BOOL CConcMember::IsLappedWith(const CConcMemberBarSet& a, const CConcMemberBarSet& b) const
{
    const TBarSetList partners = GetLappedBarSets(a);
    return std::find(partners.begin(), partners.end(), &b) != partners.end();
}

TBarSetList CConcMember::GetBarSetsInRange(double from, double to) const
{
    TBarSetList found;
    const CRange1D range(from, to);
    for (const auto& barSet : m_barSets) {
        if (CRange1D(barSet->startPosition, barSet->endPosition).Overlaps(range, TRUE))
            found.push_back(barSet.get());
    }
    return found;
}

double CConcMember::GetLapMidpoint(const CConcMemberBarSet& a, const CConcMemberBarSet& b) const
{
    if (!IsLappedWith(a, b))
        return 0.0;
    double overlap = 0.0;
    BOOL atStart = FALSE;
    a.GetOverlap(b, overlap, atStart);
    return atStart ? a.startPosition + overlap / 2.0 : a.endPosition - overlap / 2.0;
}

double CConcMember::GetLapDepthDifference(const CConcMemberBarSet& a, const CConcMemberBarSet& b) const
{
    if (!IsLappedWith(a, b))
        return 0.0;
    const double middle = GetLapMidpoint(a, b);
    double offset = 0.0;
    const CConcMemberPiece* piece = GetPieceAt(middle, FALSE, offset);
    if (piece == nullptr)
        return 0.0;
    // Both offsets from the face the lapped bars share: the backfill face when either set lies
    // on it, else the toe face.
    const BOOL fromBackfillFace = a.face == FACE_BACKFILL_SIDE || b.face == FACE_BACKFILL_SIDE;
    return std::fabs(GetBarOffsetAt(a, middle, *piece, fromBackfillFace)
                     - GetBarOffsetAt(b, middle, *piece, fromBackfillFace));
}

BOOL CConcMember::GetLapInfo(const CConcMemberBarSet& barSet, BOOL atStart, BOOL& differentSize, BOOL& differentCover,
                             int& lapKind, BOOL& differentSpacing) const
{
    lapKind = LAP_NONE;
    bool found = false;
    differentSize = differentCover = differentSpacing = FALSE;
    for (const CConcMemberBarSet* other : GetLappedBarSets(barSet)) {
        // Bars on the two opposite faces do not lap each other.
        const bool oppositeFaces = (barSet.face == FACE_BACKFILL_SIDE) != (other->face == FACE_BACKFILL_SIDE)
            && (barSet.face != FACE_TOE_SIDE) != (other->face != FACE_TOE_SIDE);
        double overlap = 0.0;
        BOOL overlapAtStart = FALSE;
        if (oppositeFaces || !barSet.GetOverlap(*other, overlap, overlapAtStart) || overlapAtStart != atStart)
            continue;
        const int kind = IsOnFace(barSet, *other, FACE_BACKFILL_SIDE) ? LAP_BACKFILL_FACE
            : IsOnFace(barSet, *other, FACE_TOE_SIDE)                  ? LAP_TOE_FACE
                                                                         : LAP_CENTRED;
        lapKind = !found || kind == lapKind ? kind : LAP_MIXED;
        found = true;
        differentSize |= barSet.GetBar().GetId() != other->GetBar().GetId();
        differentCover |= barSet.cover != other->cover;
        differentSpacing |= barSet.spacing != other->spacing;
    }
    return found;
}

double CConcMember::GetSpacingAtBarEnd(const CConcMemberBarSet& barSet, BOOL atStart, BOOL sameEndsOnly) const
{
    const double end = atStart ? barSet.startPosition : barSet.endPosition;
    const double probe = atStart ? end + kSpacingProbe : end - kSpacingProbe;
    double spacing = barSet.spacing;
    bool first = true;
    for (const CConcMemberBarSet* other : GetBarSetsInRange(end, probe)) {
        if (other == &barSet || other->face != barSet.face)
            continue;
        const double otherEnd = atStart ? other->startPosition : other->endPosition;
        if (sameEndsOnly && std::fabs(otherEnd - end) > kSameEndTolerance)
            continue;
        spacing = first && other->spacing == barSet.spacing ? barSet.spacing / 2.0 : std::min(other->spacing, spacing / 2.0);
        first = false;
    }
    return spacing;
}

void CConcMember::GetFullyDevelopedRange(const CConcMemberBarSet& barSet, double requiredStart, double requiredEnd,
                                         std::array<double, 4>& range) const
{
    if (requiredStart <= 0.0 || requiredEnd <= 0.0)
        return;
    const double length = GetLength();
    const double start = std::max(barSet.startPosition, 0.0);
    const double beyondStart = barSet.startPosition < 0.0 ? -barSet.startPosition : 0.0;
    const double top = std::min(barSet.endPosition, length);
    const double beyondEnd = barSet.endPosition > length ? barSet.endPosition - length : 0.0;
    const double startShare = barSet.startDeveloped || barSet.startHooked ? 1.0 : beyondStart / requiredStart;
    const double endShare = barSet.endDeveloped || barSet.endHooked ? 1.0 : beyondEnd / requiredEnd;
    const double from = startShare < 1.0 ? start + (1.0 - startShare) * requiredStart : start;
    const double to = endShare < 1.0 ? top - (1.0 - endShare) * requiredEnd : top;
    range = {start, from, to, top};
    if (to > from)
        return;
    const double middle = to + (from - to) / 2.0;
    if (start < middle && middle < top)
        range = {start, middle, middle, top};
    else
        range = {start, start, top, top};
}

double CConcMember::GetLapRatioAt(const CConcMemberBarSet& barSet, double position, BOOL forCompression) const
{
    if (!barSet.Contains(position))
        return 0.0;
    double ratio = -1.0;
    for (const CConcMemberBarSet* other : GetLappedBarSets(barSet)) {
        if (!other->Contains(position))
            continue;
        if (IsOnFace(barSet, *other, FACE_CENTRED)
            && IsOnFace(barSet, *other, forCompression ? FACE_TOE_SIDE : FACE_BACKFILL_SIDE))
            continue;
        double overlap = 0.0;
        BOOL atStart = FALSE;
        double share = 0.0;
        if (barSet.Encloses(*other) || other->Encloses(barSet))
            share = 0.0;
        else if (!barSet.GetOverlap(*other, overlap, atStart))
            share = 1.0;
        else if (overlap > 0.0)
            share = std::min(1.0, (atStart ? position - barSet.startPosition : barSet.endPosition - position) / overlap);
        ratio = std::max(ratio, share);
    }
    return ratio < 0.0 ? 1.0 : ratio;
}

} // namespace NSConcrete
