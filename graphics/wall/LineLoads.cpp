#include "graphics/wall/LineLoads.h"

#include "framework/drawing/GraphicArrowGroup.h"
#include "framework/drawing/GraphicText.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"
#include "framework/geometry/Range1D.h"
#include "framework/units/Quantity.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// "100 psf (name)", or "100-200 psf (name)" for a varying load; no parentheses without a name.
CString LineLoadText(const CLineForce2D& load, const CQuantity& quantity)
{
    CString start;
    CString end;
    CString text;
    if (load.startIntensity == load.endIntensity) {
        quantity.Format(start, load.startIntensity, TRUE, 2);
        text.Format("%s (%s)", start.GetString(), load.name.GetString());
    } else {
        quantity.Format(start, load.startIntensity, FALSE, 2);
        quantity.Format(end, load.endIntensity, FALSE, 2);
        text.Format("%s-%s %s (%s)", start.GetString(), end.GetString(),
                    quantity.GetUnitName(quantity.GetUnit()).GetString(), load.name.GetString());
    }
    const int empty = text.Find(" ()");
    if (empty >= 0)
        text.Delete(empty, 3);
    return text;
}

// The loads acting upward (or, without upward, downward), in the list's order.
std::vector<const CForce2D*> ChooseLoads(const CForce2DCollection& loads, bool upward)
{
    std::vector<const CForce2D*> chosen;
    for (int i = 0; i < loads.GetCount(); ++i) {
        const CForce2D* load = loads.GetAt(i);
        if (load != nullptr && !load->IsZero() && (upward ? load->GetForceY() > 0.0 : load->GetForceY() < 0.0))
            chosen.push_back(load);
    }
    return chosen;
}

// Between a row's text and the member's end.
int TextGap(CDC* dc)
{
    return TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSX) * 0.07);
}

} // namespace

int MeasureLineLoadTexts(CDC* dc, const CForce2DCollection* loads, const CQuantity* quantity, CFont* font,
                         bool upward)
{
    if (loads == nullptr || quantity == nullptr)
        return 0;
    const std::vector<const CForce2D*> chosen = ChooseLoads(*loads, upward);
    if (chosen.size() == 1)
        return 0;
    int widest = 0;
    for (const CForce2D* force : chosen) {
        if (const auto* load = dynamic_cast<const CLineForce2D*>(force)) {
            CGraphicText label(dc, font);
            label.SetText(LineLoadText(*load, *quantity));
            widest = std::max(widest, label.GetWidth());
        }
    }
    return widest > 0 ? widest + TextGap(dc) : 0;
}

void DrawLineLoads(CDC* dc, const CForce2DCollection* loads, int x1, int y1, int x2, int y2, const CRange1D* range,
                   const CQuantity* quantity, COLORREF color, CFont* font, bool upward, bool labelsAtSecondPoint)
{
    if (loads == nullptr || range == nullptr || quantity == nullptr || range->first == range->second || x1 == x2)
        return;
    const int step = TruncToDeviceUnits(dc->GetDeviceCaps(LOGPIXELSY) * 0.15);
    const std::vector<const CForce2D*> chosen = ChooseLoads(*loads, upward);
    const bool single = chosen.size() == 1;
    const double span = std::fabs(range->first - range->second);
    const double width = std::abs(x1 - x2);
    const auto deviceX = [&](double x) { return x1 + TruncToDeviceUnits((x - range->first) / span * width); };
    const int textGap = TextGap(dc);

    int y = y2;
    for (const CForce2D* force : chosen) {
        const auto* load = dynamic_cast<const CLineForce2D*>(force);
        if (load == nullptr)
            continue;
        CGraphicDistributedLoad symbol(dc);
        symbol.SetHeadLine(deviceX(load->end.x), y, deviceX(load->start.x), y);
        symbol.SetHeadLengthInches(0.08);
        symbol.m_maxLength = 0.15;
        symbol.SetValues(load->endIntensity, load->startIntensity);
        symbol.m_color = color;
        symbol.m_labelFont = font;
        CString text;
        if (single) {
            CString end;
            CString start;
            quantity->Format(end, load->endIntensity, TRUE, 2);
            quantity->Format(start, load->startIntensity, TRUE, 2);
            symbol.SetLabels(end, start);
            if (load->startIntensity == load->endIntensity)
                symbol.m_singleLabel = 1;
        } else {
            text = LineLoadText(*load, *quantity);
            if (!text.IsEmpty() && text[0] == '-')
                symbol.m_reversed = 1;
            symbol.SetLabels("", "");
        }
        symbol.Draw();
        if (!single) {
            CGraphicText label(dc, font);
            label.m_textColor = color;
            label.m_anchor = 2 * (labelsAtSecondPoint ? 0 : 1) + (upward ? 0 : 6);
            label.SetText(text);
            label.DrawAt(labelsAtSecondPoint ? x2 + textGap : x1 - textGap, y);
        }
        y += upward ? step : -step;
    }
}
