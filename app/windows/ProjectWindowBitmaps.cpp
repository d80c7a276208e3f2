/*
 * Registers the tab images and group icons of a project's windows under their resource ids; the
 * work is done on the first call and later calls change nothing.
 */
#include "app/windows/ProjectWindowBitmaps.h"

#include "embedded/ChecksViewTabImages.h"
#include "embedded/CriteriaGroupIcons.h"
#include "embedded/ForceCalcsViewTabImages.h"
#include "embedded/InputViewTabImages.h"
#include "embedded/LoadsGroupIcons.h"
#include "embedded/MainTabImages.h"
#include "embedded/WallGroupIcons.h"
#include "platform/gdi/BitmapResources.h"

void RegisterProjectWindowBitmaps()
{
    // The static makes repeated calls cheap, as each set of project windows asks again. The &&
    // chain stops at the first registration that fails.
    static const bool registered =
        RegisterBitmapResource(kMainTabImages, kMainTabImagesPng) &&
        RegisterBitmapResource(kInputViewTabImages, kInputViewTabImagesPng) &&
        RegisterBitmapResource(kChecksViewTabImages, kChecksViewTabImagesPng) &&
        RegisterBitmapResource(kForceCalcsViewTabImages, kForceCalcsViewTabImagesPng) &&
        RegisterBitmapResource(kWallGroupIcons, kWallGroupIconsPng) &&
        RegisterBitmapResource(kLoadsGroupIcons, kLoadsGroupIconsPng) &&
        RegisterBitmapResource(kCriteriaGroupIcons, kCriteriaGroupIconsPng);
    (void)registered;
}
