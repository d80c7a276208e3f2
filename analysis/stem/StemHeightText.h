#pragma once
// The texts by which the stem's equation groups name the height they were made for, and the
// sides of a check.

#include "platform/mfc/String.h"

// The format (with one %s) filled with the height in the product's "Wall Height" quantity,
// unit shown, at most 2 decimals.
CString FormatStemHeight(const char* format, double height);

inline constexpr const char* kPositiveBendingText = "  [Positive bending]";
inline constexpr const char* kNegativeBendingText = "  [Negative bending]";
inline constexpr const char* kPositiveShearText = "  [Positive shear]";
inline constexpr const char* kNegativeShearText = "  [Negative shear]";
