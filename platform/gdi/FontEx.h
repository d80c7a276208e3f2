#pragma once
// CFontEx: a device font that remembers the height in inches it was made for.

#include "platform/gdi/GdiObjects.h"

class CDC;

class CFontEx : public CFont {
public:
    // A font of that height in inches (0 or less: 0.17), face and weight, for the device.
    BOOL CreateFontInches(double inches, const char* face, CDC* dc, int weight);
    // The record as it is; the height in inches is its lfHeight over the screen's vertical
    // resolution. FALSE, and nothing changed, for NULL or when there is no screen.
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    double GetHeightInches() const { return m_heightInches; }

private:
    double m_heightInches = 0.0;
};
