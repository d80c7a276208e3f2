#pragma once
// How a LOGFONT becomes a Qt font: the face substitution table (the faces the program asks
// for drawn with the Debian fonts that stand in for them) and the one rounding rule that turns
// a face's design metrics into pixels. Internal to the Qt devices.

#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/String.h"

#include <QFont>
#include <QString>

#include <string>
#include <unordered_map>
#include <vector>

struct TResolvedFont {
    QFont font;
    double em = 0;     // the pixel size
    int ascent = 0;    // the Windows ascent and descent at that size, rounded half up
    int descent = 0;
    double escapementDegrees = 0;  // counter-clockwise
    int symbolMap = 0;  // which code points the face's own encoding maps (0 none)
    // The widths of the texts measured in the font so far, by text: a report measures the
    // same texts many times over.
    mutable std::unordered_map<std::string, double> measuredWidths;
};

// The font for the record on a device of that resolution; cached.
const TResolvedFont& ResolveFont(const LOGFONT& logFont, int pixelsPerInch);
// The text, decoded from Windows-1252 (or from the face's own encoding for Symbol and
// Wingdings), for drawing in the resolved font.
QString TextForFont(const CString& text, const TResolvedFont& font);
// The family a face name is drawn with (Liberation Sans for any face not in the table).
QString SubstituteFamily(const char* face);
// The faces of the table whose substitute is not installed, each with the Debian package to
// install; empty when every one resolves.
std::vector<QString> MissingSubstituteFaces();
// Windows-1252 to Qt and back.
QString ToQString(const CString& text);
CString FromQString(const QString& text);
