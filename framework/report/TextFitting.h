#pragma once
// Fitting table texts to widths in inches, measured so that they fit on any device.

#include "framework/drawing/SizeInches.h"
#include "platform/gdi/LogFont.h"
#include "platform/mfc/String.h"

// A printer's finer units stand for it at this many times the size on the screen.
constexpr double kFineMagnification = 8.0;

// The width of one line: the screen sets small text to whole pixels, a printer to finer ones,
// so the line is measured on the screen as it is and at eight times its size, and the wider of
// the two is taken.
double LineWidthOnAnyDevice(const CLogFont& font, const CString& line);
// The height a device gives one line of the font, measured the same way: a font's line may be
// taller than its height.
double LineHeightOnAnyDevice(const CLogFont& font);

// The text broken into lines at blanks so that each line fits the width; a word wider than
// the width keeps a line of its own.
CString WrapToWidth(const CLogFont& font, const CString& text, double inches);

// The width of the text's widest word: the least width it wraps to without a word standing
// wider than its line.
double WidestWordWidth(const CLogFont& font, const CString& text);
