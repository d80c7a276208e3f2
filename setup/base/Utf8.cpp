/*
 * Converts between UTF-8, code points, UTF-16 and UTF-16LE bytes. Reading UTF-8 goes through
 * decodeOne and writing it goes through AppendUtf8, and both put U+FFFD for what is no valid code
 * point. The UTF-16 functions pass through code points as well, so bad input gives replacement
 * characters and no error.
 */
#include "setup/base/Utf8.h"

namespace {

// Decodes one code point at `text[i]`, advancing `i`; an invalid sequence gives
// U+FFFD and advances past its first byte only.
char32_t decodeOne(std::string_view text, std::size_t& i)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and pass
    // the ASCII test.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t codePoint = 0;
    // The smallest code point that needs this many bytes; a smaller result means an overlong form,
    // such as C0 80, which decodes to 0.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return ReplacementCharacter;
    }
    // A sequence cut off by the end of the text is caught before the loop below reads past it.
    if (i + length > text.size()) {
        ++i;
        return ReplacementCharacter;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80) {
            // Skipping only the lead byte lets the next one be read afresh: C3 41 gives U+FFFD and
            // then "A", not one lost letter.
            ++i;
            return ReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++i;
        return ReplacementCharacter;
    }
    i += length;
    return codePoint;
}

}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string result;
    // Each code point takes at least one byte, so the byte count is enough room.
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        result.push_back(decodeOne(text, i));
    return result;
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = ReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // U+20AC splits into 2, 02 and 2C (4, 6 and 6 bits) and becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string EncodeUtf8(std::u32string_view codePoints)
{
    std::string result;
    result.reserve(codePoints.size());
    for (char32_t codePoint : codePoints)
        AppendUtf8(result, codePoint);
    return result;
}

std::string SanitizeUtf8(std::string_view bytes)
{
    return EncodeUtf8(DecodeUtf8(bytes));
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    for (char32_t codePoint : DecodeUtf8(text)) {
        if (codePoint < 0x10000) {
            result.push_back(static_cast<char16_t>(codePoint));
        } else {
            // U+1D11E less 0x10000 is D11E; its upper ten bits, 34, give D834 and its lower ten,
            // 11E, give DD1E. The decoder's limit of 0x10FFFF keeps both halves within ten bits.
            codePoint -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
    }
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(result, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // The low surrogate is already used; without this step it would be read again as an
            // unpaired one.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(result, ReplacementCharacter);
        } else {
            AppendUtf8(result, unit);
        }
    }
    return result;
}

std::size_t Utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (char32_t codePoint : DecodeUtf8(text))
        length += codePoint < 0x10000 ? 1 : 2;
    return length;
}

std::string Utf16LeBytes(std::string_view text)
{
    std::string bytes;
    for (char16_t unit : Utf8ToUtf16(text)) {
        // The low byte comes first by arithmetic, whatever the byte order of the machine.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Utf16LeBytesToUtf8(std::string_view bytes)
{
    std::u16string units;
    // The unsigned casts keep a low byte from 0x80 up from extending its sign over the high byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8));
    return Utf16ToUtf8(units);
}
