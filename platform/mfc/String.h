/*
 * Wraps a std::string in an interface with int positions and lengths, and declares the C-locale
 * helpers that its formatting uses. It converts implicitly from char pointers, characters and
 * standard strings, and back to a char pointer, so it can stand in for C text in calls. The
 * trimming and case methods change the object in place and return it for chaining, while Mid,
 * Left, Right and Tokenize return new strings and leave it alone.
 */
#pragma once
// CString: 8-bit text in Windows-1252. Formatting and parsing always run in the C locale.

#include "platform/win32/WinTypes.h"

#include <cstdarg>
#include <ctime>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text != nullptr ? text : "") {}
    CString(const char* text, int length);
    CString(char ch, int repeat = 1);
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    // Counts bytes, including embedded zero bytes, at which a reader of GetString() as C text
    // would stop.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    const char* GetString() const { return m_text.c_str(); }
    // The pointer belongs to this string and holds until the text changes or the string is
    // destroyed.
    operator const char*() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    char GetAt(int index) const;
    void SetAt(int index, char ch);
    // Goes through GetAt, so an index outside 0 to GetLength() throws.
    char operator[](int index) const { return GetAt(index); }

    CString& operator=(const char* text);
    CString& operator=(char ch);
    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);

    // Both return exactly -1, 0 or 1 and order by byte value, not by the rules of the user's
    // language.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    // The attribute lets the compiler check the arguments against the format. Its numbers are 2
    // and 3 because the implicit this is argument 1.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* chars) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* chars);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* chars);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* chars);

    // Both forms return the number of replacements made, and Remove the number of characters taken
    // out.
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    // Insert and Delete return the new length, not the number of characters changed.
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    // start is both input and output: the place to go on from, or -1 once no token is left.
    CString Tokenize(const char* delimiters, int& start) const;

    // The string resource of the id (StringResources.h); FALSE, and empty, for an unknown id.
    BOOL LoadString(UINT id);

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    // The parentheses keep the null check apart from the addition; a null pointer adds nothing.
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_text); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_text + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_text); }

    // Compares the full texts, zero bytes included, while the forms with a char pointer stop at
    // the first zero byte.
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // A null pointer equals empty text, because Compare treats it so.
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    // Orders by unsigned byte value, so capitals come before small letters and accented letters
    // after both. The three comparisons below derive from this one.
    friend bool operator<(const CString& a, const CString& b) { return a.m_text < b.m_text; }
    friend bool operator>(const CString& a, const CString& b) { return b < a; }
    friend bool operator<=(const CString& a, const CString& b) { return !(b < a); }
    friend bool operator>=(const CString& a, const CString& b) { return !(a < b); }

private:
    std::string m_text;
};

// printf-style formatting into a std::string in the C locale, whatever the user's locale is.
std::string FormatInCLocale(const char* format, va_list args);
// strtod in the C locale.
double ParseDoubleInCLocale(const char* text, char** end);
// strftime in the C locale into a buffer of bufferSize characters; empty when the text does not fit.
std::string FormatTimeInCLocale(const char* format, const std::tm& time, std::size_t bufferSize);
