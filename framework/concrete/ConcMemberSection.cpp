// Cutting sections from the member.

#include "framework/concrete/ConcMember.h"

#include <algorithm>
#include <limits>

namespace NSConcrete {

namespace {

constexpr double kNoReach = -std::numeric_limits<double>::infinity();

void SetHook(CBarDevelopment& development, BYTE hookOption, double factorA, double factorB)
{
    development.SetKind(DEVELOPMENT_HOOKED);
    development.hookOptionOff = hookOption ? FALSE : TRUE;
    development.hookValueA = factorA * 0.5;
    development.hookValueB = factorB;
}

} // namespace

// At a joint, the longer-reach rule compares how far the bars placed in the upper piece reach
// below the joint with how far those of the lower piece reach above it.
BOOL CConcMember::ChoosesUpperPiece(double position, int jointRule) const
{
    if (jointRule != JOINT_LONGER_REACH)
        return jointRule == JOINT_UPPER_PIECE;
    double lowerOffset = 0.0;
    double upperOffset = 0.0;
    const CConcMemberPiece* lower = GetPieceAt(position, FALSE, lowerOffset);
    const CConcMemberPiece* upper = GetPieceAt(position, TRUE, upperOffset);
    if (lower == upper)
        return TRUE;
    double reachBelow = kNoReach;
    double reachAbove = kNoReach;
    for (const auto& barSet : m_barSets) {
        if (barSet->firstPiece == upper)
            reachBelow = std::max(reachBelow, position - barSet->startPosition);
        if (barSet->firstPiece == lower)
            reachAbove = std::max(reachAbove, barSet->endPosition - position);
    }
    return reachBelow > reachAbove;
}

std::unique_ptr<CConcSection> CConcMember::CreateSectionAt(double position, BOOL negativeBending, int jointRule,
                                                           const CConcMemberBarSet* startSubject,
                                                           const CConcMemberBarSet* endSubject) const
{
    const double length = GetLength();
    if (position < 0.0 || position > length)
        return nullptr;
    const BOOL preferUpper = ChoosesUpperPiece(position, jointRule);
    double offset = 0.0;
    const CConcMemberPiece* piece = GetPieceAt(position, preferUpper, offset);
    if (piece == nullptr)
        return nullptr;
    auto section = std::make_unique<CConcSection>();
    section->thickness = piece->GetThicknessAt(offset);
    section->fc = fc;
    section->fy = fy;
    section->option = option1;
    section->isMasonry = piece->isMasonry;
    section->masonryStrength = piece->masonryStrength;
    const bool looksUpward = position < length && (position <= 0.0 || preferUpper);
    for (const auto& barSet : m_barSets) {
        const bool present = (barSet->startPosition < position && position < barSet->endPosition)
            || (position == barSet->startPosition && looksUpward) || (position == barSet->endPosition && !looksUpward);
        if (present)
            section->AddBarSet(CreateSectionBarSet(*barSet, position, *piece, preferUpper, negativeBending, startSubject,
                                                   endSubject));
    }
    return section;
}

std::unique_ptr<CConcSectionBarSet> CConcMember::CreateSectionBarSet(const CConcMemberBarSet& barSet, double position,
                                                                     const CConcMemberPiece& piece, BOOL preferUpper,
                                                                     BOOL negativeBending,
                                                                     const CConcMemberBarSet* startSubject,
                                                                     const CConcMemberBarSet* endSubject) const
{
    auto cut = std::make_unique<CConcSectionBarSet>();
    cut->sequenceNumber = barSet.sequenceNumber;
    cut->name = barSet.name;
    cut->barSize = barSet.barSize;
    cut->spacing = barSet.spacing;
    cut->option = barSet.option;
    cut->barStress = barSet.barStress;
    const BOOL compressionSide = barSet.face == FACE_BACKFILL_SIDE || (barSet.face == FACE_CENTRED && negativeBending);
    cut->cover = GetBarOffsetAt(barSet, position, piece, compressionSide);
    cut->onCompressionFace = barSet.face == (negativeBending ? FACE_TOE_SIDE : FACE_BACKFILL_SIDE);
    cut->isTopBar = !IsNotTopBar(barSet, position, preferUpper);
    cut->startDevelopment.SetEndInMasonry(GetEndCondition(barSet, TRUE) == 2);
    cut->endDevelopment.SetEndInMasonry(GetEndCondition(barSet, FALSE) == 2);
    SetDevelopmentKinds(barSet, position, negativeBending, startSubject, endSubject, *cut);
    cut->SetLapFactor(GetLapRatioAt(barSet, position, negativeBending));
    return cut;
}

// Later rules override earlier ones: where the bars end or run on, then a hook, a lap of the
// bending's kind, and last an end declared developed.
void CConcMember::SetDevelopmentKinds(const CConcMemberBarSet& barSet, double position, BOOL negativeBending,
                                      const CConcMemberBarSet* startSubject, const CConcMemberBarSet* endSubject,
                                      CConcSectionBarSet& cut) const
{
    CBarDevelopment& start = cut.startDevelopment;
    CBarDevelopment& end = cut.endDevelopment;
    const double length = GetLength();
    if (position == 0.0) {
        const bool beyond = barSet.startPosition < 0.0;
        start.SetKind(beyond ? DEVELOPMENT_BEYOND_MEMBER : DEVELOPMENT_ENDS_HERE);
        start.SetLength(beyond ? -barSet.startPosition : 0.0);
        end.SetKind(DEVELOPMENT_STRAIGHT);
        end.SetLength(std::min(barSet.endPosition, length));
    } else if (position == length) {
        const bool beyond = barSet.endPosition > length;
        end.SetKind(beyond ? DEVELOPMENT_BEYOND_MEMBER : DEVELOPMENT_ENDS_HERE);
        end.SetLength(beyond ? barSet.endPosition - length : 0.0);
        start.SetKind(DEVELOPMENT_STRAIGHT);
        start.SetLength(barSet.startPosition >= 0.0 ? length - barSet.startPosition : length);
    } else {
        start.SetKind(&barSet == startSubject ? DEVELOPMENT_STRAIGHT_SUBJECT : DEVELOPMENT_STRAIGHT);
        start.SetLength(position - barSet.startPosition);
        end.SetKind(&barSet == endSubject ? DEVELOPMENT_STRAIGHT_SUBJECT : DEVELOPMENT_STRAIGHT);
        end.SetLength(barSet.endPosition - position);
    }
    if (barSet.startHooked)
        SetHook(start, barSet.startHookOption, barSet.startFactorA, barSet.startFactorB);
    if (barSet.endHooked)
        SetHook(end, barSet.endHookOption, barSet.endFactorA, barSet.endFactorB);
    const int bendingLapKind = negativeBending ? LAP_BACKFILL_FACE : LAP_TOE_FACE;
    for (BOOL atStart : {TRUE, FALSE}) {
        BOOL differentSize = FALSE;
        BOOL differentCover = FALSE;
        BOOL differentSpacing = FALSE;
        int lapKind = LAP_NONE;
        if (GetLapInfo(barSet, atStart, differentSize, differentCover, lapKind, differentSpacing) && lapKind == bendingLapKind)
            (atStart ? start : end).SetKind(DEVELOPMENT_LAPPED);
    }
    if (barSet.startDeveloped)
        start.SetKind(DEVELOPMENT_DEVELOPED);
    if (barSet.endDeveloped)
        end.SetKind(DEVELOPMENT_DEVELOPED);
}

// Where the bars lie across the section, from their own face: a piece's thickness and face
// line are taken at the position's offset into that piece (its start thickness when it has no
// length). Bars placed in another piece than the section's are corrected for the shift of
// the faces between the two pieces.
double CConcMember::GetBarOffsetAt(const CConcMemberBarSet& barSet, double position, const CConcMemberPiece& piece,
                                   BOOL compressionSide) const
{
    if ((barSet.face == FACE_TOE_SIDE && compressionSide) || (barSet.face == FACE_BACKFILL_SIDE && !compressionSide))
        return 0.0;
    const double bar = barSet.GetBar().GetDiameter();
    const auto thicknessOf = [&](const CConcMemberPiece& p) {
        return p.length == 0.0 ? p.startThickness : p.GetThicknessAt(position - GetPieceStart(&p));
    };
    const auto faceLineOf = [&](const CConcMemberPiece& p) { return p.GetFaceLineAt(position - GetPieceStart(&p)); };
    const CConcMemberPiece* placed = barSet.firstPiece;
    if (placed == nullptr || placed == &piece) {
        if (barSet.face != FACE_CENTRED)
            return barSet.cover;
        const double thickness = placed == nullptr ? GetThicknessAt(position, FALSE) : thicknessOf(piece);
        return (thickness - bar) / 2.0;
    }
    const double frontShift = faceLineOf(*placed) - faceLineOf(piece);
    const double backShift = faceLineOf(*placed) + thicknessOf(*placed) - (faceLineOf(piece) + thicknessOf(piece));
    switch (barSet.face) {
    case FACE_CENTRED: return (thicknessOf(*placed) - bar) / 2.0 - (compressionSide ? backShift : frontShift);
    case FACE_BACKFILL_SIDE: return barSet.cover - backShift;
    default: return barSet.cover - frontShift;
    }
}

} // namespace NSConcrete
