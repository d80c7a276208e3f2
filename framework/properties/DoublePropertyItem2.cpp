/*
 * Reads edited text by C locale rules and writes values rounded to two decimals, 2.678 as "2.68".
 */
#include "framework/properties/DoublePropertyItem2.h"

double CDoublePropertyItem2::Parse(const CString& text) const
{
    return ParseDoubleInCLocale(text, nullptr);
}

CString CDoublePropertyItem2::Format(double value) const
{
    CString text;
    text.Format("%0.2lf", value);
    return text;
}
