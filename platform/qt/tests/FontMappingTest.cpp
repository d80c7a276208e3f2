/*
 * Checks how a LOGFONT becomes a Qt font: the substitute family, the em, the cell height, the text
 * width and the characters sent to it. The tests measure through a device context on a small image
 * or ask ResolveFont directly at 96 pixels per inch. Expected families name concrete fonts, so
 * these must be installed where the tests run.
 */
#include "platform/gdi/LogFont.h"
#include "platform/qt/FontMapping.h"
#include "platform/qt/ImageDC.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// A positive height asks for a cell height and a negative one for an em, as in GDI, so
// Face("Arial", 15) and Face("Arial", -15) give fonts of different sizes.
LOGFONT Face(const char* face, LONG height, LONG weight = 0)
{
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    logFont.SetFaceName(face);
    return logFont;
}

// Measures through a real device context, so the result includes the rounding of ascent and
// descent to whole pixels. One pixel of image is enough because nothing is drawn.
TEXTMETRIC MetricsOf(const LOGFONT& logFont)
{
    CImageDC dc(CSize(1, 1));
    dc.SelectObject(CFont(logFont));
    TEXTMETRIC metrics;
    dc.GetTextMetrics(metrics);
    return metrics;
}

TEST(FontMapping, EveryFaceResolvesToItsSubstituteAtTheAskedHeight)
{
    struct TCase {
        const char* face;
        const char* family;
    };
    const TCase cases[] = {
        {"Arial", "Liberation Sans"},           {"MS Sans Serif", "Liberation Sans"},   {"MS Shell Dlg", "Liberation Sans"},
        {"Microsoft Sans Serif", "Liberation Sans"}, {"Some Face", "Liberation Sans"}, {"Arial Narrow", "Liberation Sans Narrow"},
        {"Arial Black", "DejaVu Sans"},         {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"},
        {"Lucida Console", "Liberation Mono"},  {"Verdana", "DejaVu Sans"},          {"Tahoma", "DejaVu Sans Condensed"},
        {"Segoe UI", "DejaVu Sans Condensed"},  {"Symbol", "Liberation Serif"},       {"Wingdings", "DejaVu Sans"},
    };
    // Both signs are tried for each face: 15 must give a cell of exactly 15 pixels, and -15 an em
    // of exactly 15. QFontInfo reports the family Qt really found, which shows a font that is not
    // installed.
    for (const TCase& test : cases) {
        EXPECT_EQ(MetricsOf(Face(test.face, 15)).tmHeight, 15) << test.face;
        const TResolvedFont& byEm = ResolveFont(Face(test.face, -15), 96);
        EXPECT_DOUBLE_EQ(byEm.em, 15.0) << test.face;
        EXPECT_EQ(QFontInfo(byEm.font).family().toStdString(), test.family) << test.face;
    }
}

TEST(FontMapping, CellHeightsFollowTheRoundingRule)
{
    // Liberation Sans: Windows ascent 1854 and descent 434 of 2048 units; at an em of 11 the
    // ascent 9.96 rounds to 10 and the descent 2.33 to 2.
    const TEXTMETRIC dialog = MetricsOf(Face("MS Shell Dlg", -11));
    EXPECT_EQ(dialog.tmAscent, 10);
    EXPECT_EQ(dialog.tmDescent, 2);
    EXPECT_EQ(dialog.tmHeight, 12);
    // A height of 0 is a 16-pixel cell.
    EXPECT_EQ(MetricsOf(Face("Arial", 0)).tmHeight, 16);
}

TEST(FontMapping, AFontInInchesKeepsItsCellHeight)
{
    CImageDC dc(CSize(1, 1));
    CLogFont title;
    title.SetFaceName("Verdana");
    // 0.16 inch at 96 pixels per inch is 15.36, which becomes a height of 15; being positive, it
    // is a cell height.
    title.SetHeight(0.16);
    title.lfWeight = FW_BOLD;
    const LOGFONT* logFont = title.GetLogFont(&dc);
    EXPECT_EQ(logFont->lfHeight, 15);
    EXPECT_EQ(MetricsOf(*logFont).tmHeight, 15);
}

TEST(FontMapping, TheMenuFontIsThePlatformsDefault)
{
    CFont menu;
    ASSERT_TRUE(CreateMenuFont(menu));
    const TResolvedFont& resolved = ResolveFont(menu.GetLogFontRecord(), 96);
    EXPECT_STREQ(menu.GetLogFontRecord().lfFaceName, "Segoe UI");
    EXPECT_DOUBLE_EQ(resolved.em, 12.0);
    EXPECT_EQ(QFontInfo(resolved.font).family().toStdString(), "DejaVu Sans Condensed");
}

TEST(FontMapping, TheNarrowFaceIsNarrower)
{
    CImageDC dc(CSize(1, 1));
    const CString sample = "Retaining Wall Design 0123456789";
    // At an em of 100 pixels the rounding of the widths is small beside the text's length, so the
    // ratio can be held between 0.78 and 0.86.
    dc.SelectObject(CFont(Face("Arial", -100)));
    const double wide = dc.GetTextExtent(sample).cx;
    dc.SelectObject(CFont(Face("Arial Narrow", -100)));
    const double narrow = dc.GetTextExtent(sample).cx;
    EXPECT_GT(narrow / wide, 0.78);
    EXPECT_LT(narrow / wide, 0.86);
}

TEST(FontMapping, TextCrossesToQtAsWindows1252)
{
    // Byte 0x81 has no character in Windows-1252 and becomes the replacement character U+FFFD.
    EXPECT_EQ(ToQString("\x80 \xB0 \x81"), QString::fromUtf8("\u20AC \u00B0 \uFFFD"));
    EXPECT_EQ(FromQString(QString::fromUtf8("5 \u00B0 \u20AC")), "5 \xB0 \x80");
    TResolvedFont symbol = ResolveFont(Face("Symbol", 12), 96);
    EXPECT_EQ(TextForFont("gf", symbol), QString::fromUtf8("\u03B3\u03C6"));
    // The Symbol font's operators, as its published encoding places them: >= <= therefore
    // times divide radical dot not-equal approximately infinity plus-minus degree minus.
    EXPECT_EQ(TextForFont("\xB3\xA3\\\xB4\xB8\xD6\xD7\xB9\xBB\xA5\xB1\xB0-", symbol),
              QString::fromUtf8("\u2265\u2264\u2234\u00D7\u00F7\u221A\u22C5\u2260\u2248\u221E\u00B1\u00B0\u2212"));
    EXPECT_EQ(TextForFont("(1)=\xF0", symbol), QString::fromUtf8("(1)=\u00F0")) << "kept where the font has nothing";
    TResolvedFont wingdings = ResolveFont(Face("Wingdings", 12), 96);
    EXPECT_EQ(TextForFont("\xFC\xFB", wingdings), QString::fromUtf8("\u2714\u2718"));
}

TEST(FontMapping, EverySymbolTheFormulasUseHasAGlyph)
{
    // Greek letters, >= <= therefore arrow dot fraction bar and the horizontal extender.
    const TResolvedFont& symbol = ResolveFont(Face("Symbol", -20), 96);
    const QString text = TextForFont("abfglmpqrsy\xB3\xA3\\\xAE\xD7\xA4\xBE", symbol);
    QTextLayout layout(text, symbol.font);
    // QTextLayout has no glyph runs until a line has been created between beginLayout and
    // endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 index : run.glyphIndexes()) {
            // Glyph 0 is a font's missing-glyph box.
            EXPECT_NE(index, 0u) << "a character of " << run.rawFont().familyName().toStdString() << " drawn as a missing glyph";
            ++glyphs;
        }
    }
    // One glyph for each character: none was dropped or merged, so the loop above looked at them
    // all.
    EXPECT_EQ(glyphs, text.size());
}

} // namespace
