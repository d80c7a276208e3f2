#include "framework/util/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

CString FormatDouble(double value, int decimals)
{
    CString text;
    text.Format("%0.*lf", std::max(decimals, 0), value);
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
