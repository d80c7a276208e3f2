#include "framework/util/StringEx.h"

#include <algorithm>

namespace {

bool IsAsciiIdentifierChar(char ch)
{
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

int CStringEx::ReplaceWholeWord(const CString& word, const CString& replacement)
{
    if (word.IsEmpty())
        return 0;
    // The word's whole length is searched: a zero byte inside it must not end it.
    const auto find = [&](std::size_t from) { return str().find(word.str(), from); };
    int count = 0;
    for (std::size_t found = find(0); found != std::string::npos; found = find(found)) {
        const int at = static_cast<int>(found);
        const int end = at + word.GetLength();
        if (IsIdentifierChar(at - 1) || IsIdentifierChar(end)) {
            ++found;
            continue;
        }
        *this = Left(at) + replacement + Mid(end);
        found += static_cast<std::size_t>(replacement.GetLength());
        ++count;
    }
    return count;
}
