#include "graphics/wall/FittedText.h"

#include "platform/gdi/DC.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

namespace {

int TextWidth(CDC* dc, const std::string& text)
{
    return dc->GetTextExtent(CString(text.c_str())).cx;
}

// The piece after the line and the separator while that fits the width, else on a new line,
// the full one kept.
void Append(CDC* dc, std::string& line, const std::string& separator, const std::string& piece, int width,
            std::vector<CString>& lines)
{
    const std::string longer = line.empty() ? piece : line + separator + piece;
    if (!line.empty() && TextWidth(dc, longer) > width) {
        lines.push_back(CString(line.c_str()));
        line = piece;
    } else {
        line = longer;
    }
}

// The part's words on lines no wider than the width; a word wider keeps a line of its own.
void BreakBetweenWords(CDC* dc, const std::string& part, int width, std::vector<CString>& lines)
{
    std::istringstream words(part);
    std::string line;
    for (std::string word; words >> word;)
        Append(dc, line, " ", word, width, lines);
    if (!line.empty())
        lines.push_back(CString(line.c_str()));
}

// The text's lines no wider than the width in the device's font: whole when it fits; else
// broken first at its runs of blanks, which part the texts a heading puts side by side (the
// concrete's and the masonry's combinations), then between words.
std::vector<CString> BreakToWidth(CDC* dc, const CString& text, int width)
{
    const std::string whole(text);
    if (TextWidth(dc, whole) <= width)
        return {text};
    static const std::regex gap(" {2,}");
    std::vector<CString> lines;
    std::string line;
    for (std::sregex_token_iterator part(whole.begin(), whole.end(), gap, -1), end; part != end; ++part) {
        const std::string piece = part->str();
        if (piece.empty())
            continue;
        if (TextWidth(dc, piece) > width) {
            if (!line.empty())
                lines.push_back(CString(line.c_str()));
            line.clear();
            BreakBetweenWords(dc, piece, width, lines);
            continue;
        }
        Append(dc, line, "    ", piece, width, lines);
    }
    if (!line.empty())
        lines.push_back(CString(line.c_str()));
    return lines;
}

} // namespace

TFittedText FitText(CDC* dc, const CRect& rect, const CString& text, const CFont& font)
{
    CSavedDC saved(dc);
    LOGFONT logFont = font.GetLogFontRecord();
    const int sign = logFont.lfHeight < 0 ? -1 : 1;
    for (;;) {
        TFittedText fitted;
        fitted.font = CFont(logFont);
        dc->SelectObject(fitted.font);
        fitted.lines = BreakToWidth(dc, text, rect.Width());
        fitted.lineHeight = dc->GetTextExtent("0").cy;
        int widest = 0;
        for (const CString& line : fitted.lines)
            widest = std::max(widest, dc->GetTextExtent(line).cx);
        const int height = std::abs(logFont.lfHeight);
        const bool fits = widest <= rect.Width() &&
                          (fitted.lines.size() == 1 || fitted.Height() <= rect.Height());
        if (fits || height <= 1)
            return fitted;
        logFont.lfHeight = sign * (height - 1);
        logFont.lfWidth = logFont.lfWidth * (height - 1) / height;
    }
}

int DrawFittedText(CDC* dc, const CRect& rect, const CString& text, const CFont& font, COLORREF color, UINT format)
{
    const TFittedText fitted = FitText(dc, rect, text, font);
    CSavedDC saved(dc);
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(fitted.font);
    dc->SetTextColor(color);
    if (fitted.lines.size() == 1) {
        CRect area = rect;
        dc->DrawText(fitted.lines.front(), area, format | DT_SINGLELINE | DT_NOPREFIX);
        return rect.top + fitted.lineHeight;
    }
    // A block of lines stands at the rectangle's top, or in its middle where one line would.
    int top = rect.top;
    if ((format & DT_VCENTER) != 0)
        top += std::max(0, (rect.Height() - fitted.Height()) / 2);
    for (const CString& line : fitted.lines) {
        CRect area(rect.left, top, rect.right, top + fitted.lineHeight);
        dc->DrawText(line, area, (format & ~DT_VCENTER) | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        top = area.bottom;
    }
    return top;
}
