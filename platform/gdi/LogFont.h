#pragma once
// CLogFont: a font described once in physical units (its height in inches) and turned into a
// device font record for each device context, so that it keeps its size on every device.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/String.h"

class CDC;

class CLogFont : public LOGFONT {
public:
    // "Arial", 0.17 inch.
    CLogFont();
    // The record as chosen on that device; the height in inches comes from its height there.
    CLogFont(const LOGFONT& logFont, CDC* dc);

    // The record with lfHeight set for the device.
    LOGFONT* GetLogFont(CDC* dc);
    double GetHeightInches() const { return m_heightInches; }
    // A height of 0 or less is ignored.
    void SetHeight(double inches);
    // "Arial, 12 pt".
    CString GetDisplayText() const;

    bool operator==(const CLogFont&) const = default;

private:
    double m_heightInches = 0.17;
};

// floor(x) + 1 when the fraction is at least one half, else floor(x).
double RoundHalfUp(double x);
// The text-metric height of the font on the device; the device's font is put back afterwards.
int GetFontHeight(const CFont* font, CDC* dc);
// lfHeight 31, DEFAULT_CHARSET, face "Arial", every other field 0.
void InitLogFontDefaults(LOGFONT& logFont);
// The system menu font: "Segoe UI", lfHeight -12 (9 points at 96 dpi), weight 400.
bool CreateMenuFont(CFont& font);
