#pragma once
// How the ACI 318-19 library shows its operands and the comparison line of its checks: thin
// forms of the one operand formatter ("INF" for what is not finite).

#include "platform/mfc/String.h"

class CQuantity;

// A value in the quantity's chosen unit, unit shown, at most 2 decimals.
CString FormatQuantityOperand(double value, const CQuantity* quantity);
// The same with at most that many decimals.
CString FormatQuantityOperandWithDecimals(double value, const CQuantity* quantity, int decimals);
// A bare number with that many decimals.
CString FormatNumberOperand(double value, int decimals);

// "left = value" sign "right = value", both values in the quantity (decimals -1: the default
// of FormatQuantityOperand). The sign shows the check's verdict: "    §³    " when it holds,
// "    <    " when it does not (a side that is not a number does not hold).
CString BuildComparisonLine(const CString& leftName, double leftValue, const CString& rightName, double rightValue,
                            const CQuantity* quantity, int decimals, bool holds);
