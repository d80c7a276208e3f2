/*
 * Converts text between Windows-1252 and UTF-8 one character at a time by way of Unicode code
 * points. One table serves both directions: it is indexed by byte going to Unicode and searched by
 * value coming back. Bytes outside 0x80-0x9F equal their code points and bypass it.
 */
#include "platform/mfc/Windows1252.h"

#include <array>

namespace {

constexpr char32_t kUndefined = 0xFFFD;

// The characters of 0x80-0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, kUndefined, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,
};

// Three bytes are enough, because the codes passed in come from a single byte or from the table
// and stay below 0x10000: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The next code point of UTF-8 text, moving the index past it; U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& index)
{
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80)
        return lead;
    // A lead of 0x80-0xBF is a continuation byte with no start, marked -1 and skipped alone.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || index + static_cast<std::size_t>(extra) > text.size())
        return kUndefined;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[index]);
        // The byte that breaks the sequence is not consumed, so the next call starts on it: C3
        // followed by "A" gives U+FFFD and then "A".
        if ((next & 0xC0) != 0x80)
            return kUndefined;
        code = (code << 6) | (next & 0x3F);
        ++index;
    }
    return code;
}

} // namespace

char32_t Windows1252ToCodePoint(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

std::string Windows1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        AppendUtf8(out, Windows1252ToCodePoint(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToWindows1252(std::string_view text)
{
    std::string out;
    for (std::size_t index = 0; index < text.size();) {
        const char32_t code = NextCodePoint(text, index);
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        char mapped = '?';
        for (std::size_t i = 0; i < kHighControls.size(); ++i) {
            // The table itself holds U+FFFD in its undefined slots; without the second test a
            // broken sequence would match one of them instead of becoming "?".
            if (kHighControls[i] == code && code != kUndefined)
                mapped = static_cast<char>(0x80 + i);
        }
        out += mapped;
    }
    return out;
}
