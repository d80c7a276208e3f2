#pragma once
// Concrete masonry units by width index 0..5 (nominal 6, 8, 10, 12, 14 and 16 in), density class
// (2 the heaviest units, 0 the lightest) and grout row (0 full grout, 1..5 grout at 16, 24, 32,
// 40 and 48 in, 6 ungrouted).

#include "platform/win32/WinTypes.h"

double CalcMasonryModulus(double fm);

// Any other width index answers 12.0, 12.0 and 1.0.
double GetMasonryNominalWidth(int widthIndex);
double GetMasonryActualWidth(int widthIndex);
double GetMasonryDepthTableValue(int widthIndex);

// Pounds per square inch of wall face; 0 outside the tables.
double GetMasonryWallWeight(int widthIndex, int densityClass, int groutRow);
// Pounds per cubic inch: the face weight over the actual or nominal width; 0 for no width.
double GetMasonryWallWeightPerWidth(int widthIndex, int densityClass, int groutRow, BOOL useActualWidth);
