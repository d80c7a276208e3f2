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
    std::size_t length = text.size();
    for (const CString& operand : operands)
        length += operand.str().size();
    std::string line;
    line.reserve(length);
    auto next = operands.begin();
    std::size_t from = 0;
    // A '%' that ends the template stands for itself.
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', from)) {
        line.append(text.substr(from, at - from));
        const char marker = text[at + 1];
        from = at + 2;
        if (marker == '%') {
            line += '%';
            continue;
        }
        if (marker != 's' || next == operands.end())
            ThrowMismatch(text);
        line += next->str();
        ++next;
    }
    line.append(text.substr(from));
    if (next != operands.end())
        ThrowMismatch(text);
    return CString(std::move(line));
}

CString GetSymbolicFormula(const char* formula)
{
    const std::string_view text(formula);
    return CString(text.substr(0, text.find(" = ")));
}
