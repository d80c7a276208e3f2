/*
 * Draws an object's line sets as separate segments, with the object's labels at their middles.
 * GetSets gives drawing, extents and segment ends the same sets, so the three agree on the
 * geometry. The labels form one list for the whole object and are handed out in drawing order
 * across the sets.
 */
#include "graphics/engine/LineSetDrawItem.h"

#include "framework/drawing/GraphicsEntityProvider.h"
#include "framework/drawing/PointEx.h"
#include "platform/gdi/ColorMath.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/mfc/StringArray.h"

#include <cstdlib>

CGraphicsEngine::CLineSetDrawItem::CLineSetDrawItem(double angle, const CGraphicsEntityProvider* provider, int entityId,
                                                    COLORREF color, int penStyle, CFont* font)
    : CDrawItem(angle), m_provider(provider), m_entityId(entityId), m_color(color), m_penStyle(penStyle), m_font(font)
{
}

void CGraphicsEngine::CLineSetDrawItem::GetSets(CGraphicsLineSetArray& sets) const
{
    if (m_provider->GetLineSets(m_entityId, sets))
        return;
    // The single set is added whatever the provider puts in it, so this path always yields one
    // set, and GetExtents then returns true even if that set is empty.
    auto single = std::make_unique<TArrayRealPoints>();
    m_provider->GetLineSet(m_entityId, *single, single->lineWidth);
    sets.Add(std::move(single));
}

bool CGraphicsEngine::CLineSetDrawItem::GetExtents(double& maxX, double& maxY, double& minX, double& minY) const
{
    CGraphicsLineSetArray sets;
    GetSets(sets);
    for (INT_PTR i = 0; i < sets.GetSize(); ++i)
        WidenExtents(*sets[i], maxX, maxY, minX, minY);
    return sets.GetSize() > 0;
}

std::vector<CPoint> CGraphicsEngine::CLineSetDrawItem::DeviceSegmentEnds(int originX, int originY, double scale) const
{
    CGraphicsLineSetArray sets;
    GetSets(sets);
    std::vector<CPoint> ends;
    for (INT_PTR s = 0; s < sets.GetSize(); ++s) {
        const TArrayRealPoints& set = *sets[s];
        // Stops where Draw stops, at the first set with fewer than two points; the two must change
        // together.
        if (set.GetSize() < 2)
            break;
        for (INT_PTR j = 1; j < set.GetSize(); j += 2) {
            ends.push_back(WorldToDevice(set[j - 1], originX, originY, scale));
            ends.push_back(WorldToDevice(set[j], originX, originY, scale));
        }
    }
    return ends;
}

void CGraphicsEngine::CLineSetDrawItem::Draw(CDC* dc, int originX, int originY, double scale)
{
    CGraphicsLineSetArray sets;
    GetSets(sets);
    CStringArray labels;
    m_provider->GetEntityLabels(m_entityId, labels);
    // Kept outside the loop over the sets: if the first set has four points it takes labels 0 and
    // 1, and the next set begins with label 2.
    INT_PTR nextLabel = 0;
    for (INT_PTR s = 0; s < sets.GetSize(); ++s) {
        const TArrayRealPoints& set = *sets[s];
        const INT_PTR count = set.GetSize();
        // A short set ends the item: later sets are not drawn either.
        if (count < 2)
            return;
        std::vector<CPoint> points;
        for (INT_PTR i = 0; i < count; ++i)
            points.push_back(WorldToDevice(set[i], originX, originY, scale));
        CSavedDC saved(dc);
        // The line width is in world units: 0.5 at a scale of 40 gives a pen 20 wide.
        dc->SelectObject(CPen(m_penStyle, TruncToDeviceUnits(scale * set.lineWidth), m_color));
        dc->SetBkMode(TRANSPARENT);
        // Centres the label across on the segment's middle with its baseline there, so the letters
        // stand above that point.
        dc->SetTextAlign(TA_CENTER | TA_BASELINE);
        if (m_font != nullptr)
            dc->SelectObject(*m_font);
        // Darkens a copy, so that the pen keeps the item's own colour.
        COLORREF textColor = m_color;
        DarkenColor(textColor, 0.5);
        dc->SetTextColor(textColor);
        // Points pair up without sharing ends: five points give the segments 0-1 and 2-3, and the
        // fifth is left undrawn.
        for (INT_PTR j = 1; j < count; j += 2) {
            dc->MoveTo(points[j - 1]);
            dc->LineTo(points[j]);
            if (nextLabel < labels.GetSize())
                DrawLabel(dc, points[j - 1], points[j], labels[nextLabel++]);
        }
    }
}

// Carriage returns are left out; a label that then starts with a line feed stands one font
// height lower, the line feed still in its text.
void CGraphicsEngine::CLineSetDrawItem::DrawLabel(CDC* dc, const CPoint& from, const CPoint& to, CString label) const
{
    // Has to come before the test below, so that a label starting with a carriage return and a
    // line feed is also lowered.
    label.Remove('\r');
    CPointEx middle;
    middle.SetMidpoint(CPointEx(from), to.x, to.y);
    // The height can be negative in a font record, hence the absolute value: with -20, a middle at
    // y 200 becomes 220. Without a font the label stays at the middle.
    if (!label.IsEmpty() && label[0] == '\n' && m_font != nullptr)
        middle.y += std::abs(m_font->GetLogFontRecord().lfHeight);
    dc->TextOut(middle.x, middle.y, label);
}
