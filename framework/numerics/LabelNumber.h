#pragma once
// Rescaling the number at the start of a fixed force label.

#include "platform/mfc/String.h"

// A label that begins with a decimal number (digits and points) gets that number times the
// factor, with its own decimals plus one when the factor has a fraction; the rest of the label,
// digits included, stays as it was. Any other label is left alone.
void ScaleNumberInLabel(CString& label, double factor);
