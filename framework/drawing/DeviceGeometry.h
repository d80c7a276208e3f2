#pragma once
// Integer geometry in device units for code that draws directly on a device. Offsets and
// angles "in the upward frame" have y pointing up and turn counter-clockwise on the screen;
// the device frame has y pointing down. Angles are radians. Real results are truncated toward
// zero unless rounded by RoundToInt, and stop at the limits of the device range
// (kDeviceUnitLimit) rather than wrap.

#include "framework/drawing/PointEx.h"

class CDC;

// floor(x) + 1 when the fraction is at least one half, else floor(x).
int RoundToInt(double x);
// (x0, y0) plus the upward-frame offset (dx, dy) turned counter-clockwise by the angle.
CPointEx RotateDevicePoint(int x0, int y0, int dx, int dy, double angle);
// (x0, y0) + trunc(t x ((x1, y1) - (x0, y0))).
CPointEx InterpolatePoint(int x0, int y0, int x1, int y1, double t);
int PointDistance(int x0, int y0, int x1, int y1);
// The upward-frame angle of the vector from the first point to the second: 0 right, pi/2 up,
// pi left, 3pi/2 down (and for equal points); between -pi/2 and 3pi/2.
double AngleOfVector(int x0, int y0, int x1, int y1);
// The clockwise angle on the screen from straight up to the direction from the first point to
// the second: 0 up, pi/2 right, pi down, 3pi/2 left (and for equal points).
double AngleFromVertical(int x0, int y0, int x1, int y1);
DWORD MakeWordPair(WORD high, WORD low);
// The angle moved by whole turns into [0, 2pi] (4pi gives 2pi); a value that is not finite
// stays as it is.
double NormalizeAngle(double angle);

// The box a text written into the box covers when its font turns it counter-clockwise by the
// angle about the box's top left, corners rounded.
CRect TurnedBox(const CRect& box, double angle);
// Moves the rectangle so that its centre is on the point.
void CenterRectOnPoint(CRect& rect, int x, int y);
// Shrinks the rectangle about its centre to the width-to-height ratio; unchanged for a ratio
// of 0 or below or an empty rectangle.
void FitRectToAspect(CRect& rect, double ratio);
// Converts a rectangle of a print-preview device from printer to screen points; every device
// here draws directly, so the rectangle is left as it is.
void PreviewRectToScreen(RECT* rect, CDC* dc);
