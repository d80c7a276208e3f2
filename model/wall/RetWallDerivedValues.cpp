// The wall's derived values: effective values, the cached computations and the values served
// by identifier.

#include "model/wall/RetWall.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

// Evaluated at compile time by GetCachedValue. Row i must carry the identifier kFirstComputedValue
// + i, because the cache finds a computation by subtraction and does not search for it.
template <std::size_t N>
constexpr bool RowsFollowTheirIdentifiers(const std::array<CRetWall::TComputation, N>& rows)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].id != CRetWall::kFirstComputedValue + static_cast<int>(i))
            return false;
    }
    return true;
}

// A spacing of zero gives no steel instead of a division by zero. A bar of 0.31 at a spacing of 12
// gives 0.0258 per unit of length.
double AreaPerLength(const CRebarSize& bar, double spacing)
{
    return spacing != 0.0 ? bar.GetArea() / spacing : 0.0;
}

} // namespace

// The row order is binding: a new identifier needs its row at the same place here as in the
// enumeration, or the static_assert in GetCachedValue stops the build. One function may stand in
// several rows, as CalcToeBarCover does; each row still has its own cache slot and is computed on
// its own.
constexpr std::array<CRetWall::TComputation, CRetWall::kComputedValueCount> CRetWall::kComputations = {{
    {VALUE_STEM_HEIGHT,                        &CRetWall::CalcStemHeight},
    {VALUE_TOTAL_HEIGHT,                       &CRetWall::CalcTotalHeight},
    {VALUE_FOOTING_WIDTH,                      &CRetWall::CalcFootingWidth},
    {VALUE_KEY_OFFSET,                         &CRetWall::CalcKeyLocation},
    {VALUE_STEM_BASE_THICKNESS,                &CRetWall::CalcStemBaseThickness},
    {VALUE_HEEL_FACE_ANGLE,                    &CRetWall::CalcHeelFaceAngle},
    {VALUE_TOE_FACE_ANGLE,                     &CRetWall::CalcToeFaceAngle},
    {VALUE_TOE_BAR_DEPTH,                      &CRetWall::CalcToeBarDepth},
    {VALUE_HEEL_BAR_DEPTH,                     &CRetWall::CalcHeelBarDepth},
    {VALUE_TOE_STEEL_AREA,                     &CRetWall::CalcToeSteelArea},
    {VALUE_HEEL_STEEL_AREA,                    &CRetWall::CalcHeelSteelArea},
    {VALUE_TOE_BAR_DIAMETER,                   &CRetWall::CalcToeBarDiameter},
    {VALUE_TOE_BAR_CLEAR_SPACING,              &CRetWall::CalcToeBarClearSpacing},
    {VALUE_TOE_ZERO,                           &CRetWall::CalcZero},
    {VALUE_TOE_AVAILABLE_DEVELOPMENT,          &CRetWall::CalcToeAvailableDevelopment},
    {VALUE_TOE_BARS_HOOKED_INTO_STEM,          &CRetWall::CalcToeBarsHookedIntoStem},
    {VALUE_TOE_AVAILABLE_DEVELOPMENT_AT_END,   &CRetWall::CalcToeAvailableDevelopment},
    {VALUE_TOE_BAR_AREA,                       &CRetWall::CalcToeBarArea},
    {VALUE_HEEL_BAR_DIAMETER,                  &CRetWall::CalcHeelBarDiameter},
    {VALUE_HEEL_BAR_CLEAR_SPACING,             &CRetWall::CalcHeelBarClearSpacing},
    {VALUE_HEEL_ZERO,                          &CRetWall::CalcZero},
    {VALUE_HEEL_AVAILABLE_DEVELOPMENT,         &CRetWall::CalcHeelAvailableDevelopment},
    {VALUE_HEEL_BARS_HOOKED_DOWN,              &CRetWall::CalcHeelBarsHookedDown},
    {VALUE_HEEL_AVAILABLE_DEVELOPMENT_AT_END,  &CRetWall::CalcHeelAvailableDevelopment},
    {VALUE_HEEL_BAR_AREA,                      &CRetWall::CalcHeelBarArea},
    {VALUE_TOE_BAR_COVER_2,                    &CRetWall::CalcToeBarCover},
    {VALUE_HEEL_BAR_TOP_DEPTH,                 &CRetWall::CalcHeelBarTopDepth},
    {VALUE_UNITY,                              &CRetWall::CalcUnity},
    {VALUE_TOE_BAR_COVER_3,                    &CRetWall::CalcToeBarCover},
    {VALUE_TOE_BAR_COVER_4,                    &CRetWall::CalcToeBarCover},
    {VALUE_STEM_HOOK_COVER,                    &CRetWall::CalcStemHookCover},
    {VALUE_TOE_UNREINFORCED,                   &CRetWall::CalcToeUnreinforced},
    {VALUE_HEEL_UNREINFORCED,                  &CRetWall::CalcHeelUnreinforced},
    {VALUE_STEM_UNREINFORCED,                  &CRetWall::CalcStemUnreinforced},
    {VALUE_FOOTING_SECTION_MODULUS,            &CRetWall::CalcFootingSectionModulus},
    {VALUE_STEM_HORZ_STEEL_AREA,               &CRetWall::CalcStemHorzSteelArea},
    {VALUE_STEM_HORZ_BAR_AREA,                 &CRetWall::CalcStemHorzBarArea},
    {VALUE_STEM_HORZ_STEEL_AREA_2,             &CRetWall::CalcStemHorzSteelArea},
    {VALUE_STEM_HORZ_GROSS_AREA,               &CRetWall::CalcStemHorzGrossArea},
    {VALUE_FOOTING_TRANSVERSE_BAR_AREA,        &CRetWall::CalcFootingTransverseBarArea},
    {VALUE_FOOTING_TRANSVERSE_STEEL_AREA,      &CRetWall::CalcFootingTransverseSteelArea},
    {VALUE_FOOTING_TRANSVERSE_GROSS_AREA,      &CRetWall::CalcFootingTransverseGrossArea},
}};

// Only marks the slots. Nothing is recomputed here; each value is worked out again when it is next
// read. Until its slot is marked, a value computed before a change of input goes on being
// returned.
void CRetWall::InvalidateCachedValues()
{
    m_CacheStale.fill(true);
}

// The results are dropped on purpose: the reading itself is what fills every stale slot.
void CRetWall::FillCachedValues() const
{
    for (const TComputation& computation : kComputations)
        GetCachedValue(computation.id);
}

double CRetWall::GetCachedValue(EValue valueId) const
{
    static_assert(RowsFollowTheirIdentifiers(kComputations), "the computations stand in the order of their values");
    // An identifier below the first computed one gives a negative difference, which becomes a huge
    // unsigned index, so the one assertion below covers both ends of the range.
    const auto i = static_cast<std::size_t>(valueId - kFirstComputedValue);
    assert(i < kComputations.size() && "a computed value");
    if (m_CacheStale[i]) {
        // The flag is cleared only after the computation returns. A computation that led back to
        // its own value would therefore find the slot still stale and recurse without end.
        m_CachedValues[i] = (this->*kComputations[i].compute)();
        m_CacheStale[i] = false;
    }
    return m_CachedValues[i];
}

double CRetWall::GetValue(int valueId) const
{
    // These values are worked out at every reading and take no cache slot. Flags and enumerated
    // choices leave as doubles, a flag as 1.0 or 0.0.
    switch (valueId) {
    case VALUE_TOE_BAR_SPACING: return GetEffectiveToeBarSpacing();
    case VALUE_KEY_DEPTH: return GetEffectiveKeyDepth();
    case VALUE_HEIGHT: return GetHeight();
    case VALUE_STEM_FY: return GetEffectiveStemFy();
    case VALUE_STEM_FC: return GetEffectiveStemFc();
    case VALUE_STEM_UNIT_WEIGHT: return GetEffectiveStemUnitWeight();
    case VALUE_STEM_TOP_THICKNESS: return GetEffectiveStemTopThickness();
    case VALUE_EXTRA_THICKNESS_AT_TOE: return GetEffectiveExtraThicknessAtToe();
    case VALUE_EXTRA_THICKNESS_AT_HEEL: return GetEffectiveExtraThicknessAtHeel();
    case VALUE_VERTICAL_BAR_EMBEDMENT: return GetEffectiveVerticalBarEmbedment();
    case VALUE_HAS_HORIZONTAL_BARS: return HasEffectiveHorizontalBars() ? 1.0 : 0.0;
    case VALUE_SECOND_LAYER_HORZ_BAR_SPACING: return GetEffectiveSecondLayerHorzBarSpacing();
    default: break;
    }
    // The range has to be tested before the cast, as GetCachedValue indexes its arrays with
    // whatever it is given. Identifiers outside both groups go to the base class.
    if (valueId >= kFirstComputedValue && valueId < kFirstComputedValue + kComputedValueCount)
        return GetCachedValue(static_cast<EValue>(valueId));
    return CRetWall_::GetValue(valueId);
}

double CRetWall::GetEffectiveToeBarSpacing() const
{
    // Toe bars hooked into the stem take the spacing of the bars at the stem base, and the toe's
    // own spacing is then ignored. GetEffectiveToeBar switches on the same condition; the two must
    // stay in step, or the toe steel area would pair one bar with the spacing of another.
    return m_ToeBarEmbedment == TOE_BARS_HOOK_INTO_STEM ? GetStemBaseSpacing() : m_ToeBarSpacing;
}

double CRetWall::GetEffectiveKeyDepth() const
{
    // The entered depth stays in m_KeyDepth while the key is switched off; readers of this value
    // see 0.
    return m_HasKey ? m_KeyDepth : 0.0;
}

double CRetWall::GetEffectiveStemFy() const
{
    // The same flag also decides f'c and the unit weight below, so the stem's material comes as a
    // whole either from its own entries or from the footing's.
    return m_StemMaterialDifferent ? m_StemFy : m_FootingFy;
}

double CRetWall::GetEffectiveStemFc() const
{
    return m_StemMaterialDifferent ? m_StemFc : m_FootingFc;
}

double CRetWall::GetEffectiveStemUnitWeight() const
{
    return m_StemMaterialDifferent ? m_StemUnitWeight : m_FootingUnitWeight;
}

double CRetWall::GetEffectiveStemTopThickness() const
{
    if (!IsMultiSection())
        return m_StemTopThickness;
    // Sections are numbered from the base up, so the last is the top one. If it is absent the
    // single stem's thickness stands in.
    const CStemPiece* top = GetStemPiece(GetStemSectionCount() - 1);
    return top != nullptr ? top->GetEffectiveThickness() : m_StemTopThickness;
}

double CRetWall::GetEffectiveExtraThicknessAtToe() const
{
    return m_Tapered ? m_ExtraThicknessAtToe : 0.0;
}

double CRetWall::GetEffectiveExtraThicknessAtHeel() const
{
    return m_Tapered ? m_ExtraThicknessAtHeel : 0.0;
}

double CRetWall::GetStemTaperAtToe() const
{
    // GetEffectiveExtraThicknessAtToe looks at the taper flag alone; this one also drops the taper
    // for a stem of sections, and so do the face angles that read it.
    return IsMultiSection() ? 0.0 : GetEffectiveExtraThicknessAtToe();
}

double CRetWall::GetStemTaperAtHeel() const
{
    return IsMultiSection() ? 0.0 : GetEffectiveExtraThicknessAtHeel();
}

int CRetWall::GetEffectiveVerticalBarEmbedment() const
{
    // In a stem of sections the bottom one decides how the bars enter the footing; the wall's own
    // entry serves a single stem, or a missing bottom section.
    const CStemPiece* bottom = IsMultiSection() ? GetStemPiece(0) : nullptr;
    return bottom != nullptr ? bottom->m_BaseEmbedmentType : m_VerticalBarEmbedment;
}

bool CRetWall::HasEffectiveHorizontalBars() const
{
    // Horizontal bars count only in a reinforced stem, whatever their own flag says, so an
    // unreinforced layout brings their steel area to 0.
    return m_HasHorizontalBars && CalcStemUnreinforced() == 0.0;
}

double CRetWall::GetEffectiveSecondLayerHorzBarSpacing() const
{
    return m_SameForBothLayers ? m_HorizontalBarSpacing : m_SecondLayerHorzBarSpacing;
}

const CRebarSize& CRetWall::GetSecondLayerHorzBar() const
{
    // Must follow the same flag as GetEffectiveSecondLayerHorzBarSpacing, so that size and spacing
    // describe one layer.
    return GetRebarSize(m_SameForBothLayers ? m_HorizontalBarSize : m_SecondLayerHorzBarSize);
}

const CRebarSize& CRetWall::GetEffectiveToeBar() const
{
    return m_ToeBarEmbedment == TOE_BARS_HOOK_INTO_STEM ? GetStemBaseBar() : GetRebarSize(m_ToeBarSize);
}

const CRebarSize& CRetWall::GetStemBaseBar() const
{
    if (IsMultiSection()) {
        const CStemPiece* bottom = GetStemPiece(0);
        return GetRebarSize(bottom != nullptr ? bottom->m_BarSize : 0);
    }
    // With a lap, the bars that leave the footing are the dowels, and the vertical bars only start
    // above it.
    return GetRebarSize(m_LapWithDowels ? m_DowelBarSize : m_VerticalBarSize);
}

double CRetWall::CalcStemHeight() const
{
    if (IsMultiSection()) {
        const int count = GetStemSectionCount();
        // An incomplete stem has height 0 rather than the sum of the sections present.
        if (m_StemSections.GetCount() < count)
            return 0.0;
        double height = 0.0;
        for (int i = 0; i < count; ++i)
            height += m_StemSections[i]->m_Height;
        return height;
    }
    // The entered height is turned into the height above the footing top. With 120 entered and a
    // footing 12 thick, measuring from the footing bottom gives 108; measured from a backfill 96
    // high, it gives 216.
    switch (m_HeightMeasuredFrom) {
    case HEIGHT_FROM_BACKFILL: return GetHeight() + m_MaxBackfillHeight;
    case HEIGHT_FROM_FOOTING_BOTTOM: return GetHeight() - m_FootingThickness;
    case HEIGHT_FROM_FOOTING_TOP: return GetHeight();
    default: return 0.0;
    }
}

double CRetWall::CalcTotalHeight() const
{
    return m_FootingThickness + GetStemHeight();
}

double CRetWall::CalcFootingWidth() const
{
    return m_ToeLength + GetStemBaseThickness() + m_HeelLength;
}

// The distance runs from the toe end of the footing to the key's toe-side edge. The heel end, toe
// end and specified positions return at once and skip the limits at the end, so a specified
// location is passed on exactly as entered.
double CRetWall::CalcKeyLocation() const
{
    const double width = GetFootingWidth();
    double location = 0.0;
    switch (m_KeyPosition) {
    case KEY_HEEL_END: return width - m_KeyWidth;
    case KEY_TOE_END: return 0.0;
    case KEY_SPECIFIED: return m_KeyLocation;
    case KEY_ENCASE_BARS:
        // Only bars that are not hooked can be encased; hooked ones fall through to a key centred
        // under the stem.
        if (!StemBarsAreHooked()) {
            double depth = 0.0;
            double keyWidth = 0.0;
            // Only the location is used here. The depth and width are required by the call and
            // then dropped.
            GetKeyForEncasedBars(location, depth, keyWidth);
            break;
        }
        [[fallthrough]];
    // A toe of 24, a base of 12 and a key 10 wide give 24 + (12 - 10) / 2 = 25.
    case KEY_UNDER_STEM: location = m_ToeLength + (GetStemBaseThickness() - m_KeyWidth) / 2.0; break;
    default: return 0.0;
    }
    // Keeps the key within the footing: width 60 and key 12 allow 0 to 48. The lower limit is
    // applied last, so a key wider than the footing starts at 0 and not at a negative position.
    return std::max(std::min(location, width - m_KeyWidth), 0.0);
}

double CRetWall::CalcStemBaseThickness() const
{
    if (IsMultiSection()) {
        const CStemPiece* bottom = GetStemPiece(0);
        return bottom != nullptr ? bottom->GetEffectiveThickness() : 0.0;
    }
    // The taper adds to the top thickness on both faces: 8 at the top with 0 and 4 extra gives 12
    // at the base.
    return GetEffectiveStemTopThickness() + GetEffectiveExtraThicknessAtToe() + GetEffectiveExtraThicknessAtHeel();
}

double CRetWall::CalcHeelFaceAngle() const
{
    const double extra = GetStemTaperAtHeel();
    // Measured from the horizontal, in radians. An upright face has no extra thickness and would
    // divide by zero, so it gets a right angle directly. A height of 120 over an extra 4 gives
    // atan(30) = 1.537, just under it.
    return extra == 0.0 ? std::numbers::pi / 2.0 : std::atan(GetStemHeight() / extra);
}

double CRetWall::CalcToeFaceAngle() const
{
    const double extra = GetStemTaperAtToe();
    return extra == 0.0 ? std::numbers::pi / 2.0 : std::atan(GetStemHeight() / extra);
}

double CRetWall::CalcToeBarDepth() const
{
    // Reaches the centre of the bar: a footing of 12 with cover 3 and a bar of 0.625 gives 12 - 3
    // - 0.3125 = 8.6875.
    return m_FootingThickness - m_ToeBarCover - GetEffectiveToeBar().GetDiameter() / 2.0;
}

double CRetWall::CalcHeelBarDepth() const
{
    return m_FootingThickness - m_HeelBarCover - GetRebarSize(m_HeelBarSize).GetDiameter() / 2.0;
}

double CRetWall::CalcToeSteelArea() const
{
    return AreaPerLength(GetEffectiveToeBar(), GetEffectiveToeBarSpacing());
}

double CRetWall::CalcHeelSteelArea() const
{
    return AreaPerLength(GetRebarSize(m_HeelBarSize), m_HeelBarSpacing);
}

double CRetWall::CalcToeBarDiameter() const
{
    return GetEffectiveToeBar().GetDiameter();
}

double CRetWall::CalcToeBarClearSpacing() const
{
    // A spacing smaller than the bar gives 0, not a negative gap.
    return std::max(0.0, GetEffectiveToeBarSpacing() - GetEffectiveToeBar().GetDiameter());
}

double CRetWall::CalcToeAvailableDevelopment() const
{
    // Measured from the stem's toe face, so no bar can develop beyond the heel end of the footing.
    // A width of 84 with a toe of 24 leaves 60; bars over the full width, less a cover of 3, reach
    // 57.
    const double limit = GetFootingWidth() - m_ToeLength;
    double length = 0.0;
    switch (m_ToeBarEmbedment) {
    case TOE_BARS_FOOTING_WIDTH: length = GetFootingWidth() - m_ToeLength - m_ToeBarCover; break;
    case TOE_BARS_SPECIFIED_LD: length = m_ToeBarLd; break;
    case TOE_BARS_HOOK_INTO_STEM: {
        const double base = GetStemBaseThickness();
        const double db = GetRebarSize(m_VerticalBarSize).GetDiameter();
        // For hooked bars the length runs from the stem's toe face to the far side of the curtain
        // they bend into. With a base of 12 and a centred bar of 0.75 that is 6 + 0.375 = 6.375.
        switch (m_ReinforcementLayout) {
        case LAYOUT_SINGLE_CURTAIN:
        case LAYOUT_TWO_CURTAINS: length = base - m_CoverBackfillSide; break;
        case LAYOUT_CENTERED_CURTAIN: length = base / 2.0 + db / 2.0; break;
        case LAYOUT_RESTRAINED_SINGLE_CURTAIN: length = m_CoverToeSide + db; break;
        default: length = 0.0; break;
        }
        break;
    }
    default: break;
    }
    return std::min(length, limit);
}

double CRetWall::CalcToeBarsHookedIntoStem() const
{
    return m_ToeBarEmbedment == TOE_BARS_HOOK_INTO_STEM ? 1.0 : 0.0;
}

double CRetWall::CalcToeBarArea() const
{
    return GetEffectiveToeBar().GetArea();
}

double CRetWall::CalcHeelBarDiameter() const
{
    return GetRebarSize(m_HeelBarSize).GetDiameter();
}

double CRetWall::CalcHeelBarClearSpacing() const
{
    return std::max(0.0, m_HeelBarSpacing - CalcHeelBarDiameter());
}

double CRetWall::CalcHeelAvailableDevelopment() const
{
    // The mirror of the toe: from the stem's heel face back to the toe end of the footing.
    const double limit = GetFootingWidth() - m_HeelLength;
    double length = 0.0;
    switch (m_HeelBarEmbedment) {
    case HEEL_BARS_FOOTING_WIDTH:
    // The hook adds no straight length, so both choices give the same value;
    // CalcHeelBarsHookedDown reports the hook separately.
    case HEEL_BARS_HOOK_DOWN: length = GetFootingWidth() - m_HeelLength - m_HeelBarCover; break;
    case HEEL_BARS_SPECIFIED_LD: length = m_HeelBarLd; break;
    default: break;
    }
    return std::min(length, limit);
}

double CRetWall::CalcHeelBarsHookedDown() const
{
    return m_HeelBarEmbedment == HEEL_BARS_HOOK_DOWN ? 1.0 : 0.0;
}

double CRetWall::CalcHeelBarArea() const
{
    return GetRebarSize(m_HeelBarSize).GetArea();
}

double CRetWall::CalcHeelBarTopDepth() const
{
    // Takes off the whole diameter where CalcHeelBarDepth takes half, so it reaches the far side
    // of the bar instead of its centre: 12 - 2 - 0.625 = 9.375 against 9.6875.
    return m_FootingThickness - m_HeelBarCover - CalcHeelBarDiameter();
}

double CRetWall::CalcStemHookCover() const
{
    const int embedment = GetEffectiveVerticalBarEmbedment();
    const bool hooked = embedment == STEM_BARS_HOOK_INTO_HEEL || embedment == STEM_BARS_HOOK_INTO_TOE;
    // Hooked stem bars take the toe bars' cover; any other embedment has no hook and gives 0.
    return hooked ? m_ToeBarCover : 0.0;
}

double CRetWall::CalcToeUnreinforced() const
{
    return m_HasToeReinforcement ? 0.0 : 1.0;
}

double CRetWall::CalcHeelUnreinforced() const
{
    return m_HasHeelReinforcement ? 0.0 : 1.0;
}

double CRetWall::CalcStemUnreinforced() const
{
    // The layout belongs to the single stem, so a stem of sections counts as reinforced whatever
    // value it holds. The result is exactly 1.0 or 0.0, which lets callers compare it with 0.0.
    return !IsMultiSection() && m_ReinforcementLayout == LAYOUT_UNREINFORCED ? 1.0 : 0.0;
}

double CRetWall::CalcFootingSectionModulus() const
{
    // Per unit length of wall, b t^2 / 6 with b = 1: a thickness of 12 gives 24.
    return m_FootingThickness * m_FootingThickness / 6.0;
}

double CRetWall::CalcStemHorzSteelArea() const
{
    if (!HasEffectiveHorizontalBars() || m_HorizontalBarSpacing == 0.0)
        return 0.0;
    return CalcStemHorzBarArea() / m_HorizontalBarSpacing;
}

// Per row of the first curtain: the second curtain of a single stem adds its own bars at its own
// spacing; the sections of a stem of sections hold one curtain each.
double CRetWall::CalcStemHorzBarArea() const
{
    if (!HasEffectiveHorizontalBars())
        return 0.0;
    const double first = GetRebarSize(m_HorizontalBarSize).GetArea();
    if (IsMultiSection() || m_ReinforcementLayout != LAYOUT_TWO_CURTAINS)
        return first;
    const double secondSpacing = GetEffectiveSecondLayerHorzBarSpacing();
    // With equal spacings each row holds one bar of each curtain, so the areas simply add.
    if (m_SameForBothLayers || secondSpacing == m_HorizontalBarSpacing)
        return first + GetSecondLayerHorzBar().GetArea();
    // Written as a negated test so that a NaN spacing is turned away along with zero and negative
    // ones.
    if (!(secondSpacing > 0.0))
        return first;
    // The second curtain is scaled to the first one's spacing, because CalcStemHorzSteelArea
    // divides the sum by that spacing. Bars of 0.20 at 12 and 0.20 at 18 give 0.20 + 0.20 * 12 /
    // 18 = 0.333; over 12 that is 0.0278, the same as 0.20 / 12 + 0.20 / 18.
    return first + GetSecondLayerHorzBar().GetArea() * m_HorizontalBarSpacing / secondSpacing;
}

double CRetWall::CalcStemHorzGrossArea() const
{
    // The concrete that goes with one row of bars: one spacing high and as thick as the stem's
    // top.
    return GetEffectiveStemTopThickness() * m_HorizontalBarSpacing;
}

double CRetWall::CalcFootingTransverseBarArea() const
{
    if (!m_HasTransverseBars)
        return 0.0;
    // Each reinforced mat, heel or toe, carries its own transverse bars. With both the bar area
    // doubles, and with neither it is 0 even when transverse bars are switched on.
    const int mats = (m_HasHeelReinforcement ? 1 : 0) + (m_HasToeReinforcement ? 1 : 0);
    return GetRebarSize(m_TransverseBarSize).GetArea() * mats;
}

double CRetWall::CalcFootingTransverseSteelArea() const
{
    return m_TransverseBarSpacing != 0.0 ? CalcFootingTransverseBarArea() / m_TransverseBarSpacing : 0.0;
}

double CRetWall::CalcFootingTransverseGrossArea() const
{
    // Covers one spacing over the full footing thickness, the same strip that
    // CalcFootingTransverseBarArea counts its bars in.
    return m_TransverseBarSpacing * m_FootingThickness;
}
