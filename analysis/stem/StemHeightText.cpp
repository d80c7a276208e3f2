/*
 * Turns a height into text with its unit and puts that text into the caller's format.
 */
#include "analysis/stem/StemHeightText.h"

#include "framework/units/Quantity.h"
#include "model/units/TzqQuantityManager.h"

CString FormatStemHeight(const char* format, double height)
{
    CString value;
    GetTzqQuantityManager()->GetQuantity(TQ_WALL_HEIGHT)->Format(value, height, TRUE, 2);
    CString text;
    text.Format(format, static_cast<const char*>(value));
    return text;
}
