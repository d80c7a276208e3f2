/*
 * Turns a colour text into a COLORREF by trying fixed names, then system colour names, then a
 * number. System colours are looked up at each call, so the result follows the current settings.
 */
#include "setup/wizard/FormColours.h"

#include "platform/gdi/SysColors.h"
#include "setup/base/TextCase.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// A COLORREF holds blue in its high byte and red in its low byte, so clRed is 0x0000FF and clBlue
// 0xFF0000.
constexpr std::array<std::pair<std::string_view, COLORREF>, 16> kNamedColours{{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
}};

constexpr std::array<std::pair<std::string_view, int>, 4> kSystemColours{{
    {"clBtnFace", COLOR_BTNFACE}, {"clWindow", COLOR_WINDOW}, {"clWindowText", COLOR_WINDOWTEXT},
    {"clBtnText", COLOR_BTNTEXT},
}};

} // namespace

std::optional<COLORREF> FormColour(std::string_view text)
{
    for (const auto& [name, colour] : kNamedColours)
        if (SameText(name, text))
            return colour;
    for (const auto& [name, index] : kSystemColours)
        if (SameText(name, text))
            return GetSysColor(index);
    const bool hex = text.starts_with('$');
    const std::string_view digits = hex ? text.substr(1) : text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    // The number must use up the whole text and fit 24 bits: "$FF0000" gives blue, while "12x",
    // "$" and "$1000000" give nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return static_cast<COLORREF>(value);
}
