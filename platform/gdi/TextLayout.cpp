/*
 * Turns a text into the lines to draw, with widths coming from the caller's measure function.
 * LayoutText strips the prefixes, splits at line ends, breaks paragraphs at blanks and last
 * shortens what is too wide. The prefixes go first because the underline index counts characters
 * of the stripped text; splitting and breaking then rebase it to the piece that holds the
 * character.
 */
#include "platform/gdi/TextLayout.h"

#include "platform/gdi/DC.h"

namespace {

// The text without its prefix characters, and the index of the first underlined character.
TTextLine StripPrefixes(const CString& text)
{
    TTextLine line;
    std::string out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch != '&') {
            out += ch;
            continue;
        }
        if (i + 1 < text.GetLength() && text[i + 1] == '&') {
            out += '&';
            ++i;
        } else if (i + 1 < text.GetLength() && line.underline < 0) {
            // The next character will land at this index: "Save &As" gives 5. Later single
            // prefixes are dropped without moving the underline, and so is one at the very end of
            // the text.
            line.underline = static_cast<int>(out.size());
        }
    }
    line.text = CString(out);
    return line;
}

std::vector<TTextLine> SplitAtLineEnds(const TTextLine& whole)
{
    std::vector<TTextLine> lines;
    const CString& text = whole.text;
    int start = 0;
    const auto add = [&](int end) {
        TTextLine line{text.Mid(start, end - start), -1};
        if (whole.underline >= start && whole.underline < end)
            line.underline = whole.underline - start;
        if (!line.text.IsEmpty() && line.text[line.text.GetLength() - 1] == '\r')
            line.text = line.text.Left(line.text.GetLength() - 1);
        lines.push_back(line);
    };
    for (int end = text.Find('\n'); end >= 0; end = text.Find('\n', start)) {
        add(end);
        start = end + 1;
    }
    // The rest after the last line end is added even when empty, so "a\n" gives two lines and an
    // empty text gives one.
    add(text.GetLength());
    return lines;
}

// Breaks one line at blanks (and inside words wider than the width when asked).
void BreakLine(const TTextLine& line, int width, bool breakWords, const std::function<int(const CString&)>& measure,
               std::vector<TTextLine>& out)
{
    const CString& text = line.text;
    int lineStart = -1;  // index in text where the current output line starts
    int lineEnd = 0;
    const auto emit = [&](int start, int end) {
        TTextLine piece{text.Mid(start, end - start), -1};
        if (line.underline >= start && line.underline < end)
            piece.underline = line.underline - start;
        out.push_back(piece);
    };
    int i = 0;
    while (i <= text.GetLength()) {
        while (i < text.GetLength() && text[i] == ' ')
            ++i;
        int wordEnd = i;
        while (wordEnd < text.GetLength() && text[wordEnd] != ' ')
            ++wordEnd;
        if (wordEnd == i)
            break;
        const int candidateStart = lineStart < 0 ? i : lineStart;
        // The candidate runs from the line's start to the end of this word. If it is too wide, the
        // line so far goes out and the same word is tried again as the start of a new line. With
        // one unit per character and width 5, "aa bb cc" gives "aa bb" and "cc".
        if (lineStart >= 0 && measure(text.Mid(candidateStart, wordEnd - candidateStart)) > width) {
            emit(lineStart, lineEnd);
            lineStart = -1;
            continue;
        }
        if (lineStart < 0 && breakWords && measure(text.Mid(i, wordEnd - i)) > width) {
            // At least one character goes out even if it is wider than the width; otherwise i
            // would not advance and the loop would not end. At width 3, "abcdefg" gives "abc",
            // "def" and "g".
            int end = i + 1;
            while (end < wordEnd && measure(text.Mid(i, end + 1 - i)) <= width)
                ++end;
            emit(i, end);
            i = end;
            continue;
        }
        if (lineStart < 0)
            lineStart = i;
        // The end stays at the word, so blanks at a break belong to neither line.
        lineEnd = wordEnd;
        i = wordEnd;
    }
    // Without an open line, a paragraph of blanks still gives one empty line, while a word already
    // sent out in pieces adds nothing.
    if (lineStart >= 0)
        emit(lineStart, lineEnd);
    else if (out.empty() || text.IsEmpty())
        out.push_back(TTextLine{CString(), -1});
}

CString EndEllipsis(const CString& text, int width, const std::function<int(const CString&)>& measure)
{
    for (int keep = text.GetLength() - 1; keep > 0; --keep) {
        const CString shortened = text.Left(keep) + "...";
        if (measure(shortened) <= width)
            return shortened;
    }
    // The dots are the least that is answered, even where they are wider than the width.
    return "...";
}

CString PathEllipsis(const CString& text, int width, const std::function<int(const CString&)>& measure)
{
    const int lastSeparator = std::max(text.ReverseFind('\\'), text.ReverseFind('/'));
    if (lastSeparator <= 0)
        return EndEllipsis(text, width, measure);
    // The tail keeps its separator and is not shortened, so the result can exceed the width.
    // "C:\docs\report.txt" is first tried as "C:\doc...\report.txt".
    const CString tail = text.Mid(lastSeparator);
    for (int keep = lastSeparator - 1; keep > 0; --keep) {
        const CString shortened = text.Left(keep) + "..." + tail;
        if (measure(shortened) <= width)
            return shortened;
    }
    return "..." + tail;
}

} // namespace

std::vector<TTextLine> LayoutText(const CString& text, int width, UINT format, const std::function<int(const CString&)>& measure)
{
    const TTextLine whole = (format & DT_NOPREFIX) ? TTextLine{text, -1} : StripPrefixes(text);
    std::vector<TTextLine> lines;
    if (format & DT_SINGLELINE) {
        lines.push_back(whole);
    } else if (!(format & DT_WORDBREAK)) {
        lines = SplitAtLineEnds(whole);
    } else {
        for (const TTextLine& paragraph : SplitAtLineEnds(whole)) {
            // Each paragraph needs a fresh vector, since BreakLine looks at whether its output is
            // empty to decide on a blank line.
            std::vector<TTextLine> broken;
            BreakLine(paragraph, width, (format & DT_EDITCONTROL) != 0, measure, broken);
            lines.insert(lines.end(), broken.begin(), broken.end());
        }
    }
    if (format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)) {
        for (TTextLine& line : lines) {
            if (measure(line.text) <= width)
                continue;
            line.text = (format & DT_PATH_ELLIPSIS) ? PathEllipsis(line.text, width, measure) : EndEllipsis(line.text, width, measure);
            // The underlined character may have been cut away or moved, so its index no longer
            // holds.
            line.underline = -1;
        }
    }
    return lines;
}
