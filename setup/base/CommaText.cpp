/*
 * Converts between a list of fields and a single text. The writer quotes just the fields that the
 * reader would otherwise split or misread. The reader moves one index through the text, and its
 * helpers advance that same index, each leaving it at the first character it did not consume. The
 * other two public functions are thin layers: one repeats the reader, the other feeds the writer.
 */
#include "setup/base/CommaText.h"

namespace {

bool isBlank(char c)
{
    // The cast keeps bytes from 0x80 up, as in UTF-8 sequences, above the blank; as signed chars
    // they would be negative and count as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool needsQuotes(const std::string& field)
{
    for (char c : field) {
        if (isBlank(c) || c == ',' || c == '"')
            return true;
    }
    return false;
}

std::string quoted(const std::string& field)
{
    std::string result = "\"";
    for (char c : field) {
        result += c;
        if (c == '"')
            result += '"';
    }
    return result + '"';
}

// Reads a quoted field starting at the opening quote; `i` ends after the closing quote.
std::string readQuoted(std::string_view text, std::size_t& i)
{
    std::string field;
    for (++i; i < text.size(); ++i) {
        if (text[i] != '"') {
            field += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    return field;
}

void skipBlanks(std::string_view text, std::size_t& i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
}

}

std::string WriteCommaText(const std::vector<std::string>& fields)
{
    // Without this case the result would be an empty text, which reads back as no fields.
    if (fields.size() == 1 && fields.front().empty())
        return "\"\"";
    std::string result;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            result += ',';
        result += needsQuotes(fields[i]) ? quoted(fields[i]) : fields[i];
    }
    return result;
}

std::vector<std::string> ReadCommaText(std::string_view text)
{
    std::vector<std::string> fields;
    std::size_t i = 0;
    skipBlanks(text, i);
    while (i < text.size()) {
        if (text[i] == '"') {
            fields.push_back(readQuoted(text, i));
        } else {
            const std::size_t start = i;
            while (i < text.size() && !isBlank(text[i]) && text[i] != ',')
                ++i;
            fields.emplace_back(text.substr(start, i - start));
        }
        skipBlanks(text, i);
        if (i < text.size() && text[i] == ',') {
            ++i;
            // The loop ends after a final comma, so the empty field behind it is added here: "a,"
            // gives "a" and "".
            if (i == text.size())
                fields.emplace_back();
            skipBlanks(text, i);
        }
    }
    return fields;
}

std::vector<std::string> ReadNestedCommaText(std::string_view text)
{
    std::vector<std::string> fields = ReadCommaText(text);
    // A single re-read field is never longer than its source, so the loop ends. The text """a,b"""
    // becomes "a,b" with its quotes, then a,b without them, then the two fields a and b.
    while (fields.size() == 1) {
        std::vector<std::string> again = ReadCommaText(fields.front());
        if (again == fields)
            break;
        fields = std::move(again);
    }
    return fields;
}

std::string QuoteSpacedCommaText(std::string_view list)
{
    std::vector<std::string> items;
    std::size_t from = 0;
    for (std::size_t at = list.find(','); at != std::string_view::npos; at = list.find(',', from)) {
        items.emplace_back(list.substr(from, at - from));
        from = at + 1;
    }
    // An empty list still yields one empty item, so it comes out as a pair of quotes.
    items.emplace_back(list.substr(from));
    return WriteCommaText(items);
}
