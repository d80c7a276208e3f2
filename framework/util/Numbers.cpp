#include "framework/util/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Below 2^40 the scaled value is off the exact product by at most 2^-14, so a fraction
// further than this from one half rounds the way the exact decimal expansion does.
constexpr double kScaledLimit = 1099511627776.0;
constexpr double kTieMargin = 1.0 / 1024.0;

// The value with few decimals through integer digits, when its rounding is certain: the end
// of the text written, else NULL (the buffer needs 32 chars).
char* WriteFixedDigits(double value, int decimals, char* buffer)
{
    if (decimals >= static_cast<int>(std::size(kPowersOfTen)))
        return nullptr;
    const double scaled = std::fabs(value) * kPowersOfTen[decimals];
    if (!(scaled < kScaledLimit))
        return nullptr;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < kTieMargin)
        return nullptr;
    std::uint64_t digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    } while (digits != 0);
    while (count <= decimals)
        reversed[count++] = '0';
    char* out = buffer;
    // printf keeps the sign of a negative value that rounds to zero, and of -0.
    if (std::signbit(value))
        *out++ = '-';
    for (int i = count - 1; i >= 0; --i) {
        *out++ = reversed[i];
        if (i == decimals && decimals > 0)
            *out++ = '.';
    }
    return out;
}

} // namespace

CString FormatFixed(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    // Exact like printf, without its cost; what does not fit, and infinity and NaN, go to printf.
    char buffer[128];
    if (const char* end = WriteFixedDigits(value, decimals, buffer))
        return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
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
