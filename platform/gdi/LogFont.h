#pragma once
// CLogFont: a font described once in physical units (its height in inches) and turned into a
// device font record for each device context, so that it keeps its size on every device.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/String.h"

class CArchive;
class CDC;

class CLogFont : public LOGFONT {
public:
    // "Arial", 0.17 inch.
    CLogFont();
    // The face at that size in points, weight 700 when bold else 400.
    CLogFont(const char* face, double points, BOOL bold, BOOL underline, BOOL italic);
    // The record as chosen on that device; the height in inches comes from its height there.
    CLogFont(const LOGFONT& logFont, CDC* dc);

    // The record with lfHeight set for the device (the height in inches times its vertical
    // resolution, truncated).
    LOGFONT* GetLogFont(CDC* dc);
    // The font gets a device font made for the device.
    void CreateFont(CFont& font, CDC* dc);
    double GetHeightInches() const { return m_heightInches; }
    // A height of 0 or less (or not finite) is ignored.
    void SetHeight(double inches);
    // At most 31 characters are kept.
    void SetFaceName(const char* face) { LOGFONT::SetFaceName(face); }
    void SetUnderline(BYTE underline) { lfUnderline = underline; }
    // "Arial, 12 pt".
    CString GetDisplayText() const;
    // The text's extent in this font on the device, in inches; nothing is written without a
    // device or a resolution. The device's font is put back.
    void GetTextExtent(const CString& text, CDC* dc, double* width, double* height);
    // The same on the screen device; nothing is written when there is no screen.
    void GetScreenTextExtent(const CString& text, double* width, double* height);

    bool operator==(const CLogFont&) const = default;

private:
    double m_heightInches = 0.17;
};

// The record: the LOGFONT fields in order (lfHeight the screen's height at the time of
// writing), the face name as a string and the height in inches as a double; no version.
// Reading changes nothing unless the whole record is read, and a stored height of 0 or less
// keeps the font's height.
CArchive& operator<<(CArchive& ar, const CLogFont& font);
CArchive& operator>>(CArchive& ar, CLogFont& font);

// floor(x) + 1 when the fraction is at least one half, else floor(x).
double RoundHalfUp(double x);
// The text-metric height of the font on the device; the device's font is put back afterwards.
int GetFontHeight(const CFont* font, CDC* dc);
// The same on the screen device; 0 when there is no screen.
int GetScreenFontHeight(const CFont* font);
// lfHeight 31, DEFAULT_CHARSET, face "Arial", every other field 0.
void InitLogFontDefaults(LOGFONT& logFont);
void ResetLogFont(LOGFONT& logFont);
// The system menu font: "Segoe UI", lfHeight -12 (9 points at 96 dpi), weight 400.
bool CreateMenuFont(CFont& font);
