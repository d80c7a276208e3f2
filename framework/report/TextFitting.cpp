#include "framework/report/TextFitting.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

// The line's extent on the screen as it is and at eight times its size, each side the larger.
TSizeInches ExtentOnAnyDevice(const CLogFont& font, const CString& line)
{
    CLogFont measured(font);
    TSizeInches screen;
    measured.GetScreenTextExtent(line, &screen.width, &screen.height);
    measured.SetHeight(font.GetHeightInches() * kFineMagnification);
    TSizeInches magnified;
    measured.GetScreenTextExtent(line, &magnified.width, &magnified.height);
    return {std::max(screen.width, magnified.width / kFineMagnification),
            std::max(screen.height, magnified.height / kFineMagnification)};
}

} // namespace

double LineWidthOnAnyDevice(const CLogFont& font, const CString& line)
{
    return ExtentOnAnyDevice(font, line).width;
}

double LineHeightOnAnyDevice(const CLogFont& font)
{
    return ExtentOnAnyDevice(font, "X").height;
}

namespace {

// One line of text broken at its blanks.
std::string WrapLine(const CLogFont& font, const std::string& text, double inches)
{
    if (LineWidthOnAnyDevice(font, CString(text.c_str())) <= inches)
        return text;
    std::istringstream words(text);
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
    return wrapped + line;
}

} // namespace

CString WrapToWidth(const CLogFont& font, const CString& text, double inches)
{
    std::istringstream lines(text.str());
    std::string wrapped;
    bool first = true;
    for (std::string line; std::getline(lines, line); first = false) {
        if (!first)
            wrapped += '\n';
        wrapped += WrapLine(font, line, inches);
    }
    return CString(wrapped.c_str());
}

double WidestWordWidth(const CLogFont& font, const CString& text)
{
    std::istringstream words(text.str());
    double widest = 0.0;
    for (std::string word; words >> word;)
        widest = std::max(widest, LineWidthOnAnyDevice(font, CString(word.c_str())));
    return widest;
}
