#pragma once
// The eleven fonts and two colour values a report offers its items: titles in a group-box
// frame and underlined titles, the detailed report's tables, and its calculation items with
// the two values.

#include "platform/gdi/LogFont.h"

#include <array>

class CWallDrawerPreferencesProvider;

class CReportCommonFormat {
public:
    // The fonts by number; 3, 4, 8 and 9 are set but no report reads them.
    enum EFont {
        fontGroupBoxTitle = 1,
        fontUnderlinedTitle = 2,
        fontSpareText1 = 3,
        fontSpareHeader1 = 4,
        fontTableText = 5,
        fontTableHeader = 6,
        fontTableGroupTitle = 7,
        fontSpareText2 = 8,
        fontSpareHeader2 = 9,
        fontEquation = 10,
        fontEquationGroupHeader = 11,
    };
    static constexpr int kFontCount = fontEquationGroupHeader;

    // A NULL font leaves that font as it is.
    void SetFirstFonts(const CLogFont* font1, const CLogFont* font2);
    // Fonts 3, 5 and 8 become a; 4, 6 and 9 become b; 7 becomes c.
    void SetMiddleFonts(const CLogFont& a, const CLogFont& b, const CLogFont& c);
    void SetLastFonts(const CLogFont& font10, const CLogFont& font11, int value1, int value2);
    // The fonts of printed reports from the preferences: font 1 the calculation outline's,
    // fonts 3, 5, 7 and 8 the dimensions', 4, 6 and 9 the table column headers', 10 and 11 the
    // equations' and their group headers'; the values the equations' and equation headers'
    // colours. Font 2 stays.
    void SetFontsFrom(const CWallDrawerPreferencesProvider& preferences);

    // Numbered from 1 (EFont).
    CLogFont& GetFont(int number);
    int GetValue1() const { return m_value1; }
    int GetValue2() const { return m_value2; }

private:
    std::array<CLogFont, kFontCount> m_fonts;
    int m_value1 = 0;
    int m_value2 = 0;
};
