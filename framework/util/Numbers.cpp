#include "framework/util/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <system_error>

CString FormatFixed(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    // Exact like printf, without its cost; what does not fit, and infinity and NaN, go to printf.
    char buffer[128];
    if (std::isfinite(value)) {
        const auto [end, error] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
        if (error == std::errc())
            return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
    CString text;
    text.Format("%0.*lf", decimals, value);
    return text;
}

CString FormatDouble(double value, int decimals)
{
    const CString text = FormatFixed(value, decimals);
    const int point = text.Find('.');
    if (point < 0)
        return text;
    int length = text.GetLength();
    while (length - 2 > point && text[length - 1] == '0' && text[length - 2] == '0')
        --length;
    return text.Left(length);
}

CString FormatString(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}

bool IsNearlyEqual(double a, double b, double tolerance)
{
    return std::fabs(a - b) < tolerance;
}

bool IsNearlyZero(double value, double tolerance)
{
    return std::fabs(value) < tolerance;
}

double MaxDouble(double a, double b)
{
    return b > a ? b : a;
}

double Cotangent(double angle)
{
    const double tangent = std::tan(angle);
    return tangent == 0.0 ? DBL_MAX : 1.0 / tangent;
}

bool IsNumberChar(char ch)
{
    return (ch >= '0' && ch <= '9') || ch == '.';
}
