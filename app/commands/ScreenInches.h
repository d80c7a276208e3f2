#pragma once
// A size given in inches of the screen, in pixels: the screen's logical pixels per inch
// (horizontal for the width, vertical for the height; 96 without a screen) times the inches,
// truncated.

#include "platform/mfc/PointSizeRect.h"

CSize ScreenInches(double width, double height);
