#include "framework/equations/FormulaText.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A template and its operands that do not match are a fault of the equation class.
[[noreturn]] void ThrowMismatch(std::string_view formula)
{
    throw std::invalid_argument("formula operands do not match the markers of: " + std::string(formula));
}

} // namespace

CString FormatOperand(double value, const CValueFormat& format)
{
    if (!std::isfinite(value))
        return "INF";
    return format.Format(value);
}

CString FormatOperand(double value, const CQuantity& quantity, int maxDecimals)
{
    return FormatOperand(value, CQuantityFormat(quantity, maxDecimals));
}

CString FormatOperand(double value, int decimals)
{
    return FormatOperand(value, CNumberFormat(decimals));
}

CString FillFormula(const char* formula, std::initializer_list<CString> operands)
{
    return FillFormula(formula, std::span<const CString>(operands.begin(), operands.size()));
}

CString FillFormula(const char* formula, std::span<const CString> operands)
{
    const std::string_view text(formula);
    auto next = operands.begin();
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 == text.size()) {
            line += text[i];
            continue;
        }
        const char marker = text[++i];
        if (marker == '%') {
            line += '%';
            continue;
        }
        if (marker != 's' || next == operands.end())
            ThrowMismatch(text);
        line += next->str();
        ++next;
    }
    if (next != operands.end())
        ThrowMismatch(text);
    return CString(std::move(line));
}

CString GetSymbolicFormula(const char* formula)
{
    const std::string_view text(formula);
    return CString(text.substr(0, text.find(" = ")));
}
