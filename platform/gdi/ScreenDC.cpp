/*
 * Holds one program-wide factory that makes a screen device on request; callers own the device
 * they get.
 */
#include "platform/gdi/ScreenDC.h"

#include "platform/gdi/DC.h"

#include <utility>

namespace {

TScreenDCFactory& InstalledScreenFactory()
{
    // Being local, it is constructed on first use, even during static initialisation.
    static TScreenDCFactory factory;
    return factory;
}

} // namespace

TScreenDCFactory SetScreenDCFactory(TScreenDCFactory factory)
{
    return std::exchange(InstalledScreenFactory(), std::move(factory));
}

std::unique_ptr<CDC> OpenScreenDC()
{
    const TScreenDCFactory& factory = InstalledScreenFactory();
    return factory ? factory() : nullptr;
}
