/*
 * Ties sixteen picture names to PNG bytes embedded in the program and finds a picture by its name.
 * BackButtonImage compares the name with each row through SameText and passes the bytes of the
 * first match to PictureOfPng; it keeps no picture itself, so each successful lookup makes that
 * call again.
 */
#include "setup/wizard/GlassButtons.h"

#include "setup/base/TextCase.h"
#include "setup/wizard/FormComponent.h"

#include "embedded/AEROBUTTONS_BACK_100.h"
#include "embedded/AEROBUTTONS_BACK_100_8.h"
#include "embedded/AEROBUTTONS_BACK_100_DISABLED.h"
#include "embedded/AEROBUTTONS_BACK_100_DISABLED_8.h"
#include "embedded/AEROBUTTONS_BACK_100_DOWN.h"
#include "embedded/AEROBUTTONS_BACK_100_DOWN_8.h"
#include "embedded/AEROBUTTONS_BACK_100_HOT.h"
#include "embedded/AEROBUTTONS_BACK_100_HOT_8.h"
#include "embedded/AEROBUTTONS_BACK_125.h"
#include "embedded/AEROBUTTONS_BACK_125_8.h"
#include "embedded/AEROBUTTONS_BACK_125_DISABLED.h"
#include "embedded/AEROBUTTONS_BACK_125_DISABLED_8.h"
#include "embedded/AEROBUTTONS_BACK_125_DOWN.h"
#include "embedded/AEROBUTTONS_BACK_125_DOWN_8.h"
#include "embedded/AEROBUTTONS_BACK_125_HOT.h"
#include "embedded/AEROBUTTONS_BACK_125_HOT_8.h"

#include <span>

namespace {

// The span refers to the embedded array without copying it and carries its length.
struct BackImageResource {
    const char* name;
    std::span<const BYTE> png;
};

// Each scale, state and _8 variant is a row of its own, with no fallback from one to another. A
// new picture needs a row here besides its include.
const BackImageResource kBackImageResources[] = {
        {"AEROBUTTONS_BACK_100", kAerobuttonsBack100Png},
        {"AEROBUTTONS_BACK_100_8", kAerobuttonsBack1008Png},
        {"AEROBUTTONS_BACK_100_DISABLED", kAerobuttonsBack100DisabledPng},
        {"AEROBUTTONS_BACK_100_DISABLED_8", kAerobuttonsBack100Disabled8Png},
        {"AEROBUTTONS_BACK_100_DOWN", kAerobuttonsBack100DownPng},
        {"AEROBUTTONS_BACK_100_DOWN_8", kAerobuttonsBack100Down8Png},
        {"AEROBUTTONS_BACK_100_HOT", kAerobuttonsBack100HotPng},
        {"AEROBUTTONS_BACK_100_HOT_8", kAerobuttonsBack100Hot8Png},
        {"AEROBUTTONS_BACK_125", kAerobuttonsBack125Png},
        {"AEROBUTTONS_BACK_125_8", kAerobuttonsBack1258Png},
        {"AEROBUTTONS_BACK_125_DISABLED", kAerobuttonsBack125DisabledPng},
        {"AEROBUTTONS_BACK_125_DISABLED_8", kAerobuttonsBack125Disabled8Png},
        {"AEROBUTTONS_BACK_125_DOWN", kAerobuttonsBack125DownPng},
        {"AEROBUTTONS_BACK_125_DOWN_8", kAerobuttonsBack125Down8Png},
        {"AEROBUTTONS_BACK_125_HOT", kAerobuttonsBack125HotPng},
        {"AEROBUTTONS_BACK_125_HOT_8", kAerobuttonsBack125Hot8Png},
};

} // namespace

CBitmap BackButtonImage(const std::string& name)
{
    // The string is built with an explicit length because PNG data contains zero bytes, which
    // would end a plain C string early. A name that matches no row falls through to an empty
    // bitmap.
    for (const BackImageResource& resource : kBackImageResources)
        if (SameText(resource.name, name))
            return PictureOfPng(std::string(reinterpret_cast<const char*>(resource.png.data()), resource.png.size()));
    return {};
}
