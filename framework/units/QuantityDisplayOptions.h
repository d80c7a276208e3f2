#pragma once
// The process-wide options of quantity display, set by the application from the user's
// preferences at start-up and after the preferences dialog.

struct TQuantityDisplayOptions {
    // Lengths shown in feet are written as whole feet plus inches.
    bool feetAndInches = true;
    // Feet and inches are marked with ' and " instead of unit names.
    bool footInchMarks = true;
};

TQuantityDisplayOptions& GetQuantityDisplayOptions();
// Back to the start values; for tests.
void ResetQuantityDisplayOptions();
