/*
 * Lets a dialog keep its size in inches on screens of different density: 4.0 inches at 96 per inch
 * are 384 pixels.
 */
#include "app/commands/ScreenInches.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/ScreenDC.h"

CSize ScreenInches(double width, double height)
{
    const std::unique_ptr<CDC> screen = OpenScreenDC();
    const int perInchX = screen != nullptr ? screen->GetDeviceCaps(LOGPIXELSX) : 96;
    const int perInchY = screen != nullptr ? screen->GetDeviceCaps(LOGPIXELSY) : 96;
    return CSize(static_cast<int>(perInchX * width), static_cast<int>(perInchY * height));
}
