/*
 * Turns a load's value into label text through its quantity's formatter.
 */
#include "framework/forces/ForceLabel.h"

#include "framework/units/Quantity.h"

CString FormatForceLabel(const CQuantity& quantity, double value)
{
    CString text;
    return quantity.Format(text, value, TRUE, 2, -1);
}
