/*
 * Measures and draws the line loads and named point loads of a member that act in one vertical
 * direction. The measuring functions tell a caller how far texts and rows will reach, and
 * DrawLineLoads then draws them. All of them pick their loads through ChooseLoads and share the
 * same text and gap helpers, so measurement and drawing agree only while they get the same loads,
 * direction, font and row step. A load chosen alone is labelled at its own ends; several are
 * stacked in rows with their text beside the member.
 */
#include "graphics/wall/LineLoads.h"

#include "framework/drawing/GraphicArrow.h"
#include "framework/drawing/GraphicArrowGroup.h"
#include "framework/drawing/GraphicText.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/PointForce2D.h"
#include "framework/geometry/Range1D.h"
#include "framework/units/Quantity.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Inches.
constexpr double kRowStep = 0.15;

// "100 psf (name)", or "100-200 psf (name)" for a varying load; no parentheses without a name.
CString LineLoadText(const CLineForce2D& load, const CQuantity& quantity)
{
    CString start;
    CString end;
    CString text;
    // An exact comparison: intensities that differ at all are written as a range, even if both
    // print alike.
    if (load.startIntensity == load.endIntensity) {
        quantity.Format(start, load.startIntensity, TRUE, 2);
        text.Format("%s (%s)", start.GetString(), load.name.GetString());
    } else {
        // Both numbers are formatted without a unit, which is then written once after the second.
        quantity.Format(start, load.startIntensity, FALSE, 2);
        quantity.Format(end, load.endIntensity, FALSE, 2);
        text.Format("%s-%s %s (%s)", start.GetString(), end.GetString(),
                    quantity.GetUnitName(quantity.GetUnit()).GetString(), load.name.GetString());
    }
    // A load without a name leaves " ()" behind; removing these three characters turns "100 psf
    // ()" into "100 psf".
    const int empty = text.Find(" ()");
    if (empty >= 0)
        text.Delete(empty, 3);
    return text;
}

// "71.5 plf (name)": a point load's magnitude in its own quantity.
CString PointLoadText(const CPointForce2D& load)
{
    // No empty parentheses to remove here: the callers pass only loads that NamedPointLoad let
    // through, and those have a name.
    CString text;
    text.Format("%s (%s)", load.GetLabelText().GetString(), load.name.GetString());
    return text;
}

// A point load with a name stands in a row of its own; one without (a reaction) is its owner's to draw.
const CPointForce2D* NamedPointLoad(const CForce2D* force)
{
    const auto* load = dynamic_cast<const CPointForce2D*>(force);
    return load != nullptr && !load->name.IsEmpty() ? load : nullptr;
}

// The loads acting upward (or, without upward, downward), in the list's order.
std::vector<const CForce2D*> ChooseLoads(const CForce2DCollection& loads, bool upward)
{
    std::vector<const CForce2D*> chosen;
    for (int i = 0; i < loads.GetCount(); ++i) {
        const CForce2D* load = loads.GetAt(i);
        // Both comparisons are strict, so a load with no vertical component belongs to neither
        // direction. Null and zero loads are dropped as well. The pointers still belong to the
        // collection.
        if (load != nullptr && !load->IsZero() && (upward ? load->GetForceY() > 0.0 : load->GetForceY() < 0.0))
            chosen.push_back(load);
    }
    return chosen;
}

// Between a row's text and the member's end.
int TextGap(CDC* dc)
{
    // 0.07 inch at the device's horizontal resolution, 42 units at 600 per inch.
    return TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * 0.07);
}

// A single load's own labels: its intensities at its end and at its start, with their unit.
struct TEndLabels {
    CString end;
    CString start;
};

// The end comes first because DrawLineLoads runs the symbol's head line from the load's end to its
// start.
TEndLabels EndLabels(const CLineForce2D& load, const CQuantity& quantity)
{
    TEndLabels labels;
    quantity.Format(labels.end, load.endIntensity, TRUE, 2);
    quantity.Format(labels.start, load.startIntensity, TRUE, 2);
    return labels;
}

} // namespace

// Keeps two widths: the widest row text with its gap, and the reach of a single varying load's end
// labels. A single uniform load adds to neither. Without loads or a quantity the reach stays as
// constructed.
TLineLoadTextReach MeasureLineLoadTexts(CDC* dc, const CForce2DCollection* loads, const CQuantity* quantity,
                                        CFont* font, bool upward)
{
    TLineLoadTextReach reach;
    if (loads == nullptr || quantity == nullptr)
        return reach;
    const std::vector<const CForce2D*> chosen = ChooseLoads(*loads, upward);
    for (const CForce2D* force : chosen) {
        if (const CPointForce2D* point = NamedPointLoad(force)) {
            const int width = CGraphicText(PointLoadText(*point), dc, font).GetWidth();
            reach.rowTexts = std::max(reach.rowTexts, width + TextGap(dc));
        }
        const auto* load = dynamic_cast<const CLineForce2D*>(force);
        if (load == nullptr)
            continue;
        // The count takes in point loads without a name too, so a line load chosen together with a
        // reaction gets a row text. DrawLineLoads decides by the same count.
        if (chosen.size() != 1) {
            const int width = CGraphicText(LineLoadText(*load, *quantity), dc, font).GetWidth();
            reach.rowTexts = std::max(reach.rowTexts, width + TextGap(dc));
        } else if (load->startIntensity != load->endIntensity) {
            // Each stands a quarter of the first one's height out from its end.
            const TEndLabels labels = EndLabels(*load, *quantity);
            CGraphicText end(labels.end, dc, font);
            const int width = std::max(end.GetWidth(), CGraphicText(labels.start, dc, font).GetWidth());
            // With labels 40 and 52 wide and 16 high, the reach is 52 + 4 = 56.
            reach.endLabels = width + end.GetHeight() / 4;
        }
    }
    return reach;
}

int LineLoadRowStep(CDC* dc)
{
    return TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * kRowStep);
}

// The depth the rows take up, measured outward from the member. Pass the step that will really be
// used: a rowStep of 0 is not replaced by the default here, as it is in DrawLineLoads.
int MeasureLineLoadDepth(CDC* dc, const CForce2DCollection* loads, CFont* font, bool upward, int rowStep)
{
    if (loads == nullptr)
        return 0;
    const std::vector<const CForce2D*> chosen = ChooseLoads(*loads, upward);
    int rows = 0;
    const CLineForce2D* single = nullptr;
    for (const CForce2D* force : chosen) {
        const auto* load = dynamic_cast<const CLineForce2D*>(force);
        // Unnamed point loads take no row, just as DrawLineLoads passes over them without moving
        // on.
        rows += NamedPointLoad(force) != nullptr || load != nullptr ? 1 : 0;
        if (load != nullptr && chosen.size() == 1)
            single = load;
    }
    if (rows == 0)
        return 0;
    // A row's text stands on its line, reaching a text height out; a single load's labels stand
    // past its arrows' tails, a uniform one's half its height further, a varying one's a quarter.
    const int height = CGraphicText("0", dc, font).GetHeight();
    // The last row needs its step or its text height, whichever is larger. Three rows at a step of
    // 14 with text 16 high take 2 * 14 + 16 = 44.
    if (single == nullptr)
        return (rows - 1) * rowStep + std::max(rowStep, height);
    // With the same step and height, a uniform load takes 14 + 8 + 16 = 38 and a varying one 14 +
    // 4 + 16 = 34.
    const int out = single->startIntensity == single->endIntensity ? height / 2 : TruncToDeviceUnits(0.25 * height);
    return rowStep + out + height;
}

void DrawLineLoads(CDC* dc, const CForce2DCollection* loads, int x1, int y1, int x2, int y2, const CRange1D* range,
                   const CQuantity* quantity, COLORREF color, CFont* font, bool upward, bool labelsAtSecondPoint,
                   TLineLoadEndGaps gaps, int rowStep)
{
    // An empty range would make deviceX divide by zero, and equal x values leave no width to draw
    // on.
    if (loads == nullptr || range == nullptr || quantity == nullptr || range->first == range->second || x1 == x2)
        return;
    const int step = rowStep > 0 ? rowStep : LineLoadRowStep(dc);
    const std::vector<const CForce2D*> chosen = ChooseLoads(*loads, upward);
    const bool single = chosen.size() == 1;
    const double span = std::fabs(range->first - range->second);
    const double width = std::abs(x1 - x2);
    // Maps a position in the range to a device x: for a range of 0 to 10 drawn from 100 to 300,
    // 2.5 lands at 150. Span and width have lost their signs, so x1 to x2 must run the same way as
    // the range.
    const auto deviceX = [&](double x) { return x1 + TruncToDeviceUnits((x - range->first) / span * width); };
    const int textGap = TextGap(dc) + (labelsAtSecondPoint ? gaps.second : gaps.first);
    // The gap and depth belong to the member's end nearer to x, with a tie going to the first.
    // Only the second end has a depth.
    const auto gapAt = [&](int x) { return std::abs(x - x1) <= std::abs(x - x2) ? gaps.first : gaps.second; };
    const auto depthAt = [&](int x) { return std::abs(x - x1) <= std::abs(x - x2) ? 0 : gaps.secondDepth; };

    const auto drawRowText = [&](const CString& text, int rowY) {
        CGraphicText label(dc, font);
        label.m_textColor = color;
        // Gives 0 or 2 for upward loads and 6 or 8 for downward ones, the smaller of each pair
        // when the text stands at the second point.
        label.m_anchor = 2 * (labelsAtSecondPoint ? 0 : 1) + (upward ? 0 : 6);
        label.SetText(text);
        label.DrawAt(labelsAtSecondPoint ? x2 + textGap : x1 - textGap, rowY);
    };

    int y = y2;
    for (const CForce2D* force : chosen) {
        if (const CPointForce2D* point = NamedPointLoad(force)) {
            // One arrow a row high onto the row's line.
            const int x = deviceX(point->location.x);
            CGraphicArrow arrow(dc);
            arrow.SetPoints(x, y, x, y + (upward ? step : -step));
            arrow.SetHeadLengthInches(0.08);
            arrow.m_color = color;
            arrow.Draw();
            drawRowText(PointLoadText(*point), y);
            // Each row drawn moves y one step on, growing for upward loads and shrinking for
            // downward ones.
            y += upward ? step : -step;
            continue;
        }
        const auto* load = dynamic_cast<const CLineForce2D*>(force);
        if (load == nullptr)
            continue;
        CGraphicDistributedLoad symbol(dc);
        // The end is the symbol's first point, so values, labels, gaps and depths below must all
        // keep the order end, start.
        symbol.SetHeadLine(deviceX(load->end.x), y, deviceX(load->start.x), y);
        symbol.SetHeadLengthInches(0.08);
        // The length is in inches, so a given step is divided by the vertical resolution: 90 units
        // at 600 per inch are 0.15. The cast keeps this from being an integer division.
        symbol.m_maxLength = rowStep > 0 ? static_cast<double>(step) / dc->GetDeviceCaps(LOGPIXELSY) : kRowStep;
        symbol.SetValues(load->endIntensity, load->startIntensity);
        symbol.m_color = color;
        symbol.m_labelFont = font;
        symbol.m_firstLabelGap = gapAt(deviceX(load->end.x));
        symbol.m_secondLabelGap = gapAt(deviceX(load->start.x));
        symbol.m_firstLabelDepth = depthAt(deviceX(load->end.x));
        symbol.m_secondLabelDepth = depthAt(deviceX(load->start.x));
        CString text;
        if (single) {
            const TEndLabels labels = EndLabels(*load, *quantity);
            symbol.SetLabels(labels.end, labels.start);
            if (load->startIntensity == load->endIntensity)
                symbol.m_singleLabel = 1;
        } else {
            text = LineLoadText(*load, *quantity);
            // The text begins with the start intensity, so this tests that value's sign alone; the
            // check for an empty text guards the index.
            if (!text.IsEmpty() && text[0] == '-')
                symbol.m_reversed = 1;
            // The row's text already gives the intensities, so the symbol's own labels stay blank.
            symbol.SetLabels("", "");
        }
        symbol.Draw();
        if (!single)
            drawRowText(text, y);
        y += upward ? step : -step;
    }
}
