/*
 * Shades a colour channel by channel, and builds colours from hue, luminance and saturation in
 * integer arithmetic. HLSToRGB derives a low and a high channel level, then asks HueToRGB for each
 * channel at a hue shifted by a third of the circle.
 */
#include "platform/gdi/ColorMath.h"

#include "platform/gdi/DeviceUnits.h"

#include <algorithm>

namespace {

constexpr int kHlsMax = 252;
constexpr int kRgbMax = 255;

// Each channel through the function, truncated to a byte.
template <class TChannel>
COLORREF MapChannels(COLORREF color, TChannel channel)
{
    return RGB(static_cast<BYTE>(channel(GetRValue(color))), static_cast<BYTE>(channel(GetGValue(color))),
               static_cast<BYTE>(channel(GetBValue(color))));
}

bool IsFraction(double f)
{
    // NaN fails both comparisons, so it too leaves the colour unchanged.
    return f >= 0.0 && f <= 1.0;
}

} // namespace

void LightenColor(COLORREF& color, double f)
{
    if (IsFraction(f))
        color = MapChannels(color, [f](int c) { return static_cast<int>(c + (255 - c) * f); });
}

void DarkenColor(COLORREF& color, double f)
{
    if (IsFraction(f))
        color = MapChannels(color, [f](int c) { return static_cast<int>(c * (1.0 - f)); });
}

void TintColor(COLORREF& color, int level)
{
    const int smallest = std::min({GetRValue(color), GetGValue(color), GetBValue(color)});
    if (smallest == 255)
        return;
    // With a smallest channel of 55 and level 50, k is 0.75: 55 becomes 205 and 155 becomes 230.
    // The return above keeps white from dividing by zero.
    const double k = 1.0 - static_cast<double>(level) / (255 - smallest);
    color = MapChannels(color, [k](int c) { return TruncToDeviceUnits((255 - c) * k + c); });
}

int HueToRGB(int magic1, int magic2, WORD hue)
{
    if (hue > kHlsMax)
        hue = static_cast<WORD>(hue - kHlsMax);
    // The level rises up to hue 42, stays high up to 126, falls until 168 and is low beyond;
    // adding 21 before dividing by 42 rounds the ramps.
    if (hue < kHlsMax / 6)
        return magic1 + ((magic2 - magic1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2)
        return magic2;
    if (hue < kHlsMax * 2 / 3)
        return magic1 + ((magic2 - magic1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return magic1;
}

COLORREF HLSToRGB(WORD hue, WORD saturation, WORD luminance)
{
    if (saturation == 0) {
        const int grey = luminance * kRgbMax / kHlsMax;
        return RGB(static_cast<BYTE>(grey), static_cast<BYTE>(grey), static_cast<BYTE>(grey));
    }
    const int magic2 = luminance <= kHlsMax / 2 ? (luminance * (kHlsMax + saturation) + kHlsMax / 2) / kHlsMax
                                                : luminance + saturation - (luminance * saturation + kHlsMax / 2) / kHlsMax;
    const int magic1 = 2 * luminance - magic2;
    const auto channel = [&](WORD h) {
        return static_cast<BYTE>((HueToRGB(magic1, magic2, h) * kRgbMax + kHlsMax / 2) / kHlsMax);
    };
    // Below hue 84 the subtraction wraps to a large WORD. HueToRGB takes 252 off once, which still
    // leaves it above 168, so it answers magic1, just as the properly wrapped hues 168 to 251
    // would.
    return RGB(channel(static_cast<WORD>(hue + kHlsMax / 3)), channel(hue), channel(static_cast<WORD>(hue - kHlsMax / 3)));
}
