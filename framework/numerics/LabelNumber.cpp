/*
 * Cuts the leading number off a label, scales it and prints it back in front of the unchanged
 * rest.
 */
#include "framework/numerics/LabelNumber.h"

#include "framework/util/Numbers.h"

#include <cmath>

void ScaleNumberInLabel(CString& label, double factor)
{
    int length = 0;
    while (length < label.GetLength() && IsNumberChar(label[length]))
        ++length;
    if (length == 0)
        return;
    const CString number = label.Left(length);
    const int point = number.ReverseFind('.');
    // "12.5 kN" times 1.5 has one decimal plus one and becomes "18.75 kN"; "10 kN" times 2 becomes
    // "20 kN".
    int decimals = point < 0 ? 0 : length - point - 1;
    if (std::fmod(factor, 1.0) != 0.0)
        ++decimals;
    const double value = ParseDoubleInCLocale(number, nullptr) * factor;
    label = FormatString("%0.*lf", decimals, value) + label.Mid(length);
}
