#pragma once
// The font of every checks summary: 8-point "Tahoma", made on first use and shared.

#include "platform/gdi/GdiObjects.h"

const CFont& GetCheckSummaryFont();
// Drops it so that the next use makes it again; for tests.
void ResetCheckSummaryFont();
