#include "framework/drawing/ZvtDrawingManager.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceUnits.h"
#include "platform/gdi/LogFont.h"
#include "platform/wnd/Wnd.h"

void CZvtDrawingManager::DrawRemoteItem(CDC* dc, CRect rect, int itemId, INT_PTR param)
{
    if (itemId != kNoDrawing)
        Draw(dc, rect, itemId, param);
}

CRect CZvtDrawingManager::CalcSubRect(const CRect* r, CDC* dc, double leftInches, double topInches, double rightInches,
                                      double bottomInches, double leftFraction, double topFraction, double rightFraction,
                                      double bottomFraction)
{
    if (r == nullptr)
        return CRect();
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    const auto edge = [](int origin, double inches, int resolution, double fraction, int extent) {
        const double distance = inches > 0.0 ? inches * resolution : fraction * extent;
        return TruncToDeviceUnits(origin + static_cast<double>(TruncToDeviceUnits(distance)));
    };
    return CRect(edge(r->left, leftInches, pixelsPerInch.cx, leftFraction, r->Width()),
                 edge(r->top, topInches, pixelsPerInch.cy, topFraction, r->Height()),
                 edge(r->left, rightInches, pixelsPerInch.cx, rightFraction, r->Width()),
                 edge(r->top, bottomInches, pixelsPerInch.cy, bottomFraction, r->Height()));
}

void CZvtDrawingManager::DrawMessage(CDC* dc, const CRect* rect, const CString& text, int n)
{
    if (dc == nullptr)
        return;
    CRect area;
    if (rect != nullptr)
        area = *rect;
    else if (!dc->IsPrinting() && m_window != nullptr)
        m_window->GetClientRect(&area);
    else
        return;
    const int side = TruncToDeviceUnits(0.5 * dc->GetDeviceCaps(LOGPIXELSX));
    const int topAndBottom = TruncToDeviceUnits((0.25 * n + 0.5) * dc->GetDeviceCaps(LOGPIXELSY));
    area.DeflateRect(side, topAndBottom);

    CFont menuFont;
    CreateMenuFont(menuFont);
    const CFont previous = dc->SelectObject(menuFont);
    dc->DrawText(text, area, DT_CENTER | DT_WORDBREAK);
    dc->SelectObject(previous);
}
