/*
 * Converts line breaks to a storable marker and back, and flattens text to a single line. Encoding
 * leaves a lone CR or LF as it is.
 */
#include "setup/base/Newlines.h"

#include "setup/base/TextReplace.h"

std::string EncodeNewlines(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            result += "$NEWLINE$";
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string DecodeNewlines(std::string_view text)
{
    return ReplaceAllIgnoringCase(text, "$NEWLINE$", "\r\n");
}

std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The extra `++i` consumes the second character of the pair: "Failed\r\rDisk full" gives
        // "Failed: Disk full".
        if (text.substr(i).starts_with("\r\r")) {
            line += ": ";
            ++i;
        } else if (text.substr(i).starts_with("\r\n")) {
            line += ' ';
            ++i;
        } else {
            // The cast keeps UTF-8 bytes from 0x80 up from being taken for control characters.
            line += static_cast<unsigned char>(text[i]) < 0x20 ? ' ' : text[i];
        }
    }
    return line;
}
