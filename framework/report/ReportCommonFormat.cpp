/*
 * Keeps the fonts in one array that the setters fill by copying, group by group, through GetFont.
 * SetFontsFrom feeds the three setters from the preferences.
 */
#include "framework/report/ReportCommonFormat.h"

#include "framework/drawing/WallDrawerPreferencesProvider.h"

#include <cassert>

void CReportCommonFormat::SetFirstFonts(const CLogFont* font1, const CLogFont* font2)
{
    if (font1 != nullptr)
        GetFont(fontGroupBoxTitle) = *font1;
    if (font2 != nullptr)
        GetFont(fontUnderlinedTitle) = *font2;
}

void CReportCommonFormat::SetMiddleFonts(const CLogFont& a, const CLogFont& b, const CLogFont& c)
{
    for (const EFont font : {fontSpareText1, fontTableText, fontSpareText2})
        GetFont(font) = a;
    for (const EFont font : {fontSpareHeader1, fontTableHeader, fontSpareHeader2})
        GetFont(font) = b;
    GetFont(fontTableGroupTitle) = c;
}

void CReportCommonFormat::SetLastFonts(const CLogFont& font10, const CLogFont& font11, int value1, int value2)
{
    GetFont(fontEquation) = font10;
    GetFont(fontEquationGroupHeader) = font11;
    m_value1 = value1;
    m_value2 = value2;
}

void CReportCommonFormat::SetFontsFrom(const CWallDrawerPreferencesProvider& preferences)
{
    const CLogFont dimension = preferences.GetDimensionFont();
    SetMiddleFonts(dimension, preferences.GetTableColumnHeaderFont(), dimension);
    // Held in a variable because SetFirstFonts takes a pointer; the null beside it is what leaves
    // font 2 alone.
    const CLogFont outline = preferences.GetCalcOutlineFont();
    SetFirstFonts(&outline, nullptr);
    SetLastFonts(preferences.GetEquationFont(), preferences.GetEquationGroupHeaderFont(),
                 static_cast<int>(preferences.GetEquationsColor()), static_cast<int>(preferences.GetEquationHeadersColor()));
}

// Answers the stored font itself, so an assignment through the reference changes what later
// readers get. Number 10 is element 9 of the array. The range is checked by an assert alone, which
// a build with NDEBUG leaves out, so callers have to pass 1 to 11.
CLogFont& CReportCommonFormat::GetFont(int number)
{
    assert(number >= 1 && number <= kFontCount && "common fonts are numbered 1 to 11");
    return m_fonts[number - 1];
}
