#include "analysis/stem/StemHeightText.h"

#include "framework/units/Quantity.h"
#include "model/units/TzqQuantityManager.h"

#include <string>
#include <string_view>
#include <utility>

CString FormatStemHeight(const char* format, double height)
{
    CString value;
    GetTzqQuantityManager()->GetQuantity(TQ_WALL_HEIGHT)->Format(value, height, TRUE, 2);
    // A format whose one directive is %s takes the value in its place, as printf would.
    const std::string_view pattern = format;
    const std::size_t directive = pattern.find('%');
    if (directive != std::string_view::npos && pattern.substr(directive, 2) == "%s" &&
        pattern.find('%', directive + 2) == std::string_view::npos) {
        std::string text(pattern.substr(0, directive));
        text += value.str();
        text += pattern.substr(directive + 2);
        return CString(std::move(text));
    }
    CString text;
    text.Format(format, static_cast<const char*>(value));
    return text;
}
