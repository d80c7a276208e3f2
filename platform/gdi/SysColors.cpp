/*
 * Looks colours up in a fixed table and builds the brushes through that same lookup, so a brush
 * and its colour agree.
 */
#include "platform/gdi/SysColors.h"

#include <map>

namespace {

struct TSysColor {
    int index;
    COLORREF color;
};

constexpr TSysColor kSysColors[] = {
    {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_APPWORKSPACE, RGB(171, 171, 171)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_3DFACE, RGB(240, 240, 240)},
    {COLOR_3DSHADOW, RGB(160, 160, 160)},
    {COLOR_3DHILIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, RGB(227, 227, 227)},
    {COLOR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, RGB(255, 255, 225)},
    {COLOR_GRADIENTACTIVECAPTION, RGB(185, 209, 234)},
    {COLOR_GRADIENTINACTIVECAPTION, RGB(215, 228, 242)},
};

} // namespace

COLORREF GetSysColor(int index)
{
    for (const TSysColor& entry : kSysColors) {
        if (entry.index == index)
            return entry.color;
    }
    return RGB(0, 0, 0);
}

HBRUSH GetSysColorBrush(int index)
{
    // A map leaves its entries in place as it grows, so the pointers handed out earlier stay
    // valid. A repeated index finds its brush and builds no second one.
    static std::map<int, CBrush> brushes;
    return &brushes.try_emplace(index, GetSysColor(index)).first->second;
}
