/*
 * Implements the text class over one std::string, on top of a few C-locale helpers. Format,
 * FormatV and AppendFormat go through FormatInCLocale, so a decimal point stays a point under any
 * user locale. Mid, Left, Right, Insert and Delete clamp their positions into the text, while
 * GetAt and SetAt throw and the searches return -1. Outside formatting and parsing, a null char
 * pointer is taken as empty text or as nothing to find or replace. The trimming overloads end in
 * the two that take a set of characters.
 */
#include "platform/mfc/String.h"

#include "platform/mfc/Exceptions.h"
#include "platform/mfc/StringResources.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

constexpr const char* kWhitespace = " \t\n\v\f\r";

// Created on the first call and kept for the life of the process, so callers do not free it.
locale_t CLocale()
{
    static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

// Switches the calling thread to the C locale for the lifetime of the object.
class CLocaleScope {
public:
    // uselocale changes the calling thread alone and returns the locale it replaced, which the
    // destructor puts back, also when an exception leaves the scope.
    CLocaleScope() : m_previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_previous;
};

// Changes the 26 unaccented letters alone; Windows-1252 letters above 0x7F keep their case,
// whatever the locale.
char AsciiUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char AsciiLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }

} // namespace

std::string FormatInCLocale(const char* format, va_list args)
{
    CLocaleScope scope;
    // Most texts fit the buffer and are formatted once; a longer one is formatted again.
    char buffer[256];
    va_list copy;
    // The first pass uses up its argument list, so it runs on a copy and leaves args for a second
    // pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A negative length reports a formatting error; it gives empty text, just as an empty result
    // does.
    if (length <= 0)
        return {};
    // The length leaves out the terminator: 255 characters fit the buffer, 256 take the second
    // pass.
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    // One character more for the terminator that vsnprintf writes; the resize below drops it
    // again.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

double ParseDoubleInCLocale(const char* text, char** end)
{
    return strtod_l(text, end, CLocale());
}

std::string FormatTimeInCLocale(const char* format, const std::tm& time, std::size_t bufferSize)
{
    std::string text(bufferSize, '\0');
    // strftime_l returns 0 when the text and its terminator do not fit, which leaves the string
    // empty.
    text.resize(strftime_l(text.data(), text.size(), format, &time, CLocale()));
    return text;
}

// Takes length characters as they are, zero bytes included, so text must hold at least that many;
// a negative length counts as 0.
CString::CString(const char* text, int length) : m_text(text != nullptr ? std::string(text, std::max(length, 0)) : "") {}

CString::CString(char ch, int repeat) : m_text(static_cast<std::size_t>(std::max(repeat, 0)), ch) {}

char CString::GetAt(int index) const
{
    // The terminator at index GetLength() may be read, as the platform allows.
    if (index < 0 || index > GetLength())
        throw CInvalidArgException();
    return m_text.c_str()[index];
}

void CString::SetAt(int index, char ch)
{
    // Stricter than GetAt: the terminator may be read but not overwritten.
    if (index < 0 || index >= GetLength())
        throw CInvalidArgException();
    m_text[static_cast<std::size_t>(index)] = ch;
}

CString& CString::operator=(const char* text)
{
    m_text = text != nullptr ? text : "";
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text != nullptr)
        m_text += text;
    return *this;
}

CString& CString::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

int CString::Compare(const char* text) const
{
    // strcmp stops at the first zero byte, so anything behind an embedded one is not compared.
    const int result = std::strcmp(m_text.c_str(), text != nullptr ? text : "");
    // Reduces strcmp's result, of which just the sign is defined, to -1, 0 or 1.
    return (result > 0) - (result < 0);
}

int CString::CompareNoCase(const char* text) const
{
    const char* a = m_text.c_str();
    const char* b = text != nullptr ? text : "";
    for (;; ++a, ++b) {
        // Compared as unsigned, so that characters above 0x7F sort after the ASCII ones, as they
        // do in Compare.
        const unsigned char ca = static_cast<unsigned char>(AsciiLower(*a));
        const unsigned char cb = static_cast<unsigned char>(AsciiLower(*b));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // The result is complete before it is assigned, so an argument may point into this string's
    // own text.
    m_text = FormatInCLocale(format, args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    m_text += FormatInCLocale(format, args);
    va_end(args);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // first is settled before count, whose limit depends on it: on "abcde", Mid(3, 9) gives "de"
    // and Mid(9, 1) gives empty text.
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // A count beyond the length yields the whole text: Right(9) of "abc" becomes Mid(0, 3).
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    const auto at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const
{
    // start may equal the length here, unlike in the search for a single character, because empty
    // text is found at that place.
    if (text == nullptr || start < 0 || start > GetLength())
        return -1;
    const auto at = m_text.find(text, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const auto at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* chars) const
{
    const auto at = m_text.find_first_of(chars != nullptr ? chars : "");
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString& CString::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const char* chars) { return TrimRight(chars).TrimLeft(chars); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::TrimLeft(char ch)
{
    const char chars[2] = {ch, '\0'};
    return TrimLeft(chars);
}

CString& CString::TrimRight(char ch)
{
    const char chars[2] = {ch, '\0'};
    return TrimRight(chars);
}

CString& CString::TrimLeft(const char* chars)
{
    const auto first = m_text.find_first_not_of(chars != nullptr ? chars : "");
    // When the set covers all characters, the whole text goes. An empty set trims nothing, since
    // the search then stops at index 0.
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight(const char* chars)
{
    const auto last = m_text.find_last_not_of(chars != nullptr ? chars : "");
    // Erasing starts behind the last character to keep, or at 0 when there is none.
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

int CString::Replace(char oldChar, char newChar)
{
    if (oldChar == newChar)
        return 0;
    int count = 0;
    for (char& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (oldText == nullptr || *oldText == '\0')
        return 0;
    // The texts may lie in this one: it is only read until the result replaces it.
    const std::string_view from(oldText);
    // A null newText deletes the matches.
    const std::string_view to(newText != nullptr ? newText : "");
    std::size_t at = m_text.find(from);
    // Nothing to replace costs no copy.
    if (at == std::string::npos)
        return 0;
    int count = 0;
    std::string result;
    std::size_t position = 0;
    // The search resumes behind each match, so matches do not overlap and inserted text is not
    // searched again: replacing "aa" by "a" in "aaaa" gives "aa" and returns 2.
    for (; at != std::string::npos; position = at + from.size(), at = m_text.find(from, position)) {
        result.append(m_text, position, at - position);
        result += to;
        ++count;
    }
    // position equals the length when the last match ends the text; append accepts that and adds
    // nothing.
    result.append(m_text, position);
    m_text = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    const auto before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch)
{
    // An index past the end appends, and a negative one inserts at the front.
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), text != nullptr ? text : "");
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A negative index moves to 0 without shortening count: Delete(-2, 3) removes the first three
    // characters.
    if (index < 0)
        index = 0;
    // erase stops at the end of the text, so count may run past it.
    if (index < GetLength() && count > 0)
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    return GetLength();
}

// The caller begins with start at 0 and passes it back as it was left until it turns -1. For
// "a,,b" split at ",", the calls return "a" with start 2, then "b" with start 5, then empty text
// with start -1. Runs of delimiters thus yield no empty tokens.
CString CString::Tokenize(const char* delimiters, int& start) const
{
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    const std::string set(delimiters != nullptr ? delimiters : "");
    const auto first = m_text.find_first_not_of(set, static_cast<std::size_t>(start));
    if (first == std::string::npos) {
        start = -1;
        return CString();
    }
    auto end = m_text.find_first_of(set, first);
    if (end == std::string::npos)
        end = m_text.size();
    // One past the delimiter. After a last token that ends the text this lies beyond the end, so
    // it is the next call that reports -1, not this one.
    start = static_cast<int>(end) + 1;
    return CString(m_text.substr(first, end - first));
}

BOOL CString::LoadString(UINT id)
{
    const CString* text = FindStringResource(id);
    *this = text != nullptr ? *text : CString();
    return text != nullptr ? TRUE : FALSE;
}
