/*
 * Answers widths, a depth value and wall weights of masonry units from constant tables, all keyed
 * by the same width index. The width lookups fall back to a substitute record for an unknown
 * index, while the weight lookup returns 0. The weight per width combines both: it divides a face
 * weight by one of the widths.
 */
#include "framework/materials/MasonryUnits.h"

namespace {

constexpr int kWidthCount = 6;
constexpr int kGroutRowCount = 7;

// Widths are in inches; in each row of the table the actual width is 0.4 less than the nominal
// one.
struct TUnitWidth {
    double nominal;
    double actual;
    double depth;
};

// The position in this table is the width index, so the rows must stay in step with the columns of
// kWeights.
constexpr TUnitWidth kWidths[kWidthCount] = {
    {6.0, 5.6, 2.75}, {8.0, 7.6, 5.25}, {10.0, 9.6, 7.25}, {12.0, 11.6, 9.0}, {14.0, 13.6, 11.0}, {16.0, 15.6, 13.0},
};
constexpr TUnitWidth kOtherWidth = {12.0, 12.0, 1.0};

// Pounds per square foot of wall by density class, grout row and width index. The lighter
// classes come in widths up to 12 in; wider indexes read the 12 in column.
constexpr int kWeights[3][kGroutRowCount][kWidthCount] = {
    {
        {52, 75, 93, 118, 118, 118},
        {41, 60, 69, 88, 88, 88},
        {37, 55, 61, 79, 79, 79},
        {36, 52, 57, 74, 74, 74},
        {35, 50, 55, 71, 71, 71},
        {34, 49, 53, 69, 69, 69},
        {26, 33, 36, 47, 47, 47},
    },
    {
        {58, 78, 98, 124, 124, 124},
        {47, 63, 80, 94, 94, 94},
        {43, 58, 72, 85, 85, 85},
        {42, 55, 68, 80, 80, 80},
        {41, 53, 66, 77, 77, 77},
        {40, 51, 64, 75, 75, 75},
        {32, 36, 41, 53, 53, 53},
    },
    {
        {63, 84, 104, 133, 163, 193},
        {52, 66, 86, 103, 123, 143},
        {46, 61, 78, 94, 110, 126},
        {47, 58, 74, 89, 105, 121},
        {46, 56, 72, 86, 102, 118},
        {45, 55, 70, 83, 98, 113},
        {37, 42, 47, 62, 72, 82},
    },
};

// Returning a reference is sound for any index, because both the table and the substitute have
// static storage.
const TUnitWidth& GetWidth(int widthIndex)
{
    if (widthIndex < 0 || widthIndex >= kWidthCount)
        return kOtherWidth;
    return kWidths[widthIndex];
}

bool IsInRange(int value, int count)
{
    return value >= 0 && value < count;
}

} // namespace

double CalcMasonryModulus(double fm)
{
    // The result is in the units of fm: 2000 psi gives 1,800,000 psi.
    return 900.0 * fm;
}

double GetMasonryNominalWidth(int widthIndex)
{
    return GetWidth(widthIndex).nominal;
}

double GetMasonryActualWidth(int widthIndex)
{
    return GetWidth(widthIndex).actual;
}

double GetMasonryDepthTableValue(int widthIndex)
{
    return GetWidth(widthIndex).depth;
}

double GetMasonryWallWeight(int widthIndex, int densityClass, int groutRow)
{
    // All three indexes are checked before the table is read, since one bad index would read
    // outside it.
    if (!IsInRange(widthIndex, kWidthCount) || !IsInRange(densityClass, 3) || !IsInRange(groutRow, kGroutRowCount))
        return 0.0;
    // 144 square inches make a square foot: width index 1, class 0 and row 0 give 75 / 144 = 0.52
    // psi. The divisor is a double, which keeps the fraction of the integer table value.
    return kWeights[densityClass][groutRow][widthIndex] / 144.0;
}

double GetMasonryWallWeightPerWidth(int widthIndex, int densityClass, int groutRow, BOOL useActualWidth)
{
    const double width = useActualWidth ? GetMasonryActualWidth(widthIndex) : GetMasonryNominalWidth(widthIndex);
    if (width <= 0.0)
        return 0.0;
    // For that same wall, 0.52 over the actual 7.6 in gives about 0.069 pounds per cubic inch. An
    // unknown width index yields 0 here, because its weight is 0.
    return GetMasonryWallWeight(widthIndex, densityClass, groutRow) / width;
}
