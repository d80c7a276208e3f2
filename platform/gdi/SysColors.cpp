#include "platform/gdi/SysColors.h"

namespace {

struct TSysColor {
    int index;
    COLORREF color;
};

constexpr TSysColor kSysColors[] = {
    {COLOR_3DFACE, RGB(240, 240, 240)},
    {COLOR_3DSHADOW, RGB(160, 160, 160)},
    {COLOR_3DHILIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, RGB(227, 227, 227)},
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
