#include "framework/equations/ValueFormat.h"

#include "framework/util/Numbers.h"

CString CNumberFormat::Format(double value) const
{
    return FormatDouble(value, m_decimals);
}
