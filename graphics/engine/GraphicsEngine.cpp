/*
 * Keeps a list of draw items, finds the scale and origin that fit their combined extents into a
 * rectangle, and draws them. The Add methods fill the list. Draw then takes off the margin,
 * computes the fit, sorts the items by kind, lays out the dimension labels, draws and finally
 * stores the origin and scale. WorldToDevice, ToDeviceLength and the two DrawNow methods work with
 * that stored fit, so they depend on an earlier successful Draw. Engines can be tied together by a
 * shared extents group, a scale group or a master whose fit they take over.
 */
#include "graphics/engine/GraphicsEngine.h"

#include "framework/drawing/DeviceGeometry.h"
#include "framework/drawing/GraphicDimension.h"
#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/geometry/Point2D.h"
#include "graphics/engine/ClosedOutlineDrawItem.h"
#include "graphics/engine/CutoffDrawItem.h"
#include "graphics/engine/DimensionDrawItem.h"
#include "graphics/engine/Force2DCollectionItem.h"
#include "graphics/engine/LeaderLabelDrawItem.h"
#include "graphics/engine/LineSetDrawItem.h"
#include "graphics/engine/PointSetDrawItem.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>

namespace {

// The row of the next leader label, shared by every engine of the program.
int g_leaderLabelRow = 1;

// A rotated box thinner than this share of the unrotated one cannot be fitted.
constexpr double kLeastRotatedShare = 1e-9;

} // namespace

// Expects a box that already holds values, normally the inverted one that GetExtents starts from.
// A list with nothing but non-finite points leaves the box as it was yet still returns true, so
// callers check the box as well as the result.
bool WidenExtents(const TArrayRealPoints& points, double& maxX, double& maxY, double& minX, double& minY)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const CRealPoint& point = points[i];
        // One bad coordinate drops the whole point: (NaN, 5) does not widen y to 5.
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            continue;
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
    }
    return points.GetSize() > 0;
}

// Constructor and destructor are defined here, where CDrawItem is a complete type, which the
// owning pointers in m_items need in order to delete their items.
CGraphicsEngine::CGraphicsEngine() = default;

CGraphicsEngine::~CGraphicsEngine()
{
    RemoveAllItems();
}

void CGraphicsEngine::RemoveAllItems()
{
    // Items go from the back, so the last in the list is destroyed first. Style, fit, groups and
    // rectangles are left alone.
    while (!m_items.empty())
        m_items.pop_back();
}

int CGraphicsEngine::TakeLeaderLabelRow()
{
    // Returns the current row and moves on. Draw sets the counter back to 1, and
    // GetLeaderLabelBoxes and GetLeaderLines count the same rows themselves without touching it.
    return g_leaderLabelRow++;
}

void CGraphicsEngine::Add(std::unique_ptr<CDrawItem> item)
{
    // The loops over m_items call through every pointer without a test, so an empty one must never
    // get in.
    assert(item != nullptr && "an engine holds no empty item");
    m_items.push_back(std::move(item));
}

void CGraphicsEngine::AddClosedOutline(const CGraphicsEntityProvider* provider, int entityId, COLORREF penColor,
                                       int penStyle, int penWidth, bool solidFill, COLORREF fillColor, int fillStyle)
{
    // Without a style the call adds nothing and reports nothing. The font pointer and the angle
    // are read now, so setting another style or angle later does not reach items already added.
    if (m_style == nullptr)
        return;
    Add(std::make_unique<CClosedOutlineDrawItem>(m_angle, provider, entityId, penColor, penStyle, penWidth, solidFill,
                                                 fillColor, fillStyle, m_style->labelFont));
}

void CGraphicsEngine::AddLineSet(const CGraphicsEntityProvider* provider, int entityId, COLORREF color, int penStyle,
                                 CFont* font)
{
    // The style is needed only to supply a font; a caller that passes its own can add lines before
    // a style is set.
    if (font == nullptr) {
        if (m_style == nullptr)
            return;
        font = m_style->labelFont;
    }
    Add(std::make_unique<CLineSetDrawItem>(m_angle, provider, entityId, color, penStyle, font));
}

void CGraphicsEngine::AddPointSet(const CGraphicsEntityProvider* provider, int entityId, COLORREF fillColor,
                                  COLORREF outlineColor)
{
    // kSameAsFill is a marker, replaced here by the fill colour, so the item receives a real
    // outline colour.
    Add(std::make_unique<CPointSetDrawItem>(m_angle, provider, entityId, fillColor,
                                            outlineColor == kSameAsFill ? fillColor : outlineColor));
}

void CGraphicsEngine::AddDimension(const CGraphicsEntityProvider* provider, int dimensionId, COLORREF color,
                                   double textHeight, CFont* font, bool arrowsOutside, int labelPosition)
{
    CDimensionDrawItem::TAnswer answer;
    // The provider is asked at once, and a dimension it cannot answer for is not added. It is
    // dereferenced here, so it must not be null when a style is set.
    if (m_style == nullptr || !CDimensionDrawItem::AskProvider(*provider, dimensionId, answer))
        return;
    Add(std::make_unique<CDimensionDrawItem>(m_angle, provider, dimensionId, answer, color, textHeight, m_style->arrowSize,
                                             m_style->dimensionTextGap, arrowsOutside, labelPosition,
                                             font != nullptr ? font : m_style->dimensionFont));
}

void CGraphicsEngine::SetDimensionLabelPosition(const CGraphicsEntityProvider* provider, int dimensionId,
                                                int labelPosition)
{
    // Goes through the whole list, so a dimension added more than once is changed in each place.
    // Nothing is redrawn here.
    for (const auto& item : m_items)
        if (auto* dimension = dynamic_cast<CDimensionDrawItem*>(item.get()); dimension != nullptr &&
                                                                             dimension->Is(provider, dimensionId))
            dimension->SetLabelPosition(labelPosition);
}

void CGraphicsEngine::AddLeaderLabel(const CGraphicsEntityProvider* provider, int pointId, const CString& text,
                                     COLORREF textColor, COLORREF leaderColor)
{
    if (m_style == nullptr)
        return;
    // The item is given this engine as well as the provider, so it must not outlive the engine;
    // ownership by m_items sees to that.
    Add(std::make_unique<CGeneralLeaderLabelDrawItem>(m_angle, provider, this, pointId, text, textColor, leaderColor,
                                                      m_style->labelFont));
}

void CGraphicsEngine::AddCutoff(const CGraphicsEntityProvider* provider, int pointIdA, int pointIdB, bool vertical,
                                int limit, COLORREF lineColor, bool filled, COLORREF fillColor)
{
    if (m_style == nullptr)
        return;
    Add(std::make_unique<CCutoffDrawItem>(m_angle, provider, this, pointIdA, pointIdB, vertical, limit, lineColor,
                                          filled, fillColor, *m_style));
}

// Builds the item without adding it, so that AddForceCollection can keep it and
// DrawForceCollectionNow can draw it once and drop it. Reads m_style unchecked: both callers test
// it first. A null font becomes the engine's default force font, not one from the style.
std::unique_ptr<CGraphicsEngine::CForce2DCollectionItem>
CGraphicsEngine::MakeForceCollectionItem(const CForce2DCollection* forces, COLORREF color, double arrowLength,
                                         CFont* font, int penStyle)
{
    return std::make_unique<CForce2DCollectionItem>(m_angle, forces, this, color, arrowLength, m_style->arrowSize,
                                                    font != nullptr ? font : m_defaultForceLabelFont, penStyle);
}

void CGraphicsEngine::AddForceCollection(const CForce2DCollection* forces, COLORREF color, double arrowLength,
                                         CFont* font, int penStyle)
{
    if (m_style == nullptr)
        return;
    Add(MakeForceCollectionItem(forces, color, arrowLength, font, penStyle));
}

// Used by ComputeScaleForDC, and so when this engine is measured as a member of a scale group;
// Draw gets its own rectangle and margin from its caller.
void CGraphicsEngine::SetDrawRect(const CRect& rect, double marginInches)
{
    m_drawRect = rect;
    m_margin = marginInches;
}

void CGraphicsEngine::SetClipRect(const CRect& rect)
{
    m_clipRect = rect;
    m_clipOn = true;
}

// Takes each axis as minimum then maximum, unlike GetExtents, which returns both maxima before
// both minima.
void CGraphicsEngine::SetExtentsWindow(double minX, double maxX, double minY, double maxY)
{
    m_windowMinX = minX;
    m_windowMaxX = maxX;
    m_windowMinY = minY;
    m_windowMaxY = maxY;
    m_extentsWindowOn = true;
}

// False for an empty engine and for one holding only items such as force collections, which lie
// over a drawing without defining its size.
bool CGraphicsEngine::HasClippedItems() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const auto& item) { return item->ClipsToEngineRect(); });
}

// Gives the world box of this engine and, if asked, of its group. When it returns false at the
// first test the outputs are untouched; otherwise they may hold an inverted box, minimum above
// maximum, even with a true result.
bool CGraphicsEngine::GetExtents(double& maxX, double& maxY, double& minX, double& minY, bool includeGroup) const
{
    if (!HasClippedItems() && m_extentsGroup == nullptr)
        return false;
    // The box starts inverted so that the first finite point replaces all four sides.
    maxX = maxY = -DBL_MAX;
    minX = minY = DBL_MAX;
    bool found = false;
    // The call stands before found in the expression; the other way round, || would skip the
    // remaining items after the first success.
    for (const auto& item : m_items)
        found = item->GetExtents(maxX, maxY, minX, minY) || found;
    // The offset shifts this engine's items within the common picture; ComputeOrigin takes it off
    // again. Ordinary offsets do not change an inverted box, as they vanish beside DBL_MAX.
    maxX += m_xOffset;
    minX += m_xOffset;
    maxY += m_yOffset;
    minY += m_yOffset;
    if (includeGroup && m_extentsGroup != nullptr) {
        for (const CGraphicsEngine* other : *m_extentsGroup) {
            if (other == nullptr || other == this)
                continue;
            // Each member starts from its own inverted box, so one with no extents merges without
            // effect. It is asked with includeGroup false, because members that share a group
            // would otherwise call each other without end.
            double otherMaxX = -DBL_MAX;
            double otherMaxY = -DBL_MAX;
            double otherMinX = DBL_MAX;
            double otherMinY = DBL_MAX;
            if (other->GetExtents(otherMaxX, otherMaxY, otherMinX, otherMinY, false))
                found = true;
            maxX = std::max(maxX, otherMaxX);
            maxY = std::max(maxY, otherMaxY);
            minX = std::min(minX, otherMinX);
            minY = std::min(minY, otherMinY);
        }
    }
    // The window can only narrow the box, and does so after the group is merged: extents 0 to 100
    // with a window of 20 to 200 give 20 to 100.
    if (m_extentsWindowOn) {
        maxX = std::min(maxX, m_windowMaxX);
        minX = std::max(minX, m_windowMinX);
        maxY = std::min(maxY, m_windowMaxY);
        minY = std::max(minY, m_windowMinY);
        return true;
    }
    return found;
}

CRealPoint CGraphicsEngine::GetCentre() const
{
    double maxX = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    // A box of zero width or height still has a centre, so equality passes. The negated tests turn
    // away inverted boxes and NaN, for which the default point is returned.
    if (!GetExtents(maxX, maxY, minX, minY, true) || !(minX <= maxX) || !(minY <= maxY))
        return CRealPoint();
    return CRealPoint(minX + (maxX - minX) * 0.5, minY + (maxY - minY) * 0.5);
}

CRealPoint CGraphicsEngine::GetReferencePoint() const
{
    // Without a fixed point the centre is worked out anew at each call, going through all items
    // and the group.
    return m_useFixedReferencePoint ? m_fixedReferencePoint : GetCentre();
}

bool CGraphicsEngine::ComputeScale(int left, int top, int right, int bottom, double* scale) const
{
    double maxX = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    if (!GetExtents(maxX, maxY, minX, minY, true))
        return false;
    // A flat box is refused since its size is divided by below; a single horizontal line therefore
    // has no fit.
    if (!(minX < maxX) || !(minY < maxY))
        return false;
    const double width = maxX - minX;
    const double height = maxY - minY;
    double turnedWidth = width;
    double turnedHeight = height;
    if (m_angle != 0.0) {
        const double c = std::cos(m_angle);
        const double s = std::sin(m_angle);
        // Size of the turned box. At a quarter turn c is about 0 and s is 1, so 200 by 100 becomes
        // 100 by 200.
        turnedWidth = std::fabs(c * width + s * height);
        turnedHeight = std::fabs(c * height + s * width);
        // A side that has shrunk to almost nothing would lead to an enormous scale. Written as
        // negated tests, these also refuse NaN.
        if (!(turnedWidth >= kLeastRotatedShare * width) || !(turnedHeight >= kLeastRotatedShare * height))
            return false;
    }
    // The smaller ratio lets both directions fit without distortion: 800 by 600 pixels for a world
    // box of 100 by 50 gives the lesser of 8 and 12. Converting to double before subtracting
    // avoids integer overflow.
    const double fit = std::min((static_cast<double>(right) - left) / turnedWidth,
                                (static_cast<double>(bottom) - top) / turnedHeight);
    // A rectangle turned inside out by its margins gives a negative ratio and ends here. The
    // caller's scale is written only on success.
    if (!std::isfinite(fit) || !(fit > 0.0))
        return false;
    *scale = fit;
    return true;
}

bool CGraphicsEngine::ComputeScaleForDC(CDC* dc, double* scale) const
{
    // Pixels per inch can differ between the axes, so the margin is converted separately for each.
    const int dx = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * m_margin);
    const int dy = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * m_margin);
    return ComputeScale(m_drawRect.left + dx, m_drawRect.top + dy, m_drawRect.right - dx, m_drawRect.bottom - dy,
                        scale);
}

// Finds the device position of world (0, 0) that puts the centre of the extents at the centre of
// the rectangle. For 800 by 600 pixels, a world box from (0, 0) to (100, 50) and scale 8, that is
// (0, 500).
CPoint CGraphicsEngine::ComputeOrigin(const CRect& rect, double scale) const
{
    double maxX = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    // The result can be ignored: a failure leaves zeros or an inverted box, and the next test
    // catches both.
    GetExtents(maxX, maxY, minX, minY, true);
    if (!(maxX > minX) || !(maxY > minY))
        return CPoint(0, 0);
    // Items draw in their own coordinates, without the engine's offset, so it is taken off here;
    // that is what shifts them within the common picture.
    const double cx = (maxX - minX) * 0.5 + minX - m_xOffset;
    const double cy = (maxY - minY) * 0.5 + minY - m_yOffset;
    // Device y grows downward, so the scaled centre is added vertically but subtracted
    // horizontally.
    return CPoint((rect.left + rect.right) / 2 - TruncToDeviceUnits(cx * scale),
                  TruncToDeviceUnits(cy * scale) + (rect.top + rect.bottom) / 2);
}

CPoint CGraphicsEngine::ToDevice(const CRealPoint& point, int originX, int originY, double scale, double angle)
{
    // The distance from the origin is truncated before the origin is added, so moving the origin
    // shifts all unrotated points by the same whole pixels. With origin (0, 500) and scale 8, the
    // point (2.5, 1) lands on (20, 492).
    const int dx = TruncToDeviceUnits(point.x * scale);
    const int dy = TruncToDeviceUnits(point.y * scale);
    if (angle != 0.0)
        return RotateDevicePoint(originX, originY, dx, dy, angle);
    // The sum is formed in double because two large ints could overflow.
    return CPoint(TruncToDeviceUnits(static_cast<double>(originX) + dx),
                  TruncToDeviceUnits(static_cast<double>(originY) - dy));
}

CPoint CGraphicsEngine::WorldToDevice(const CRealPoint& point) const
{
    // While Draw is running this still answers with the previous fit, since the new one is stored
    // after the last item is drawn.
    return ToDevice(point, m_lastOrigin.x, m_lastOrigin.y, m_lastScale, m_angle);
}

int CGraphicsEngine::ToDeviceLength(double length) const
{
    return TruncToDeviceUnits(length * m_lastScale);
}

// The master's fit when it has one, else this engine's own, lowered to the smallest of its scale
// group; false when it cannot be fitted.
bool CGraphicsEngine::ComputeFit(CDC* dc, const CRect& rect, CPoint& origin, double& scale) const
{
    // The master has to be drawn first. Its fit is taken as it stands, without looking at rect or
    // at this engine's items; if its last Draw had no fit, this engine computes its own.
    if (m_master != nullptr && m_master->m_fitValid) {
        origin = m_master->m_lastOrigin;
        scale = m_master->m_lastScale;
        return true;
    }
    if (!ComputeScale(rect.left, rect.top, rect.right, rect.bottom, &scale))
        return false;
    if (m_scaleGroup != nullptr) {
        // Each member is measured in its own draw rectangle, and one that cannot be fitted is
        // passed over. Entries must not be null, as they are used without a test.
        for (const CGraphicsEngine* member : *m_scaleGroup) {
            double memberScale = 0.0;
            if (member->ComputeScaleForDC(dc, &memberScale) && memberScale < scale)
                scale = memberScale;
        }
    }
    // Computed last because it depends on the final scale; an origin from the unreduced scale
    // would put the drawing off centre.
    origin = ComputeOrigin(rect, scale);
    return true;
}

void CGraphicsEngine::MeasureLeaderLabels(CDC* dc)
{
    // Starts from 0 at each drawing, so a wide label that has since been removed no longer counts.
    m_widestLeaderLabel = 0;
    for (const auto& item : m_items)
        if (const auto* label = dynamic_cast<const CGeneralLeaderLabelDrawItem*>(item.get()))
            m_widestLeaderLabel = std::max(m_widestLeaderLabel, label->GetTextWidth(dc));
}

// Items that clip are drawn through the clip rectangle; the device's own clip is put back.
void CGraphicsEngine::DrawItem(CDC* dc, CDrawItem& item, const CPoint& origin, double scale) const
{
    if (!m_clipOn || !item.ClipsToEngineRect()) {
        item.Draw(dc, origin.x, origin.y, scale);
        return;
    }
    CRect clip = m_clipRect;
    const CPoint viewportOrigin = dc->GetViewportOrg();
    // GDI takes clip regions in device coordinates, which ignore the viewport origin, so it is
    // added by hand; the print preview mapping is applied after that.
    clip.OffsetRect(viewportOrigin.x, viewportOrigin.y);
    PreviewRectToScreen(&clip, dc);
    CRgn region;
    region.CreateRectRgnIndirect(&clip);
    // Read before the new region is selected. No value means that the device had no clip region,
    // and selecting null restores exactly that.
    const std::optional<CRgn> previous = dc->GetClipRegion();
    dc->SelectClipRgn(&region);
    item.Draw(dc, origin.x, origin.y, scale);
    dc->SelectClipRgn(previous ? &*previous : nullptr);
}

std::vector<CRect> CGraphicsEngine::GetLeaderLabelBoxes(CDC* dc) const
{
    std::vector<CRect> boxes;
    int row = 1;
    for (const auto& item : m_items) {
        if (const auto* label = dynamic_cast<const CGeneralLeaderLabelDrawItem*>(item.get())) {
            // The row advances even when the box is empty and left out, so later labels keep the
            // rows they will be drawn in. Draw's stable sort preserves the labels' order, so the
            // numbering holds after it too.
            const CRect box = label->GetTextBox(dc, row++);
            if (!box.IsRectEmpty())
                boxes.push_back(box);
        }
    }
    return boxes;
}

// The caller supplies the conversion because this is needed during Draw, before the new origin and
// scale are stored. Two passes are made: each leader's course depends on the widest text, known
// only once all labels are measured.
std::vector<TDeviceSegment> CGraphicsEngine::GetLeaderLines(CDC* dc,
                                                            const std::function<CPoint(const CRealPoint&)>& toDevice) const
{
    std::vector<const CGeneralLeaderLabelDrawItem*> labels;
    int widest = 0;
    for (const auto& item : m_items) {
        if (const auto* label = dynamic_cast<const CGeneralLeaderLabelDrawItem*>(item.get())) {
            labels.push_back(label);
            widest = std::max(widest, label->GetTextWidth(dc));
        }
    }
    std::vector<TDeviceSegment> lines;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        for (const TDeviceSegment& line : labels[i]->GetLeaderLines(dc, row, toDevice(labels[i]->GetTargetPoint()), widest))
            lines.push_back(line);
    }
    return lines;
}

void CGraphicsEngine::LayDimensionLabels(CDC* dc, const CRect& drawing, const CPoint& origin, double scale)
{
    std::vector<CDimensionDrawItem*> dimensions;
    std::vector<TDimensionLabelPlan> plans;
    // The wall's outlines and bar lines.
    std::vector<TDeviceSegment> lines;
    for (const auto& item : m_items) {
        if (auto* dimension = dynamic_cast<CDimensionDrawItem*>(item.get())) {
            // Cleared before planning, so the plan starts from the place the dimension itself
            // gives and shifts do not add up from one drawing to the next.
            dimension->SetLabelShift(CSize(0, 0));
            TDimensionLabelPlan plan;
            // A dimension without a plan enters neither list, which keeps dimensions and plans in
            // step for the index loop at the end.
            if (dimension->Plan(dc, origin.x, origin.y, scale, plan)) {
                dimensions.push_back(dimension);
                plans.push_back(plan);
            }
        } else if (const auto* outline = dynamic_cast<const CClosedOutlineDrawItem*>(item.get())) {
            // The remainder joins the last corner to the first: four corners give sides 0-1, 1-2,
            // 2-3 and 3-0.
            for (const std::vector<CPoint>& corners : outline->DeviceOutlines(origin.x, origin.y, scale))
                for (std::size_t i = 0; i < corners.size(); ++i)
                    lines.push_back({corners[i], corners[(i + 1) % corners.size()]});
        } else if (const auto* bars = dynamic_cast<const CLineSetDrawItem*>(item.get())) {
            const std::vector<CPoint> ends = bars->DeviceSegmentEnds(origin.x, origin.y, scale);
            // Points are taken in pairs, not as a chain: 0-1, then 2-3. An odd point at the end is
            // ignored.
            for (std::size_t i = 1; i < ends.size(); i += 2)
                lines.push_back({ends[i - 1], ends[i]});
        }
    }
    // Works on a copy, so boxes of leader labels do not pile up in the engine's own list.
    std::vector<CRect> taken = m_textsToKeepClearOf;
    for (const CRect& box : GetLeaderLabelBoxes(dc))
        taken.push_back(box);
    lines.insert(lines.end(), m_linesToKeepClearOf.begin(), m_linesToKeepClearOf.end());
    for (const TDeviceSegment& line :
         GetLeaderLines(dc, [&](const CRealPoint& point) { return ToDevice(point, origin.x, origin.y, scale, m_angle); }))
        lines.push_back(line);
    const std::vector<CSize> shifts = PlaceDimensionLabels(plans, lines, taken, drawing);
    for (std::size_t i = 0; i < dimensions.size(); ++i)
        dimensions[i]->SetLabelShift(shifts[i]);

}

void CGraphicsEngine::Draw(CDC* dc, CRect rect, double marginInches)
{
    // Rows restart for each drawing. The counter is shared by all engines, so a Draw of another
    // engine begun while this one is drawing would upset its rows.
    g_leaderLabelRow = 1;
    m_dimensionLabelBoxes.clear();
    // Kept before the margin comes off, so dimension labels may move into the margin.
    const CRect drawing = rect;
    // Left no room, it has no fit, though it keeps its last origin and scale.
    if (!LessMargin(dc, rect, marginInches)) {
        // Engines that have this one as master then fall back to a fit of their own.
        m_fitValid = false;
        return;
    }
    CPoint origin(0, 0);
    double scale = 0.0;
    m_fitValid = ComputeFit(dc, rect, origin, scale);
    if (!m_fitValid)
        return;
    MeasureLeaderLabels(dc);
    // Stable, so items of one kind keep the order in which they were added. The list itself is
    // reordered, and items added later are sorted in at the next Draw.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const auto& a, const auto& b) { return a->GetItemType() < b->GetItemType(); });
    LayDimensionLabels(dc, drawing, origin, scale);
    for (const auto& item : m_items) {
        DrawItem(dc, *item, origin, scale);
        const auto* dimension = dynamic_cast<const CDimensionDrawItem*>(item.get());
        // The box is read after the item has drawn itself with its shift; dimensions with an empty
        // box are left out.
        if (dimension != nullptr && !dimension->GetLabelBox().IsRectEmpty())
            m_dimensionLabelBoxes.push_back(dimension->GetLabelBox());
    }
    // Stored only after a complete drawing, so a failed one leaves the conversions on the last
    // good fit.
    m_lastOrigin = origin;
    m_lastScale = scale;
}

// Goes through the same margin and fit as Draw but stores nothing, so it can tell where a point
// would fall beforehand. On failure device is unchanged.
bool CGraphicsEngine::PreviewDevicePoint(CDC* dc, CRect rect, double marginInches, const CRealPoint& point,
                                         CPoint& device) const
{
    CPoint origin(0, 0);
    double scale = 0.0;
    if (!LessMargin(dc, rect, marginInches) || !ComputeFit(dc, rect, origin, scale))
        return false;
    device = ToDevice(point, origin.x, origin.y, scale, m_angle);
    return true;
}

bool CGraphicsEngine::LessMargin(CDC* dc, CRect& rect, double marginInches)
{
    // Takes the margin off all four sides in place, even when the answer is false: half an inch at
    // 96 pixels per inch turns a width of 800 into 704.
    rect.DeflateRect(TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * marginInches),
                     TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * marginInches));
    // A width or height of exactly 0 passes here; ComputeScale refuses it later, whereas a
    // master's fit can still be used with it.
    return rect.Width() >= 0 && rect.Height() >= 0;
}

void CGraphicsEngine::DrawDimensionNow(CDC* dc, const CPoint2D& a, const CPoint2D& b, const CString& label,
                                       CFont* font, COLORREF color, int dx, int dy) const
{
    CPoint first = WorldToDevice(CRealPoint(a.x, a.y));
    CPoint second = WorldToDevice(CRealPoint(b.x, b.y));
    // The offsets are device units applied after the conversion, so positive dy moves the line
    // down whatever the engine's angle.
    first.Offset(dx, dy);
    second.Offset(dx, dy);
    CGraphicDimension dimension(dc);
    dimension.m_labelFont = font;
    dimension.SetPoints(first.x, first.y, second.x, second.y);
    dimension.m_color = color;
    dimension.m_label = label;
    // The style is optional here; without one the dimension keeps its own head and tick sizes.
    if (m_style != nullptr) {
        dimension.SetHeadLengthInches(m_style->arrowSize);
        dimension.m_tickLength = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * m_style->dimensionTextGap);
    }
    dimension.Draw();
}

void CGraphicsEngine::DrawForceCollectionNow(CDC* dc, const CForce2DCollection* forces, COLORREF color,
                                             double arrowLength, CFont* font, int penStyle)
{
    // A null font ends the call, unlike in AddForceCollection, where the default font steps in.
    if (m_style == nullptr || font == nullptr)
        return;
    // The temporary item lives until the end of this statement and never enters m_items. Its Draw
    // is called directly, so the engine's clip rectangle plays no part.
    MakeForceCollectionItem(forces, color, arrowLength, font, penStyle)
        ->Draw(dc, m_lastOrigin.x, m_lastOrigin.y, m_lastScale);
}
