/*
 * Keeps one shared options object; a reset assigns in place, so references stay valid.
 */
#include "framework/units/QuantityDisplayOptions.h"

namespace {

TQuantityDisplayOptions g_options;

} // namespace

TQuantityDisplayOptions& GetQuantityDisplayOptions()
{
    return g_options;
}

void ResetQuantityDisplayOptions()
{
    g_options = TQuantityDisplayOptions();
}
