/*
 * Holds the switch between project file layouts, zero until a reader raises it.
 */
#include "model/project/OlderProjectLayout.h"

BYTE g_bOlderProjectLayout = 0;
