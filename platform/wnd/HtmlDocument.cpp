/*
 * Scans a page in one forward pass and builds no tree: ScanHtmlDocument goes from "<" to "<",
 * ReadTag parses the tag found there and reports where it ends, and the scan goes on from that
 * point. Titles and attribute values pass through DecodeHtmlEntities, so the results hold decoded
 * text, with numeric references written as UTF-8. Positions are byte offsets into the caller's
 * text, and a search that finds nothing is clamped to the text's size, which is how unclosed
 * quotes and tags end with the page. Nothing is kept between calls.
 */
#include "platform/wnd/HtmlDocument.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace {

bool SameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // The casts matter for bytes above 0x7F: std::tolower is undefined for a negative char.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Appends the code point as UTF-8, six bits to each trailing byte: 0xE9 gives 0xC3 0xA9. Zero,
// surrogates and values above 0x10FFFF have no valid character here and become U+FFFD.
void AppendCodePoint(std::string& out, std::uint32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        c = 0xFFFD;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A numeric reference's code point ("#65", "#x41"); nothing when it is no number.
std::optional<std::uint32_t> NumericReference(std::string_view name)
{
    if (name.size() < 2 || name[0] != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
            : hex && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                                   : -1;
        // One wrong digit rejects the whole reference, so "&#12a;" stays as written.
        if (digit < 0)
            return std::nullopt;
        // The cap is one above the last code point. It keeps a long run of digits from wrapping
        // round to a valid value, and AppendCodePoint turns it into U+FFFD.
        value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
    }
    return value;
}

struct HtmlTag {
    std::string name; // lower case; "/a" for an end tag
    std::vector<std::pair<std::string, std::string>> attributes; // names lower case, values decoded
    std::size_t end = 0; // just after the tag's ">"
};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The tag that starts at `at` (a "<"); nothing when no tag name follows it.
std::optional<HtmlTag> ReadTag(std::string_view html, std::size_t at)
{
    std::size_t i = at + 1;
    const bool closing = i < html.size() && html[i] == '/';
    if (closing)
        ++i;
    const std::size_t nameStart = i;
    while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])))
        ++i;
    // Covers "<!DOCTYPE", "</>" and a bare "<" in text; the caller then moves on to the next "<".
    if (i == nameStart)
        return std::nullopt;
    HtmlTag tag;
    tag.name = (closing ? "/" : "") + Lower(html.substr(nameStart, i - nameStart));
    // Each pass moves forward, even on a stray "=": the name is then empty, and the value after it
    // is read but not stored.
    while (i < html.size() && html[i] != '>') {
        if (IsSpace(html[i]) || html[i] == '/') {
            ++i;
            continue;
        }
        const std::size_t attributeStart = i;
        while (i < html.size() && !IsSpace(html[i]) && html[i] != '=' && html[i] != '>')
            ++i;
        std::string name = Lower(html.substr(attributeStart, i - attributeStart));
        while (i < html.size() && IsSpace(html[i]))
            ++i;
        std::string value;
        // An attribute without "=" is kept with an empty value, so Attribute can tell "<a href>"
        // from "<a>".
        if (i < html.size() && html[i] == '=') {
            ++i;
            while (i < html.size() && IsSpace(html[i]))
                ++i;
            if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
                const char quote = html[i++];
                // A ">" between quotes belongs to the value and does not end the tag. Without a
                // closing quote the value takes the rest of the page.
                const std::size_t close = std::min(html.find(quote, i), html.size());
                value = DecodeHtmlEntities(html.substr(i, close - i));
                i = std::min(close + 1, html.size());
            } else {
                const std::size_t valueStart = i;
                // An unquoted value ends at a blank or ">", but not at "/", so href=a/b.htm stays
                // whole.
                while (i < html.size() && !IsSpace(html[i]) && html[i] != '>')
                    ++i;
                value = DecodeHtmlEntities(html.substr(valueStart, i - valueStart));
            }
        }
        if (!name.empty())
            tag.attributes.emplace_back(std::move(name), std::move(value));
    }
    // Here i is at ">" or at the end of the text. The clamp keeps tag.end a valid start for
    // substr, which throws beyond the size.
    tag.end = std::min(i + 1, html.size());
    return tag;
}

// The name must be given in lower case, as ReadTag stores it. The first of several equal
// attributes wins.
std::optional<std::string> Attribute(const HtmlTag& tag, std::string_view name)
{
    for (const auto& [attribute, value] : tag.attributes)
        if (attribute == name)
            return value;
    return std::nullopt;
}

// "5; url=page.htm", "0;URL='page.htm'", "3": the delay and the target.
THtmlMetaRefresh RefreshOf(std::string_view content)
{
    THtmlMetaRefresh refresh;
    std::size_t i = 0;
    while (i < content.size() && IsSpace(content[i]))
        ++i;
    std::int64_t delay = 0;
    // Capping after each digit keeps the delay within a day and the product from overflowing,
    // however many digits follow.
    for (; i < content.size() && std::isdigit(static_cast<unsigned char>(content[i])); ++i)
        delay = std::min<std::int64_t>(delay * 10 + (content[i] - '0'), 86400);
    refresh.delay = static_cast<int>(delay);
    // Skips what is left of the delay, such as the ".5" of "2.5;url=a.htm". With no separator, as
    // in "3", the target comes out empty.
    while (i < content.size() && content[i] != ';' && content[i] != ',')
        ++i;
    if (i < content.size())
        ++i;
    while (i < content.size() && IsSpace(content[i]))
        ++i;
    std::string_view rest = content.substr(i);
    if (rest.size() >= 3 && SameWord(rest.substr(0, 3), "url")) {
        std::size_t j = 3;
        while (j < rest.size() && IsSpace(rest[j]))
            ++j;
        // Without "=" the letters are part of the target itself: "0;urls.htm" leads to "urls.htm".
        if (j < rest.size() && rest[j] == '=') {
            ++j;
            while (j < rest.size() && IsSpace(rest[j]))
                ++j;
            rest = rest.substr(j);
        }
    }
    if (!rest.empty() && (rest.front() == '\'' || rest.front() == '"')) {
        const char quote = rest.front();
        rest.remove_prefix(1);
        rest = rest.substr(0, std::min(rest.find(quote), rest.size()));
    }
    while (!rest.empty() && IsSpace(rest.back()))
        rest.remove_suffix(1);
    refresh.url = std::string(rest);
    return refresh;
}

// The text up to the end tag `name` ("/title"), blanks collapsed.
std::string TextUntil(std::string_view html, std::size_t from, std::string_view endTag)
{
    std::size_t end = html.size();
    // The end tag is looked for in the raw text, before decoding, so "&lt;/title>" does not end
    // the title. Other tags on the way stay in the text as written.
    for (std::size_t at = html.find('<', from); at != std::string_view::npos; at = html.find('<', at + 1))
        if (const std::optional<HtmlTag> tag = ReadTag(html, at); tag && tag->name == endTag) {
            end = at;
            break;
        }
    std::string text;
    for (char c : DecodeHtmlEntities(html.substr(from, end - from))) {
        if (IsSpace(c)) {
            // A blank is added only after a non-blank, which drops leading blanks and collapses
            // runs: " A \n B " becomes "A B ", and the loop below takes off the last one.
            if (!text.empty() && text.back() != ' ')
                text += ' ';
        } else {
            text += c;
        }
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamedReferences{{
    {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"},
}};

} // namespace

std::string DecodeHtmlEntities(std::string_view text)
{
    std::string decoded;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        // A name may have at most nine characters, enough for "#x10FFFF"; an "&" with its
        // semicolon farther off is plain text.
        if (semicolon == std::string_view::npos || semicolon - i > 10) {
            decoded += text[i++];
            continue;
        }
        const std::string_view name = text.substr(i + 1, semicolon - i - 1);
        bool known = false;
        if (const std::optional<std::uint32_t> code = NumericReference(name)) {
            AppendCodePoint(decoded, *code);
            known = true;
        }
        for (const auto& [reference, character] : kNamedReferences)
            if (!known && name == reference) {
                decoded += character;
                known = true;
            }
        if (!known) {
            // Only the "&" is copied, so a reference that starts inside the rejected name is still
            // found: "&x&lt;" becomes "&x<".
            decoded += text[i++];
            continue;
        }
        // Decoded text is not read again, so "&amp;lt;" gives "&lt;" and not "<".
        i = semicolon + 1;
    }
    return decoded;
}

THtmlDocument ScanHtmlDocument(std::string_view html)
{
    THtmlDocument document;
    bool titled = false;
    std::size_t at = html.find('<');
    while (at != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            const std::size_t close = html.find("-->", at + 4);
            // A comment is skipped whole, links included; one that is never closed ends the scan.
            at = close == std::string_view::npos ? close : html.find('<', close + 3);
            continue;
        }
        const std::optional<HtmlTag> tag = ReadTag(html, at);
        if (!tag) {
            at = html.find('<', at + 1);
            continue;
        }
        if (tag->name == "title" && !titled) {
            document.title = TextUntil(html, tag->end, "/title");
            titled = true;
        } else if (tag->name == "a") {
            if (std::optional<std::string> href = Attribute(*tag, "href"))
                document.links.push_back(std::move(*href));
        } else if (tag->name == "meta" && !document.refresh) {
            const std::optional<std::string> equiv = Attribute(*tag, "http-equiv");
            // The first refresh wins. One without content counts as delay 0 with an empty target.
            if (equiv && SameWord(*equiv, "refresh"))
                document.refresh = RefreshOf(Attribute(*tag, "content").value_or(""));
        }
        // Going on from the tag's end keeps a "<" inside an attribute value from being read as a
        // tag.
        at = html.find('<', tag->end);
    }
    return document;
}
