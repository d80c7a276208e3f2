#pragma once
// The plain text of a rich text (RTF) document, as a read-only rich edit shows it: the text of
// its groups with "\par" and "\line" as line breaks (CR LF) and "\tab" as a tab; "\'hh" bytes
// read in the document's code page ("\ansicpg", 1252 by default), "\uN" characters with their
// fallback skipped; the font, colour and style tables, the information group, pictures and
// the groups marked "\*" left out. Bytes that do not start with "{\rtf" are shown as text.
// Any bytes give a text: unbalanced groups end where the bytes end, a "\'" without two hex
// digits and a "\uN" outside the 16-bit range give U+FFFD.

#include <string>
#include <string_view>

std::string PlainTextOfRtf(std::string_view bytes);
