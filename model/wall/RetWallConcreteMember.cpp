// The stem as a reinforced member: pieces from the stem base up, its bar sets and their laps.

#include "framework/concrete/ConcMember.h"
#include "model/wall/RetWall.h"
#include "model/wall/StemPiece.h"

#include <algorithm>

using namespace NSConcrete;

namespace {

// Sections above one another keep their bars' lower ends apart by this much.
constexpr double kStaggeredStart = 0.001;

// A bar set of the stem: numbered in creation order, placed in the piece, at the stem's Fy.
std::unique_ptr<CConcMemberBarSet> NewBarSet(const CConcMember& member, const CString& name, CConcMemberPiece* piece)
{
    auto barSet = std::make_unique<CConcMemberBarSet>();
    // The number is the count of sets the member already holds, so each set must be added before
    // the next one is created, or two would share a number.
    barSet->sequenceNumber = member.GetBarSetCount();
    barSet->name = name;
    barSet->firstPiece = barSet->lastPiece = piece;
    // Needs the member's fy filled in beforehand; masonry sections replace this stress with their
    // own.
    barSet->barStress = member.fy;
    barSet->option = FALSE;
    return barSet;
}

// "Inner Face" (toward the backfill), "Centered", "Outer Face" (toward the toe).
int FaceOfBarPosition(int barPosition)
{
    switch (barPosition) {
    case BARS_INNER_FACE: return FACE_BACKFILL_SIDE;
    case BARS_CENTERED: return FACE_CENTRED;
    // Any value other than the two above lands on the toe side.
    default: return FACE_TOE_SIDE;
    }
}

// A centred set is opposite to neither face, so it can still be lapped with bars at either one.
bool OnOppositeFaces(const CConcMemberBarSet& a, const CConcMemberBarSet& b)
{
    return (a.face == FACE_BACKFILL_SIDE && b.face == FACE_TOE_SIDE) || (a.face == FACE_TOE_SIDE && b.face == FACE_BACKFILL_SIDE);
}

} // namespace

// May return null: a stem of sections gives no member when fewer sections are stored than its
// count calls for.
std::unique_ptr<CConcMember> CRetWall::CreateStemConcreteMember() const
{
    return IsMultiSection() ? CreateMultiSectionStemMember() : CreateSingleStemMember();
}

// Positions along the member are measured up from the stem base, so starts inside the footing are
// negative. An unreinforced stem still gets its concrete piece, but no bar sets.
std::unique_ptr<CConcMember> CRetWall::CreateSingleStemMember() const
{
    auto member = std::make_unique<CConcMember>();
    member->fc = GetEffectiveStemFc();
    member->fy = GetEffectiveStemFy();
    member->option2 = TRUE;
    auto stem = std::make_unique<CConcMemberPiece>();
    stem->length = GetStemHeight();
    stem->startThickness = GetStemBaseThickness();
    stem->endThickness = GetEffectiveStemTopThickness();
    CConcMemberPiece* piece = member->AddPiece(std::move(stem));
    if (m_ReinforcementLayout == LAYOUT_UNREINFORCED)
        return member;

    // Cut-off bars and dowels stand in the main bars' curtain, at its cover.
    const double cover = m_ReinforcementLayout == LAYOUT_RESTRAINED_SINGLE_CURTAIN ? m_CoverToeSide : m_CoverBackfillSide;
    const int face = m_ReinforcementLayout == LAYOUT_CENTERED_CURTAIN ? FACE_CENTRED
        : m_ReinforcementLayout == LAYOUT_RESTRAINED_SINGLE_CURTAIN   ? FACE_TOE_SIDE
                                                                      : FACE_BACKFILL_SIDE;
    // Hooks into the heel and into the toe are treated alike here; only straight bars count as
    // unhooked.
    const BYTE hooked = GetEffectiveVerticalBarEmbedment() != STEM_BARS_STRAIGHT;
    const double hookCover = GetValue(VALUE_STEM_HOOK_COVER);
    // Hooked bars reach down to the cover at the footing bottom, whatever their development
    // length: a footing 18 thick with a cover of 3 puts their start at -15.
    const double hookDepth = m_FootingThickness - m_ToeBarCover;
    // Straight bars count only as deep as concrete holds them.
    const double inConcrete = GetStemBarEmbedmentInConcrete();
    // With 15 of concrete available, an embedment of 20 starts at -15 and one of 10 at -10.
    const auto straightStart = [inConcrete](double embedment) { return -std::min(embedment, inConcrete); };
    const double footingStart = hooked ? -hookDepth : straightStart(m_VerticalBarLd);
    // Full and cut-off bars alternate, so each set has twice the spacing: bars at 8 become two
    // sets at 16. Dowels share this value, one for each full bar.
    const double spacing = m_VerticalBarSpacing * (m_CutOffAlternateBars ? 2.0 : 1.0);
    // Adds the set to the member, which takes ownership, and hands back a plain pointer to it for
    // use in a lap.
    const auto curtainBars = [&](const char* name, int barSize, double start, double end, BYTE endDeveloped) {
        auto barSet = NewBarSet(*member, name, piece);
        barSet->cover = cover;
        barSet->barSize = barSize;
        barSet->spacing = spacing;
        barSet->startPosition = start;
        barSet->endPosition = end;
        barSet->endDeveloped = endDeveloped;
        barSet->face = face;
        barSet->startHooked = hooked;
        barSet->startFactorA = barSet->startFactorB = 0.0;
        barSet->startHookCover = hookCover;
        return member->AddBarSet(std::move(barSet));
    };

    // With dowels the main bars stop at the stem base, and the dowels carry on into the footing in
    // their place.
    CConcMemberBarSet* mainBars = curtainBars("Main vertical stem bars", m_VerticalBarSize,
                                              m_LapWithDowels ? 0.0 : footingStart, GetStemHeight(), m_BarsDevelopedAtTop);
    if (m_CutOffAlternateBars)
        curtainBars("Cutoff vertical stem bars", m_VerticalBarSize, footingStart, m_CutoffLength, FALSE);
    // The dowels rise from the footing to the lap length above the base. The main bars must have
    // been added already, since the lap ties the two sets together.
    if (m_LapWithDowels)
        member->AddBarLap(mainBars, curtainBars("Dowels for vertical stem bars", m_DowelBarSize, footingStart, m_LapLength, FALSE));
    // The second curtain keeps its own spacing undoubled, as neither cut-off bars nor dowels apply
    // to it.
    if (m_ReinforcementLayout == LAYOUT_TWO_CURTAINS) {
        auto secondCurtain = NewBarSet(*member, "2nd curtain vertical bars", piece);
        secondCurtain->cover = m_CoverToeSide;
        secondCurtain->barSize = m_SecondLayerBarSize;
        secondCurtain->spacing = m_SecondLayerBarSpacing;
        secondCurtain->endPosition = GetStemHeight();
        secondCurtain->endDeveloped = m_BarsDevelopedAtTop;
        secondCurtain->face = FACE_TOE_SIDE;
        secondCurtain->startHooked = m_SecondLayerBarEmbedment != STEM_BARS_STRAIGHT;
        secondCurtain->startFactorA = secondCurtain->startFactorB = 0.0;
        secondCurtain->startHookCover = hookCover;
        // Reads startHooked, so that has to be set first.
        secondCurtain->startPosition = secondCurtain->startHooked ? -hookDepth : straightStart(m_SecondLayerBarLd);
        member->AddBarSet(std::move(secondCurtain));
    }
    return member;
}

std::unique_ptr<CConcMember> CRetWall::CreateMultiSectionStemMember() const
{
    const int count = GetStemSectionCount();
    if (m_StemSections.GetCount() < count)
        return nullptr;
    auto member = std::make_unique<CConcMember>();
    member->fc = GetEffectiveStemFc();
    member->fy = GetEffectiveStemFy();
    member->option2 = TRUE;
    // Straight bars count only as deep as concrete holds them.
    const double lowestStart = -GetStemBarEmbedmentInConcrete();
    // Height of the current section's bottom above the stem base, the sum of the sections placed
    // so far.
    double base = 0.0;
    const CStemPiece* previousSection = nullptr;
    CConcMemberBarSet* previousBars = nullptr;
    for (int k = 0; k < count; ++k) {
        const CStemPiece* section = GetStemPiece(k);
        // A skipped section adds no height, and the next one laps with the last section placed.
        if (section == nullptr)
            continue;
        const double thickness = section->GetEffectiveThickness();
        auto piece = std::make_unique<CConcMemberPiece>();
        piece->length = section->m_Height;
        piece->startThickness = piece->endThickness = thickness;
        piece->isMasonry = section->m_Type == STEM_MASONRY;
        piece->blockSizeIndex = section->m_BlockThickness;
        piece->masonryStrength = section->m_MasonryFm;
        CConcMemberPiece* placed = member->AddPiece(std::move(piece));

        CString name;
        name.Format("Vertical bars stem section %d", k + 1);
        auto bars = NewBarSet(*member, name, placed);
        bars->barSize = section->m_BarSize;
        bars->spacing = section->m_BarSpacing;
        if (section->m_Type == STEM_MASONRY)
            bars->barStress = section->m_BarFs;
        bars->face = FaceOfBarPosition(section->m_BarPosition);
        // Puts the bar's centre at mid-thickness: a section 8 thick with a bar of 0.75 gets a
        // cover of 3.625.
        bars->cover = section->m_BarPosition == BARS_CENTERED ? thickness / 2.0 - bars->GetBar().GetDiameter() / 2.0
                                                              : section->GetEffectiveBarCover();
        // Bars reach below their section by the embedment, but no deeper than the footing concrete
        // holds: a base of 48 less 24 starts at 24, while a base of 0 less 30 stops at -15 if 15
        // is available.
        bars->startPosition = std::max(base - section->m_EmbedmentBelow, lowestStart);
        // Keeps starts strictly rising from section to section. If two sections are both held at
        // -15, the upper one starts at -14.999.
        if (previousBars != nullptr && bars->startPosition <= previousBars->startPosition)
            bars->startPosition = previousBars->startPosition + kStaggeredStart;
        bars->endPosition = base + section->m_Height + section->m_EmbedmentAbove;
        // Only the lowest section can hook into the footing; the hook depth then overrides the
        // start worked out above.
        if (k == 0 && section->m_BaseEmbedmentType != STEM_BARS_STRAIGHT) {
            bars->startHooked = TRUE;
            bars->startFactorA = bars->startFactorB = 0.0;
            bars->startHookCover = 0.0;
            bars->startCondition = 1;
            bars->startPosition = -(m_FootingThickness - m_ToeBarCover);
        }
        // Only the topmost section takes the wall's setting for bars developed at the top.
        if (k == count - 1)
            bars->endDeveloped = m_BarsDevelopedAtTop;
        CConcMemberBarSet* added = member->AddBarSet(std::move(bars));
        // A lap needs length from either side: these bars reaching down or the previous ones
        // reaching up. With both at zero the sets merely meet at the joint.
        const bool lapHasLength = section->m_EmbedmentBelow > 0.0
            || (previousSection != nullptr && previousSection->m_EmbedmentAbove > 0.0);
        if (previousBars != nullptr && !OnOppositeFaces(*previousBars, *added) && lapHasLength)
            member->AddBarLap(previousBars, added);
        // Advanced only now, because the start and end positions above are measured from this
        // section's bottom.
        base += section->m_Height;
        previousSection = section;
        previousBars = added;
    }
    return member;
}
