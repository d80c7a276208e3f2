/*
 * Makes the two embedded glyph strips loadable by their bitmap ids.
 */
#include "framework/ui/GridGlyphs.h"

#include "embedded/ExpandGlyphs.h"
#include "embedded/ExpandGlyphsRed.h"
#include "platform/gdi/BitmapResources.h"

void RegisterGridGlyphs()
{
    // The initialiser runs at the first call alone; if the first strip fails, the second is not
    // tried.
    static const bool registered = RegisterBitmapResource(kGlyphStripDefault, kExpandGlyphsPng) &&
                                   RegisterBitmapResource(kGlyphStripScheme3, kExpandGlyphsRedPng);
    (void)registered;
}
