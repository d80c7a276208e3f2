#include "framework/drawing/SizeInches.h"

#include "platform/gdi/DC.h"

#include <algorithm>

void TSizeInches::SetToLargerSize(const TSizeInches& other)
{
    width = std::max(width, other.width);
    height = std::max(height, other.height);
}

void TSizeInches::PixelsToInches(int cx, int cy, CDC* dc)
{
    const CSize pixelsPerInch = GetPixelsPerInch(dc);
    if (pixelsPerInch.cx == 0 || pixelsPerInch.cy == 0)
        return;
    width = static_cast<double>(cx) / pixelsPerInch.cx;
    height = static_cast<double>(cy) / pixelsPerInch.cy;
}
