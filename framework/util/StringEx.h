#pragma once
// CStringEx: CString with the text operations the program shares.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

class CWnd;

class CStringEx : public CString {
public:
    using CString::CString;
    CStringEx() = default;
    CStringEx(const CString& text) : CString(text) {}

    // A-Z, a-z, 0-9 or '_'; false for an index outside the text.
    bool IsIdentifierChar(int index) const;
    int CountChar(char ch) const;
    void PadRight(int length, char ch);

    // Appends the pieces between separators, empty ones included; a last piece only when it is
    // not empty. The array is not cleared first.
    void Split(const CString& separator, CStringArray& pieces) const;
    // Splits at line ends ("\r\n" or "\n"); with trim, lines are trimmed and empty ones dropped.
    void SplitLines(CStringArray& lines, bool trim) const;
    // False, leaving left and right alone, when the separator is absent.
    bool SplitAtFirst(char separator, CString& left, CString& right, bool trim) const;

    int TrimTrailingChar(char ch);
    // Replaces the occurrences of word that are not part of a longer identifier.
    int ReplaceWholeWord(const CString& word, const CString& replacement);

    // Puts the text on the clipboard as CF_TEXT for the window, every line ending in "\r\n"
    // ("\n" and "\r\n" alike). False, with the clipboard as it was, when the clipboard cannot be
    // opened (another window has it) or the memory cannot be had.
    static bool CopyToClipboard(CWnd* window, const CString& text);
};
