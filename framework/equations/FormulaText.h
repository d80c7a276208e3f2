#pragma once
// The one builder of formula lines. A formula template holds the formula in symbols, " = ",
// the same formula with a "%s" for each operand, and usually " = %s" for the result:
//     "z»c={2*c}÷{§g*¥(K»a)} = {2*(%s)}÷{(%s)*¥((%s))} = %s"
// Operands are formatted from the cells the equation computes with, so the line always shows
// the values the result came from; a value that is not finite shows as "INF".

#include "framework/equations/ValueFormat.h"
#include "platform/mfc/String.h"

#include <initializer_list>
#include <span>

// One operand: "INF" when the value is not finite, else the value in its format.
CString FormatOperand(double value, const CValueFormat& format);
// A physical value in its quantity's chosen unit, at most that many decimals.
CString FormatOperand(double value, const CQuantity& quantity, int maxDecimals = 2);
// A bare number with that many decimals.
CString FormatOperand(double value, int decimals = 4);

// Fills the "%s" markers of the template with the operands in order ("%%" is a percent sign).
// Operands that do not match the markers raise std::invalid_argument naming the template.
CString FillFormula(const char* formula, std::initializer_list<CString> operands);
CString FillFormula(const char* formula, std::span<const CString> operands);
// The formula in symbols: the template up to its first " = " (all of it when there is none).
CString GetSymbolicFormula(const char* formula);
