/*
 * Models one section of a stem built from stacked sections: its editable fields, its thickness and
 * the place of its bars. The geometry methods start from the effective thickness, so concrete and
 * masonry sections answer the same questions. A property change arrives in Update, which may pass
 * the bar spacing on to the footing and then has the wall drop its cached values. Methods that
 * need the wall test m_Wall first, so a section without a wall can still be used.
 */
#include "model/wall/StemPiece.h"

#include "framework/core/Hints.h"
#include "framework/materials/MasonryUnits.h"
#include "framework/materials/RebarDropListProvider.h"
#include "model/droplists/InputDropListProviders.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/RetWall.h"

#include <array>

// MFC writes the class name and this schema number when an object goes through CArchive's object
// operators, so changing either one keeps earlier archives from loading.
IMPLEMENT_SERIAL(CStemPiece, CObject, 0)

namespace {

// Actual widths of the nominal 6 to 16 in blocks.
constexpr std::array<double, 6> kBlockWidths = {5.625, 7.625, 9.625, 11.625, 13.625, 15.625};

} // namespace

CStemPiece_::CStemPiece_()
{
    // The page has to exist before SetStackItems runs, since that method changes items on it.
    // During this constructor virtual calls reach the versions of CStemPiece_, not the overrides
    // in CStemPiece.
    BuildPropertyPage(GetTzqQuantityManager());
}

// The description is built at the first call and shared by every section. What differs between
// sections, such as a hidden embedment item, is therefore set on the section's own property page.
const CModelDescription& CStemPiece_::GetDescription() const
{
    using C = CStemPiece_;
    constexpr auto above = ETItemLimit::AboveZero;
    // The embedments may be 0, for bars that end at the section's edge; the other measured inputs
    // use the stricter limit.
    constexpr auto notBelow = ETItemLimit::NotBelowZero;
    // Thickness and Bar Cover carry no ValueId because CStemPiece::GetValue serves their effective
    // values instead of the raw fields.
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Bool<&C::m_IsTop>("").NoItem().NoRegistry()
            .Bool<&C::m_IsBottom>("").NoItem().NoRegistry()
            .Group("General").Icon(0)
            .Enum<&C::m_Type>("Type", GetDropListProvider<CStemConstructionTypeDropListProvider>()).ValueId(VALUE_TYPE)
                .Help("This entry specifies whether this section of the stem will be constructed of concrete or masonry.")
            .Double<&C::m_Height>("Height").Quantity(TQ_WALL_HEIGHT, above).ValueId(VALUE_HEIGHT)
                .Help("The height of this section of the stem.")
            .Double<&C::m_Thickness>("Thickness").Quantity(TQ_WALL_FOOTING_THICKNESS, above)
                .ShownWhen<&C::m_Type>({STEM_CONCRETE})
                .Help("The thickness of this section of the stem.")
            .Group("Masonry Block").Icon(2).ShownWhen<&C::m_Type>({STEM_MASONRY})
            .Double<&C::m_MasonryFm>("Masonry f'm").Quantity(TQ_MATERIAL_STRESS, above).ValueId(VALUE_MASONRY_FM)
                .Help("The specified compressive strength of the masonry.")
            .Enum<&C::m_BlockThickness>("Block Thickness", GetDropListProvider<CMasonryBlockThicknessDropListProvider>())
                .ValueId(VALUE_BLOCK_THICKNESS)
                .Help("Thickness of the masonry block used in this section.")
            .Group("Reinforcement").Icon(1)
            .Double<&C::m_BarFs>("Bar Fs").Quantity(TQ_MATERIAL_STRESS, above).ValueId(VALUE_BAR_FS)
                .ShownWhen<&C::m_Type>({STEM_MASONRY}).Hidden()
                .Help("The allowable tensile or compressive stress in the reinforcement.")
            .Int<&C::m_BarSize>("Bar Size", &GetRebarDropListProvider())
                .Help("The size of the reinforcing bars in this section of the stem.")
            .Double<&C::m_BarSpacing>("Bar Spacing").Quantity(TQ_BAR_SPACING, above).ValueId(VALUE_BAR_SPACING)
                .Help("The center to center spacing of the reinforcing bars in this section of the stem.")
            .Enum<&C::m_BarPosition>("Bar Position", GetDropListProvider<CStemBarPositionDropListProvider>())
                .ValueId(VALUE_BAR_POSITION)
                .Help("The bar position relative to the outer faces of the wall.")
            .Double<&C::m_BarCover>("Bar Cover").Quantity(TQ_BAR_COVER, above)
                .Help("The clear cover between the bar and the nearest face.  This input is not meaningful or visible "
                      "if the bars are centered in the wall.")
            .Double<&C::m_EmbedmentAbove>("Embedment Above").Quantity(TQ_BAR_LENGTH, notBelow)
                .ValueId(VALUE_EMBEDMENT_ABOVE)
                .Help("Distance the bars from this section extend into the section above.  This input is not "
                      "available for the top section.")
            .Double<&C::m_EmbedmentBelow>("Embedment Below").Quantity(TQ_BAR_LENGTH, notBelow)
                .ValueId(VALUE_EMBEDMENT_BELOW)
                .Help("Distance the bars from this section extend into the section below.")
            .Enum<&C::m_BaseEmbedmentType>("Base Embedment Type",
                                           GetDropListProvider<CStemBarEmbedmentDropListProvider>())
                .ValueId(VALUE_BASE_EMBEDMENT_TYPE)
                .Help("Determines the manner in which the bars that extend down from the bottom section are embedded "
                      "into the footing.")
            .Build();
    return description;
}

// A masonry section takes its width from the block table, so index 1 gives 7.625 whatever
// m_Thickness holds. Concrete, or an index outside the table, uses m_Thickness.
double CStemPiece::GetEffectiveThickness() const
{
    if (m_Type == STEM_MASONRY && m_BlockThickness >= 0 && m_BlockThickness < static_cast<int>(kBlockWidths.size()))
        return kBlockWidths[static_cast<std::size_t>(m_BlockThickness)];
    return m_Thickness;
}

double CStemPiece::GetElevationWidth() const
{
    return m_Wall != nullptr ? m_Wall->GetHalfTotalHeight() : 0.0;
}

// Three identifiers are answered by calculation and must be caught before the base class sees
// them; the others go on to the stored fields.
double CStemPiece::GetValue(int valueId) const
{
    switch (valueId) {
    case VALUE_THICKNESS: return GetEffectiveThickness();
    case VALUE_BAR_COVER: return GetEffectiveBarCover();
    case VALUE_ELEVATION_WIDTH: return GetElevationWidth();
    default: return CStemPiece_::GetValue(valueId);
    }
}

void CStemPiece::Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR)
{
    if (hint != HINT_PROPERTY_CHANGED)
        return;
    const int item = static_cast<int>(static_cast<INT_PTR>(first));
    // Only the base section, index 0, drives the footing spacing. The copy comes before
    // OnPropertyChanged, so the cached values are dropped once the footing has its new spacing.
    if (item == ITEM_BAR_SPACING && m_Wall != nullptr && m_Wall->GetStemPiece(0) == this &&
        m_Wall->m_LinkFootingBarSpacingToStem)
        m_Wall->CopyStemBaseSpacingToFooting();
    OnPropertyChanged(item);
}

// The item number is ignored: whichever field changed, all of the wall's cached values are
// dropped.
void CStemPiece::OnPropertyChanged(int)
{
    if (m_Wall != nullptr)
        m_Wall->InvalidateCachedValues();
}

void CStemPiece::LoadDefaultsFrom(HKEY root, const CString& key)
{
    CStemPiece_::LoadDefaultsFrom(root, key);
    // Must follow the load, so that nothing computed from the old fields stays cached. The -1
    // names no particular item.
    OnPropertyChanged(-1);
}

int CStemPiece::GetBlockThicknessIndex() const
{
    // An index outside 0 to 5 becomes 0, not the nearest end: 9 gives 0, not 5. The limit 5
    // matches the last entry of kBlockWidths.
    return m_BlockThickness >= 0 && m_BlockThickness <= 5 ? m_BlockThickness : 0;
}

// Measures from the toe-side face of the section to the centre of the bar. For concrete with
// thickness 10, cover 2 and bar diameter 0.5, the inner face gives 7.75, centred 5 and the outer
// face 2.25.
double CStemPiece::GetBarDepth() const
{
    const double t = GetEffectiveThickness();
    if (m_Type == STEM_MASONRY) {
        // The table gives the depth for a bar at the inner face; the outer face position is its
        // mirror image, t - m.
        const double m = GetMasonryDepthTableValue(GetBlockThicknessIndex());
        switch (m_BarPosition) {
        case BARS_INNER_FACE: return m;
        case BARS_CENTERED: return t / 2.0;
        case BARS_OUTER_FACE: return t - m;
        default: return 0.0;
        }
    }
    const double c = GetEffectiveBarCover();
    const double db = GetRebarSize(m_BarSize).GetDiameter();
    switch (m_BarPosition) {
    case BARS_INNER_FACE: return t - c - db / 2.0;
    case BARS_CENTERED: return t / 2.0;
    case BARS_OUTER_FACE: return c + db / 2.0;
    default: return 0.0;
    }
}

// Gives the centre of a horizontal bar of diameter s that touches the vertical bar, measured from
// the end of the toe. With toe 48, thickness 10, cover 2 and both diameters 0.5, the inner face
// gives 55.25 and the outer face 50.75, so the bar lies on the inward side of the vertical one.
double CStemPiece::GetHorizontalBarX(double s) const
{
    if (m_Wall == nullptr)
        return 0.0;
    const double toe = m_Wall->m_ToeLength;
    const double t = GetEffectiveThickness();
    const double c = GetEffectiveBarCover();
    const double db = GetRebarSize(m_BarSize).GetDiameter();
    switch (m_BarPosition) {
    case BARS_INNER_FACE: return toe + t - c - db - s / 2.0;
    case BARS_CENTERED: return toe + t / 2.0 - db / 2.0 - s / 2.0;
    case BARS_OUTER_FACE: return toe + c + db + s / 2.0;
    default: return 0.0;
    }
}

bool CStemPiece::HasBarsAtHeight(double y) const
{
    if (m_Wall == nullptr)
        return false;
    double top = -1.0;
    double sum = 0.0;
    for (int i = 0; i < m_Wall->m_StemSections.GetCount(); ++i) {
        // The height is added before the comparison, so the sum at the match is the top of this
        // section, not its bottom.
        sum += m_Wall->m_StemSections[i]->m_Height;
        if (m_Wall->m_StemSections[i] == this) {
            top = sum;
            break;
        }
    }
    const double bottom = top - m_Height;
    // Both ends count, so at a joint the sections above and below both report bars.
    if (y >= bottom && y <= top)
        return true;
    // Outside the section the bars reach as far as their embedment. With the bottom at 40 and 24
    // embedded below, height 20 still has bars (24 >= 20) but height 10 does not (24 < 30).
    if (y < bottom)
        return m_EmbedmentBelow >= bottom - y;
    return m_EmbedmentAbove >= y - top;
}

std::pair<double, double> CStemPiece::GetSectionBars(bool fromToeFace) const
{
    // Bar area per unit of wall length: a spacing of 12 gives a twelfth of one bar's area. A zero
    // spacing yields 0 instead of a division by zero.
    const double area = m_BarSpacing > 0.0 ? GetRebarSize(m_BarSize).GetArea() / m_BarSpacing : 0.0;
    const double baseThickness = m_Wall != nullptr ? m_Wall->CalcStemBaseThickness() : GetEffectiveThickness();
    // GetBarDepth counts from the toe face, so the depth from the other face is the remainder:
    // with a base thickness of 10, 7.75 becomes 2.25.
    const double depth = fromToeFace ? GetBarDepth() : baseThickness - GetBarDepth();
    return {area, depth};
}

// A stem of one section is both top and bottom, which hides the embedment above and shows the base
// embedment type. Hiding an item leaves its stored value as it was.
void CStemPiece::SetStackItems(bool isTop, bool isBottom)
{
    m_IsTop = isTop ? TRUE : FALSE;
    m_IsBottom = isBottom ? TRUE : FALSE;
    GetPropertyPage()->GetFieldItem(ITEM_EMBEDMENT_ABOVE)->m_hidden = isTop ? 1 : 0;
    GetPropertyPage()->GetFieldItem(ITEM_BASE_EMBEDMENT_TYPE)->m_hidden = isBottom ? 0 : 1;
}
