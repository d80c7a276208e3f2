/*
 * Counts, pads, splits, trims and replaces text, and hands text to the clipboard. Line splitting
 * first reduces line ends to one form and then uses the general split, so both follow its rule for
 * empty pieces. Identifier tests and whole-word replacement share one ASCII character test, so
 * they agree on where a word ends.
 */
#include "framework/util/StringEx.h"

#include "platform/wnd/Clipboard.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsAsciiIdentifierChar(char ch)
{
    // Explicit ranges keep the answer independent of the locale; bytes of accented letters count
    // as word boundaries.
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_';
}

} // namespace

bool CStringEx::IsIdentifierChar(int index) const
{
    if (index < 0 || index >= GetLength())
        return false;
    return IsAsciiIdentifierChar(GetAt(index));
}

int CStringEx::CountChar(char ch) const
{
    return static_cast<int>(std::count(str().begin(), str().end(), ch));
}

void CStringEx::PadRight(int length, char ch)
{
    if (GetLength() < length)
        *this += CString(ch, length - GetLength());
}

void CStringEx::Split(const CString& separator, CStringArray& pieces) const
{
    if (IsEmpty())
        return;
    int start = 0;
    if (!separator.IsEmpty()) {
        // "a,,b," cut at commas gives "a", "" and "b": start ends at 5, the text's length, and the
        // empty rest is dropped below. An empty separator skips the loop, so the whole text
        // becomes one piece.
        for (int at; (at = Find(separator, start)) >= 0; start = at + separator.GetLength())
            pieces.Add(Mid(start, at - start));
    }
    const CString rest = Mid(start);
    if (!rest.IsEmpty())
        pieces.Add(rest);
}

void CStringEx::SplitLines(CStringArray& lines, bool trim) const
{
    CStringEx text(*this);
    text.Replace("\r\n", "\n");
    if (!trim) {
        text.Split("\n", lines);
        return;
    }
    // Split into a separate array first, so that lines the caller already had are neither trimmed
    // nor dropped.
    CStringArray pieces;
    text.Split("\n", pieces);
    for (CString& line : pieces) {
        line.Trim();
        if (!line.IsEmpty())
            lines.Add(line);
    }
}

bool CStringEx::SplitAtFirst(char separator, CString& left, CString& right, bool trim) const
{
    const int at = Find(separator);
    if (at < 0)
        return false;
    // Later separators stay in the right part: "a=b=c" gives "a" and "b=c".
    left = Left(at);
    right = Mid(at + 1);
    if (trim) {
        left.Trim();
        right.Trim();
    }
    return true;
}

int CStringEx::TrimTrailingChar(char ch)
{
    const int before = GetLength();
    TrimRight(ch);
    return before - GetLength();
}

// One pass that builds the new text: each replacement costs its own length, however long the
// text. The character before a match is read from what was built, so a replacement that ends
// in an identifier character joins the word that follows it.
int CStringEx::ReplaceWholeWord(const CString& word, const CString& replacement)
{
    if (word.IsEmpty())
        return 0;
    const std::string& text = str();
    const std::string& needle = word.str(); // whole: a zero byte inside must not end it
    std::string result;
    std::size_t copied = 0;
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos;) {
        // Brings the result up to the match, so its last character is the one before the match.
        // For "b" to "c" in "ab+b", the match at 1 sees "a" and is joined; the one at 3 sees "+"
        // and is replaced, giving "ab+c".
        result.append(text, copied, at - copied);
        copied = at;
        const std::size_t end = at + needle.size();
        const bool joined = (!result.empty() && IsAsciiIdentifierChar(result.back()))
            || (end < text.size() && IsAsciiIdentifierChar(text[end]));
        if (joined) {
            // Moves on by one character, not by the word's length, so an overlapping match is
            // still found; the skipped text is copied with the next append.
            at = text.find(needle, at + 1);
            continue;
        }
        result += replacement.str();
        copied = end;
        ++count;
        at = text.find(needle, end);
    }
    if (count == 0)
        return 0;
    result.append(text, copied);
    *this = CString(std::move(result));
    return count;
}

bool CStringEx::CopyToClipboard(CWnd* window, const CString& text)
{
    CString copied = text;
    copied.Replace("\n", "\r\n");
    // The first replacement turned an existing "\r\n" into "\r\r\n"; this one restores it.
    copied.Replace("\r\r\n", "\r\n");
    if (!OpenClipboard(window != nullptr ? window->GetSafeHwnd() : nullptr))
        return false;
    // The memory before the clipboard is emptied: without it the clipboard keeps its text.
    const std::size_t size = static_cast<std::size_t>(copied.GetLength()) + 1;
    // The clipboard takes movable global memory, and the extra byte counted in size holds the
    // terminating zero that CF_TEXT needs.
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        CloseClipboard();
        return false;
    }
    EmptyClipboard();
    std::memcpy(GlobalLock(memory), copied.GetString(), size);
    GlobalUnlock(memory);
    // Memory the clipboard accepts belongs to the system from here on, so it must not be freed or
    // written to afterwards.
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    return true;
}
