/*
 * Turns values into operand text through FormatOperand and joins two of them into a check's
 * comparison line.
 */
#include "equations/aci318/aci318_19/ACI19Operands.h"

#include "equations/common/ComparisonLines.h"
#include "framework/equations/FormulaText.h"

CString FormatQuantityOperand(double value, const CQuantity* quantity)
{
    // The quantity is dereferenced, so it must not be null.
    return FormatOperand(value, *quantity);
}

CString FormatQuantityOperandWithDecimals(double value, const CQuantity* quantity, int decimals)
{
    return FormatOperand(value, *quantity, decimals);
}

CString FormatNumberOperand(double value, int decimals)
{
    return FormatOperand(value, decimals);
}

CString BuildComparisonLine(const CString& leftName, double leftValue, const CString& rightName, double rightValue,
                            const CQuantity* quantity, int decimals, bool holds)
{
    // Any negative count selects the default format; 0 is a real request for no decimals.
    const auto shown = [&](double value) {
        return decimals < 0 ? FormatQuantityOperand(value, quantity)
                            : FormatQuantityOperandWithDecimals(value, quantity, decimals);
    };
    // The sign follows the caller's verdict, not the rounded text: 2.999 against 3.001 can show as
    // 3 on both sides and still fail.
    return ComparisonText(leftName + " = " + shown(leftValue), EComparisonSense::AT_LEAST, holds,
                          rightName + " = " + shown(rightValue));
}
