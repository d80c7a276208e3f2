/*
 * Turns a value into the text a formula line shows, using fixed decimals or the quantity's chosen
 * unit.
 */
#include "framework/equations/ValueFormat.h"

#include "framework/units/Quantity.h"
#include "framework/util/Numbers.h"

CString CNumberFormat::Format(double value) const
{
    return FormatDouble(value, m_decimals);
}

CString CQuantityFormat::Format(double value) const
{
    CString text;
    return m_quantity.Format(text, value, TRUE, m_maxDecimals);
}
