#include "framework/report/TextFitting.h"

#include <algorithm>
#include <sstream>
#include <string>

double LineWidthOnAnyDevice(const CLogFont& font, const CString& line)
{
    constexpr double kMagnification = 8.0;
    CLogFont measured(font);
    double screen = 0.0;
    measured.GetScreenTextExtent(line, &screen, nullptr);
    measured.SetHeight(font.GetHeightInches() * kMagnification);
    double magnified = 0.0;
    measured.GetScreenTextExtent(line, &magnified, nullptr);
    return std::max(screen, magnified / kMagnification);
}

CString WrapToWidth(const CLogFont& font, const CString& text, double inches)
{
    if (LineWidthOnAnyDevice(font, text) <= inches)
        return text;
    std::istringstream words(text.str());
    std::string wrapped;
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (line.empty() || LineWidthOnAnyDevice(font, CString(longer.c_str())) <= inches) {
            line = longer;
            continue;
        }
        wrapped += line + "\n";
        line = word;
    }
    return CString((wrapped + line).c_str());
}
