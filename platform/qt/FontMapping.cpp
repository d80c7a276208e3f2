/*
 * Turns a font record into a Qt font with pixel metrics, and text bytes into the characters to
 * draw with it. On a cache miss the face name picks a substitute, whose font tables give the
 * ascent and descent in design units; the asked height then gives the em size, and from that come
 * the point size and the rounded metrics. The symbol map stored with the font later decides how
 * its text is decoded, so text must be converted with the font it is drawn in.
 */
#include "platform/qt/FontMapping.h"

#include "platform/gdi/LogFont.h"
#include "platform/mfc/Windows1252.h"
#include "platform/mfc/WindowTextCodePage.h"
#include "platform/qt/SymbolEncoding.h"

#include <QFontInfo>
#include <QRawFont>

#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace {

enum ESymbolMap { kNoMap = 0, kSymbolMap = 1, kWingdingsMap = 2 };

struct TSubstitute {
    const char* asked;
    const char* family;
    bool bold;
    ESymbolMap map;
    const char* package;
};

// The first entry also serves every face that is not listed, so it must stay first.
constexpr TSubstitute kSubstitutes[] = {
    {"Arial", "Liberation Sans", false, kNoMap, "fonts-liberation"},
    {"MS Sans Serif", "Liberation Sans", false, kNoMap, "fonts-liberation"},
    {"MS Shell Dlg", "Liberation Sans", false, kNoMap, "fonts-liberation"},
    {"Microsoft Sans Serif", "Liberation Sans", false, kNoMap, "fonts-liberation"},
    {"Arial Narrow", "Liberation Sans Narrow", false, kNoMap, "fonts-liberation"},
    {"Arial Black", "DejaVu Sans", true, kNoMap, "fonts-dejavu-core"},
    {"Times New Roman", "Liberation Serif", false, kNoMap, "fonts-liberation"},
    {"Courier New", "Liberation Mono", false, kNoMap, "fonts-liberation"},
    {"Lucida Console", "Liberation Mono", false, kNoMap, "fonts-liberation"},
    {"Verdana", "DejaVu Sans", false, kNoMap, "fonts-dejavu-core"},
    {"Tahoma", "DejaVu Sans Condensed", false, kNoMap, "fonts-dejavu-extra"},
    {"Segoe UI", "DejaVu Sans Condensed", false, kNoMap, "fonts-dejavu-extra"},
    {"Symbol", "Liberation Serif", false, kSymbolMap, "fonts-liberation"},
    {"Wingdings", "DejaVu Sans", false, kWingdingsMap, "fonts-dejavu-core"},
};

const TSubstitute& SubstituteFor(const char* face)
{
    for (const TSubstitute& substitute : kSubstitutes) {
        if (CString(face).CompareNoCase(substitute.asked) == 0)
            return substitute;
    }
    return kSubstitutes[0];
}

// Only two Wingdings bytes have a mapping of their own here; the others are read as Windows-1252.
char32_t MapSymbol(unsigned char byte, int map)
{
    if (map == kSymbolMap)
        return SymbolToCodePoint(byte);
    if (map == kWingdingsMap && byte == 0xFC)
        return 0x2714;
    if (map == kWingdingsMap && byte == 0xFB)
        return 0x2718;
    return Windows1252ToCodePoint(byte);
}

struct TDesignMetrics {
    double unitsPerEm = 2048;
    double ascent = 0;
    double descent = 0;
};

// Gives 0 when the table is missing or too short. The value is unsigned: a signed field of -434
// comes back as 65102.
int ReadBigEndian(const QByteArray& table, int offset, int bytes)
{
    if (table.size() < offset + bytes)
        return 0;
    int value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<unsigned char>(table[offset + i]);
    return value;
}

// The face's Windows ascent and descent (OS/2 usWinAscent, usWinDescent) in design units, or
// its hhea ascender and descender when it has no OS/2 table.
TDesignMetrics DesignMetrics(const QFont& font)
{
    QFont probe(font);
    probe.setPixelSize(100);
    const QRawFont raw = QRawFont::fromFont(probe);
    TDesignMetrics metrics;
    // Never 0, since Rounded divides by it.
    metrics.unitsPerEm = raw.unitsPerEm() > 0 ? raw.unitsPerEm() : 2048;
    const QByteArray os2 = raw.fontTable("OS/2");
    // The descent field ends at byte 78 (76 + 2), so this length covers both reads.
    if (os2.size() >= 78) {
        metrics.ascent = ReadBigEndian(os2, 74, 2);
        metrics.descent = ReadBigEndian(os2, 76, 2);
        return metrics;
    }
    const QByteArray hhea = raw.fontTable("hhea");
    metrics.ascent = ReadBigEndian(hhea, 4, 2);
    // The hhea descender is a signed, normally negative number read as unsigned: -434 arrives as
    // 65102, and 65536 - 65102 gives the 434 wanted below the baseline.
    metrics.descent = 0x10000 - ReadBigEndian(hhea, 6, 2);
    return metrics;
}

int Rounded(double units, double em, const TDesignMetrics& design)
{
    return static_cast<int>(RoundHalfUp(units * em / design.unitsPerEm));
}

// The two parts are rounded apart, as Resolve stores them: 10.5 and 2.5 give 11 + 3 = 14, where
// rounding their sum would give 13.
int CellHeight(double em, const TDesignMetrics& design)
{
    return Rounded(design.ascent, em, design) + Rounded(design.descent, em, design);
}

// The pixel size whose cell height is the one asked: a whole size when one gives it, else the
// largest fractional size that does.
double EmForCellHeight(int cell, const TDesignMetrics& design)
{
    const double exact = cell * design.unitsPerEm / (design.ascent + design.descent);
    // Tries whole sizes around the exact one, the largest first. With ascent 1854, descent 434 and
    // 2048 units, a cell of 16 gives 14.32: sizes 16 and 15 both make a cell of 17, and 14 makes
    // 13 + 3 = 16.
    for (int em = static_cast<int>(std::floor(exact)) + 2; em >= std::max(1, static_cast<int>(exact) - 2); --em) {
        if (CellHeight(em, design) == cell)
            return em;
    }
    double low = exact * 0.9;
    double high = exact * 1.1;
    // The cell height never falls as the size grows, so halving works: low takes sizes whose cell
    // is at most the one asked, high those above it. Sixty halvings bring the two together to
    // about the precision of a double.
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (CellHeight(middle, design) <= cell ? low : high) = middle;
    }
    return low;
}

using TFontKey = std::tuple<std::string, int>;

// The key is the raw bytes of the record, including what follows the terminator in the face name.
// Records that differ only there get separate entries, so callers do best to zero a record before
// filling it.
TFontKey KeyOf(const LOGFONT& logFont, int pixelsPerInch)
{
    return {std::string(reinterpret_cast<const char*>(&logFont), sizeof(LOGFONT)), pixelsPerInch};
}

TResolvedFont Resolve(const LOGFONT& logFont, int pixelsPerInch)
{
    const TSubstitute& substitute = SubstituteFor(logFont.lfFaceName);
    TResolvedFont resolved;
    QFont& font = resolved.font;
    font.setFamily(substitute.family);
    // A weight of 0 leaves the choice open and becomes normal. The clamp keeps to the range QFont
    // accepts.
    const int weight = substitute.bold ? FW_BOLD : (logFont.lfWeight != 0 ? logFont.lfWeight : FW_NORMAL);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The Symbol face's stand-in has its Greek letters but not all its operators (therefore,
    // dot): those alone come from another face.
    const int merging = substitute.map == kSymbolMap ? 0 : QFont::NoFontMerging;
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(
        (logFont.lfQuality == NONANTIALIASED_QUALITY ? QFont::NoAntialias : QFont::PreferAntialias) | merging));
    const TDesignMetrics design = DesignMetrics(font);
    // A positive height asks for the whole cell, a negative one for the em size itself: -12 gives
    // an em of 12 without any search. Zero takes a cell of 16.
    const int cell = logFont.lfHeight == 0 ? 16 : logFont.lfHeight;
    resolved.em = cell < 0 ? -cell : EmForCellHeight(cell, design);
    // Set in points because setPixelSize takes only whole numbers and the em may be fractional. At
    // 96 pixels per inch an em of 16 is 12 points; the device drawn on must have the same
    // resolution to get the 16 back.
    font.setPointSizeF(resolved.em * 72.0 / pixelsPerInch);
    resolved.ascent = Rounded(design.ascent, resolved.em, design);
    resolved.descent = Rounded(design.descent, resolved.em, design);
    // The record counts in tenths of a degree: 900 is 90 degrees.
    resolved.escapementDegrees = logFont.lfEscapement / 10.0;
    resolved.symbolMap = substitute.map;
    return resolved;
}

} // namespace

const TResolvedFont& ResolveFont(const LOGFONT& logFont, int pixelsPerInch)
{
    // Adding to a std::map moves no entry, so references handed out earlier stay valid, along with
    // the widths measured in them.
    static std::map<TFontKey, TResolvedFont> cache;
    const TFontKey key = KeyOf(logFont, pixelsPerInch);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, Resolve(logFont, pixelsPerInch)).first;
    return found->second;
}

QString TextForFont(const CString& text, const TResolvedFont& font)
{
    // Bytes for a symbol face are codes of that face and not text, so they take the loop below
    // even when the code page is UTF-8.
    if (font.symbolMap == kNoMap && WindowTextCodePage() == EWindowTextCodePage::Utf8)
        return QString::fromStdString(text.str());
    QString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        // Without the cast a signed char above 0x7F would turn negative before the lookup.
        const char32_t code = MapSymbol(static_cast<unsigned char>(text[i]), font.symbolMap);
        out += QString::fromUcs4(&code, 1);
    }
    return out;
}

QString SubstituteFamily(const char* face)
{
    return SubstituteFor(face).family;
}

std::vector<QString> MissingSubstituteFaces()
{
    std::vector<QString> missing;
    for (const TSubstitute& substitute : kSubstitutes) {
        QFont font(substitute.family);
        font.setStyleStrategy(QFont::NoFontMerging);
        // QFontInfo tells the family really used, which differs when the one asked for is not
        // installed. Each face is reported by itself: without Liberation Sans, four entries give a
        // message.
        if (QFontInfo(font).family() != substitute.family)
            missing.push_back(QString("%1 needs the font %2: install the Debian package %3").arg(substitute.asked, substitute.family,
                                                                                                substitute.package));
    }
    return missing;
}

QString ToQString(const CString& text)
{
    return QString::fromStdString(WindowTextToUtf8(text.str()));
}

CString FromQString(const QString& text)
{
    // Passed as a C string, so the text ends at its first zero character.
    return CString(Utf8ToWindowText(text.toStdString()).c_str());
}
