#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines ended by LF or CR LF; the last may lack its end (no empty line after a final end).
std::vector<std::string> SplitLines(std::string_view text);

struct SplitText {
    std::string before;
    std::string after;
};

// The parts between the separators: n separators give n + 1 parts, empty ones included.
std::vector<std::string> SplitAtEvery(std::string_view text, char separator);

// Before and after the first `separator`; without one, the whole text and "".
SplitText SplitAtFirst(std::string_view text, std::string_view separator = "|");

struct NameValueLists {
    std::vector<std::string> names;
    std::vector<std::string> values;
};

// "$NEWLINE$"-separated NAME=VALUE lines: one name per line (the text before its first
// "="), each with the value of the first line of that name.
NameValueLists SplitNameValueText(std::string_view text);

// The text without its leading and trailing blanks.
std::string TrimBlanks(std::string_view text);
