/*
 * Registers both embedded PNG strips on the first call; if the first is refused, the second is not
 * tried.
 */
#include "framework/ui/TabImages.h"

#include "embedded/DialogTabImages.h"
#include "embedded/TabImages.h"
#include "platform/gdi/BitmapResources.h"

void RegisterTabImages()
{
    static const bool registered =
        RegisterBitmapResource(kTabImagesBitmap, kTabImagesPng) && RegisterBitmapResource(kDialogTabImagesBitmap, kDialogTabImagesPng);
    (void)registered;
}
