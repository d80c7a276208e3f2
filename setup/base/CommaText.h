#pragma once
// Comma text, the one form in which the setup program writes a list of fields into one
// text: fields joined by ","; a field holding a blank, a comma, a double quote or any
// character below U+0021 is quoted with inner quotes doubled; exactly one empty field is
// written as "". Reading splits at commas and at blanks outside quotes and keeps empty
// middle and trailing fields in their places; an unterminated quote runs to the end.

#include <string>
#include <string_view>
#include <vector>

std::string WriteCommaText(const std::vector<std::string>& fields);
std::vector<std::string> ReadCommaText(std::string_view text);
// While the list is exactly one field, reads that field again as comma text; stops at zero
// or several fields, or when a re-read gives back the same single field.
std::vector<std::string> ReadNestedCommaText(std::string_view text);
// A list split at commas only, written again as comma text, so items with blanks survive.
std::string QuoteSpacedCommaText(std::string_view list);
