// The wall's derived values: effective values, the cached computations and the values served
// by identifier.

#include "model/wall/RetWall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double AreaPerLength(const CRebarSize& bar, double spacing)
{
    return spacing != 0.0 ? bar.GetArea() / spacing : 0.0;
}

} // namespace

const std::array<CRetWall::Computation, CRetWall::kComputedValueCount> CRetWall::kComputations = {
    &CRetWall::CalcStemHeight,                  // 67
    &CRetWall::CalcTotalHeight,                 // 68
    &CRetWall::CalcFootingWidth,                // 69
    &CRetWall::CalcKeyLocation,                 // 70
    &CRetWall::CalcStemBaseThickness,           // 71
    &CRetWall::CalcHeelFaceAngle,               // 72
    &CRetWall::CalcToeFaceAngle,                // 73
    &CRetWall::CalcToeBarDepth,                 // 74
    &CRetWall::CalcHeelBarDepth,                // 75
    &CRetWall::CalcToeSteelArea,                // 76
    &CRetWall::CalcHeelSteelArea,               // 77
    &CRetWall::CalcToeBarDiameter,              // 78
    &CRetWall::CalcToeBarClearSpacing,          // 79
    &CRetWall::CalcZero,                        // 80
    &CRetWall::CalcToeAvailableDevelopment,     // 81
    &CRetWall::CalcToeBarsHookedIntoStem,       // 82
    &CRetWall::CalcToeAvailableDevelopment,     // 83
    &CRetWall::CalcToeBarArea,                  // 84
    &CRetWall::CalcHeelBarDiameter,             // 85
    &CRetWall::CalcHeelBarClearSpacing,         // 86
    &CRetWall::CalcZero,                        // 87
    &CRetWall::CalcHeelAvailableDevelopment,    // 88
    &CRetWall::CalcHeelBarsHookedDown,          // 89
    &CRetWall::CalcHeelAvailableDevelopment,    // 90
    &CRetWall::CalcHeelBarArea,                 // 91
    &CRetWall::CalcToeBarCover,                 // 92
    &CRetWall::CalcHeelBarTopDepth,             // 93
    &CRetWall::CalcUnity,                       // 94
    &CRetWall::CalcToeBarCover,                 // 95
    &CRetWall::CalcToeBarCover,                 // 96
    &CRetWall::CalcStemHookCover,               // 97
    &CRetWall::CalcToeUnreinforced,             // 98
    &CRetWall::CalcHeelUnreinforced,            // 99
    &CRetWall::CalcStemUnreinforced,            // 100
    &CRetWall::CalcFootingSectionModulus,       // 101
    &CRetWall::CalcStemHorzSteelArea,           // 102
    &CRetWall::CalcStemHorzBarArea,             // 103
    &CRetWall::CalcStemHorzSteelArea,           // 104
    &CRetWall::CalcStemHorzGrossArea,           // 105
    &CRetWall::CalcFootingTransverseBarArea,    // 106
    &CRetWall::CalcFootingTransverseSteelArea,  // 107
    &CRetWall::CalcFootingTransverseGrossArea,  // 108
};

void CRetWall::InvalidateCachedValues()
{
    m_CacheStale.fill(true);
}

double CRetWall::GetCachedValue(int valueId) const
{
    const auto i = static_cast<std::size_t>(valueId - kFirstComputedValue);
    if (m_CacheStale[i]) {
        m_CachedValues[i] = (this->*kComputations[i])();
        m_CacheStale[i] = false;
    }
    return m_CachedValues[i];
}

double CRetWall::GetValue(int valueId) const
{
    switch (valueId) {
    case 18: return GetEffectiveToeBarSpacing();
    case 25: return GetEffectiveKeyDepth();
    case 30: return GetHeight();
    case 37: return GetEffectiveStemFy();
    case 38: return GetEffectiveStemFc();
    case 39: return GetEffectiveStemUnitWeight();
    case 40: return GetEffectiveStemTopThickness();
    case 42: return GetEffectiveExtraThicknessAtToe();
    case 43: return GetEffectiveExtraThicknessAtHeel();
    case 47: return GetEffectiveVerticalBarEmbedment();
    case 60: return HasEffectiveHorizontalBars() ? 1.0 : 0.0;
    case 65: return GetEffectiveSecondLayerHorzBarSpacing();
    default: break;
    }
    if (valueId >= kFirstComputedValue && valueId < kFirstComputedValue + kComputedValueCount)
        return GetCachedValue(valueId);
    return CRetWall_::GetValue(valueId);
}

double CRetWall::GetEffectiveToeBarSpacing() const
{
    return m_ToeBarEmbedment == TOE_BARS_HOOK_INTO_STEM ? GetStemBaseSpacing() : m_ToeBarSpacing;
}

double CRetWall::GetEffectiveKeyDepth() const
{
    return m_HasKey ? m_KeyDepth : 0.0;
}

double CRetWall::GetEffectiveStemFy() const
{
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

int CRetWall::GetEffectiveVerticalBarEmbedment() const
{
    const CStemPiece* bottom = IsMultiSection() ? GetStemPiece(0) : nullptr;
    return bottom != nullptr ? bottom->m_BaseEmbedmentType : m_VerticalBarEmbedment;
}

bool CRetWall::HasEffectiveHorizontalBars() const
{
    return m_HasHorizontalBars && CalcStemUnreinforced() == 0.0;
}

double CRetWall::GetEffectiveSecondLayerHorzBarSpacing() const
{
    return m_SameForBothLayers ? m_HorizontalBarSpacing : m_SecondLayerHorzBarSpacing;
}

const CRebarSize& CRetWall::GetSecondLayerHorzBar() const
{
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
    return GetRebarSize(m_LapWithDowels ? m_DowelBarSize : m_VerticalBarSize);
}

double CRetWall::CalcStemHeight() const
{
    if (IsMultiSection()) {
        const int count = GetStemSectionCount();
        if (m_StemSections.GetCount() < count)
            return 0.0;
        double height = 0.0;
        for (int i = 0; i < count; ++i)
            height += m_StemSections[i]->m_Height;
        return height;
    }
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

double CRetWall::CalcKeyLocation() const
{
    const double width = GetFootingWidth();
    double location = 0.0;
    switch (m_KeyPosition) {
    case KEY_HEEL_END: return width - m_KeyWidth;
    case KEY_TOE_END: return 0.0;
    case KEY_SPECIFIED: return m_KeyLocation;
    case KEY_ENCASE_BARS:
        if (!StemBarsAreHooked()) {
            double depth = 0.0;
            double keyWidth = 0.0;
            GetKeyForEncasedBars(location, depth, keyWidth);
            break;
        }
        [[fallthrough]];
    case KEY_UNDER_STEM: location = m_ToeLength + (GetStemBaseThickness() - m_KeyWidth) / 2.0; break;
    default: return 0.0;
    }
    return std::max(std::min(location, width - m_KeyWidth), 0.0);
}

double CRetWall::CalcStemBaseThickness() const
{
    if (IsMultiSection()) {
        const CStemPiece* bottom = GetStemPiece(0);
        return bottom != nullptr ? bottom->GetEffectiveThickness() : 0.0;
    }
    return GetEffectiveStemTopThickness() + GetEffectiveExtraThicknessAtToe() + GetEffectiveExtraThicknessAtHeel();
}

double CRetWall::CalcHeelFaceAngle() const
{
    const double extra = GetEffectiveExtraThicknessAtHeel();
    return extra == 0.0 ? std::numbers::pi / 2.0 : std::atan(GetStemHeight() / extra);
}

double CRetWall::CalcToeFaceAngle() const
{
    const double extra = GetEffectiveExtraThicknessAtToe();
    return extra == 0.0 ? std::numbers::pi / 2.0 : std::atan(GetStemHeight() / extra);
}

double CRetWall::CalcToeBarDepth() const
{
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
    return std::max(0.0, GetEffectiveToeBarSpacing() - GetEffectiveToeBar().GetDiameter());
}

double CRetWall::CalcToeAvailableDevelopment() const
{
    const double limit = GetFootingWidth() - m_ToeLength;
    double length = 0.0;
    switch (m_ToeBarEmbedment) {
    case TOE_BARS_FOOTING_WIDTH: length = GetFootingWidth() - m_ToeLength - m_ToeBarCover; break;
    case TOE_BARS_SPECIFIED_LD: length = m_ToeBarLd; break;
    case TOE_BARS_HOOK_INTO_STEM: {
        const double base = GetStemBaseThickness();
        const double db = GetRebarSize(m_VerticalBarSize).GetDiameter();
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
    const double limit = GetFootingWidth() - m_HeelLength;
    double length = 0.0;
    switch (m_HeelBarEmbedment) {
    case HEEL_BARS_FOOTING_WIDTH:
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
    return m_FootingThickness - m_HeelBarCover - CalcHeelBarDiameter();
}

double CRetWall::CalcStemHookCover() const
{
    const int embedment = GetEffectiveVerticalBarEmbedment();
    const bool hooked = embedment == STEM_BARS_HOOK_INTO_HEEL || embedment == STEM_BARS_HOOK_INTO_TOE;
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
    return !IsMultiSection() && m_ReinforcementLayout == LAYOUT_UNREINFORCED ? 1.0 : 0.0;
}

double CRetWall::CalcFootingSectionModulus() const
{
    return m_FootingThickness * m_FootingThickness / 6.0;
}

double CRetWall::CalcStemHorzSteelArea() const
{
    if (!HasEffectiveHorizontalBars() || m_HorizontalBarSpacing == 0.0)
        return 0.0;
    return CalcStemHorzBarArea() / m_HorizontalBarSpacing;
}

double CRetWall::CalcStemHorzBarArea() const
{
    if (!HasEffectiveHorizontalBars())
        return 0.0;
    const double curtains = m_ReinforcementLayout == LAYOUT_TWO_CURTAINS ? 2.0 : 1.0;
    return GetRebarSize(m_HorizontalBarSize).GetArea() * curtains;
}

double CRetWall::CalcStemHorzGrossArea() const
{
    return GetEffectiveStemTopThickness() * m_HorizontalBarSpacing;
}

double CRetWall::CalcFootingTransverseBarArea() const
{
    if (!m_HasTransverseBars)
        return 0.0;
    const int mats = (m_HasHeelReinforcement ? 1 : 0) + (m_HasToeReinforcement ? 1 : 0);
    return GetRebarSize(m_TransverseBarSize).GetArea() * mats;
}

double CRetWall::CalcFootingTransverseSteelArea() const
{
    return m_TransverseBarSpacing != 0.0 ? CalcFootingTransverseBarArea() / m_TransverseBarSpacing : 0.0;
}

double CRetWall::CalcFootingTransverseGrossArea() const
{
    return m_TransverseBarSpacing * m_FootingThickness;
}
