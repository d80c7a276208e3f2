#pragma once
// Line breaks inside variable values are stored as "$NEWLINE$".

#include <string>
#include <string_view>

// Every CR LF becomes "$NEWLINE$".
std::string EncodeNewlines(std::string_view text);
// Every "$NEWLINE$", in any case, becomes CR LF.
std::string DecodeNewlines(std::string_view text);
