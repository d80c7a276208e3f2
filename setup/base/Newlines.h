#pragma once
// Line breaks inside variable values are stored as "$NEWLINE$".

#include <string>
#include <string_view>

// Every CR LF becomes "$NEWLINE$".
std::string EncodeNewlines(std::string_view text);
// Every "$NEWLINE$", in any case, becomes CR LF.
std::string DecodeNewlines(std::string_view text);
// The text on one line: the "\r\r" between a system message and its detail becomes ": ",
// every other line break or control character a blank.
std::string OneLine(std::string_view text);
