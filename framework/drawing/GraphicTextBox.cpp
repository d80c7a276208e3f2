/*
 * Places a label beside a point, on the side its direction falls in. The quadrant fixes the
 * anchor, and the label then slides along that side as the angle turns, before the inherited
 * drawing writes it.
 */
#include "framework/drawing/GraphicTextBox.h"

#include "platform/gdi/DeviceUnits.h"

#include <cmath>

// The order of the tests settles the diagonals: cosine comes first, so 45 degrees goes right, not
// up.
int GetLabelQuadrant(double angle)
{
    if (std::cos(angle) >= kHalfRootTwo)
        return CGraphicSmartLabel::quadrantRight;
    if (std::sin(angle) >= kHalfRootTwo)
        return CGraphicSmartLabel::quadrantUp;
    if (std::cos(angle) <= -kHalfRootTwo)
        return CGraphicSmartLabel::quadrantLeft;
    return CGraphicSmartLabel::quadrantDown;
}

void CGraphicSmartLabel::SetOffset(int distance)
{
    m_offset = distance;
    m_useOffset = 1;
}

void CGraphicSmartLabel::Place(int x, int y, double angle)
{
    // Leaving here also avoids the message boxes GetWidth and GetHeight show without a device.
    if (m_dc == nullptr)
        return;
    const int width = GetWidth();
    const int height = GetHeight();
    const int distance = m_useOffset ? m_offset : TruncToDeviceUnits(0.5 * height);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // At 90 degrees the slide is 0 and the label is centred; at 60 degrees a width of 40 moves it
    // about 14 to the right. The vertical slide is negated because device y grows downward.
    const int slideX = TruncToDeviceUnits(c * kRootTwo * 0.5 * width);
    const int slideY = TruncToDeviceUnits(-s * kRootTwo * 0.5 * height);
    switch (GetLabelQuadrant(angle)) {
    case quadrantUp:
        m_anchor = anchorBottomCentre;
        DrawAt(x + slideX, y - distance);
        break;
    case quadrantDown:
        m_anchor = anchorTopCentre;
        DrawAt(x + slideX, y + distance);
        break;
    case quadrantLeft:
        m_anchor = anchorMiddleRight;
        DrawAt(x - distance, y + slideY);
        break;
    default:
        m_anchor = anchorMiddleLeft;
        DrawAt(x + distance, y + slideY);
        break;
    }
}
