#include "framework/drawing/WallDrawerPreferencesProvider.h"

namespace {

const CWallDrawerPreferencesProvider* g_screenGraphicsPreferences = nullptr;
const CWallDrawerPreferencesProvider* g_printerGraphicsPreferences = nullptr;

} // namespace

void SetPublishedGraphicsPreferences(const CWallDrawerPreferencesProvider* screen,
                                     const CWallDrawerPreferencesProvider* printer)
{
    g_screenGraphicsPreferences = screen;
    g_printerGraphicsPreferences = printer;
}

const CWallDrawerPreferencesProvider* GetPublishedScreenGraphicsPreferences()
{
    return g_screenGraphicsPreferences;
}

const CWallDrawerPreferencesProvider* GetPublishedPrinterGraphicsPreferences()
{
    return g_printerGraphicsPreferences;
}
