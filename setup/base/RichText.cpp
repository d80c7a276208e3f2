/*
 * Extracts the readable text of an RTF document in one forward pass. The main loop hands braces,
 * control sequences and text bytes to handlers, which consult the settings of the innermost group.
 * Text bytes wait undecoded until a character, a code page change or the end flushes them, which
 * keeps them in order with characters written directly. A high surrogate waits in the same way for
 * its other half, and the two are never pending together.
 */
#include "setup/base/RichText.h"

#include "platform/win32/HexDigit.h"
#include "setup/base/CodePage.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/Utf8.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Settings a group inherits from its parent and loses when it closes, so a skip mark covers nested
// groups but not the siblings that follow.
struct RtfGroup {
    bool skipped = false;
    int fallbackLength = 1; // "\ucN": the characters that follow a "\uN"
};

// Destinations whose text is no part of the document.
constexpr std::array<std::string_view, 5> kSkippedDestinations{"fonttbl", "colortbl", "stylesheet", "info", "pict"};

struct RtfCharacter {
    std::string_view word;
    char32_t character;
};

constexpr std::array<RtfCharacter, 10> kCharacterWords{{
    {"tab", U'\t'}, {"emdash", U'\u2014'}, {"endash", U'\u2013'}, {"lquote", U'\u2018'}, {"rquote", U'\u2019'},
    {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'}, {"bullet", U'\u2022'}, {"emspace", U'\u2003'}, {"enspace", U'\u2002'},
}};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Good for one `read`, and it borrows the bytes. They must start with "{", because the handlers
// use the innermost group without checking that there is one; `ended_` stops the loop once the
// last group has closed.
class RtfReader {
public:
    explicit RtfReader(std::string_view bytes) : bytes_(bytes) {}

    std::string read()
    {
        // Bare CR and LF are layout of the RTF source; they are dropped without using up a
        // fallback character.
        while (at_ < bytes_.size() && !ended_) {
            const char c = bytes_[at_++];
            if (c == '{')
                openGroup();
            else if (c == '}')
                closeGroup();
            else if (c == '\\')
                controlSequence();
            else if (c != '\r' && c != '\n')
                textByte(c);
        }
        flushBytes();
        endLoneSurrogate();
        return text_;
    }

private:
    RtfGroup& group() { return groups_.back(); }

    void openGroup()
    {
        pendingFallback_ = 0;
        groups_.push_back(groups_.empty() ? RtfGroup{} : group());
    }

    void closeGroup()
    {
        pendingFallback_ = 0;
        groups_.pop_back();
        // The document's own group closed: what follows is no part of it.
        ended_ = groups_.empty();
    }

    // One character of a "\uN" fallback is dropped instead of shown.
    bool droppedAsFallback()
    {
        if (pendingFallback_ == 0)
            return false;
        --pendingFallback_;
        return true;
    }

    void textByte(char byte)
    {
        if (droppedAsFallback() || group().skipped)
            return;
        endLoneSurrogate();
        // Kept raw because one character of a multi-byte code page can span several bytes, such as
        // "\'82\'a0" in code page 932.
        pendingBytes_ += byte;
    }

    void character(char32_t codePoint)
    {
        if (group().skipped)
            return;
        flushBytes();
        endLoneSurrogate();
        AppendUtf8(text_, codePoint);
    }

    // A high surrogate that no low one followed.
    void endLoneSurrogate()
    {
        if (highSurrogate_) {
            highSurrogate_.reset();
            AppendUtf8(text_, ReplacementCharacter);
        }
    }

    void flushBytes()
    {
        if (pendingBytes_.empty())
            return;
        text_ += CodePageToText(pendingBytes_, codePage_);
        pendingBytes_.clear();
    }

    void controlSequence()
    {
        if (at_ >= bytes_.size())
            return;
        const char c = bytes_[at_];
        if (IsLetter(c)) {
            controlWord();
            return;
        }
        ++at_;
        // Handled before the fallback test, because the two digits must be consumed even when the
        // byte is dropped; the whole "\'hh" counts as one fallback character.
        if (c == '\'') {
            hexByte();
            return;
        }
        if (droppedAsFallback())
            return;
        switch (c) {
        case '\\':
        case '{':
        case '}':
            textByte(c);
            break;
        case '~':
            character(U'\u00A0');
            break;
        case '_':
            character(U'\u2011');
            break;
        case '*':
            group().skipped = true;
            break;
        // A backslash before a line end acts as "\par". With CR LF, the LF is left to the main
        // loop, which drops it, so one break results.
        case '\r':
        case '\n':
            character(U'\r');
            character(U'\n');
            break;
        default:
            break;
        }
    }

    void hexByte()
    {
        const int high = at_ < bytes_.size() ? HexDigitValue(bytes_[at_]) : -1;
        const int low = at_ + 1 < bytes_.size() ? HexDigitValue(bytes_[at_ + 1]) : -1;
        if (high < 0 || low < 0) {
            // The characters after "\'" stay text.
            if (!droppedAsFallback())
                character(ReplacementCharacter);
            return;
        }
        at_ += 2;
        textByte(static_cast<char>(high * 16 + low));
    }

    void controlWord()
    {
        const std::size_t start = at_;
        // Letters beyond the 32nd are left in the input and read as text.
        while (at_ < bytes_.size() && IsLetter(bytes_[at_]) && at_ - start < 32)
            ++at_;
        const std::string_view word = bytes_.substr(start, at_ - start);
        std::optional<std::int64_t> parameter;
        // The "-" is consumed only if a digit follows; otherwise `at_` stays before it and it is
        // shown as text.
        const bool negative = at_ < bytes_.size() && bytes_[at_] == '-';
        const std::size_t digits = at_ + (negative ? 1 : 0);
        std::size_t end = digits;
        // Capped after each digit, the value stays near 10^13 at most within a step and cannot
        // overflow.
        std::int64_t value = 0;
        // Every digit belongs to the parameter; its value stops growing far outside any range.
        for (; end < bytes_.size() && std::isdigit(static_cast<unsigned char>(bytes_[end])); ++end)
            value = std::min<std::int64_t>(value * 10 + (bytes_[end] - '0'), 1'000'000'000'000);
        if (end > digits) {
            parameter = negative ? -value : value;
            at_ = end;
        }
        // One blank ends the control word and is no text; a second blank would be shown.
        if (at_ < bytes_.size() && bytes_[at_] == ' ')
            ++at_;
        // Taken before the other words, even in a skipped group or a fallback, since braces within
        // the data would upset the group stack. The clamp keeps `at_` within the bytes.
        if (word == "bin") {
            // Binary data: its bytes are skipped whatever they are.
            at_ += static_cast<std::size_t>(std::clamp<std::int64_t>(parameter.value_or(0), 0, static_cast<std::int64_t>(bytes_.size() - at_)));
            return;
        }
        if (word == "u") {
            unicodeCharacter(parameter.value_or(0));
            return;
        }
        if (droppedAsFallback())
            return;
        if (word == "uc") {
            group().fallbackLength = static_cast<int>(std::clamp<std::int64_t>(parameter.value_or(1), 0, 16));
        } else if (word == "ansicpg") {
            setCodePage(parameter.value_or(1252));
        } else if (word == "par" || word == "line") {
            character(U'\r');
            character(U'\n');
        } else if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) != kSkippedDestinations.end()) {
            group().skipped = true;
        } else {
            // A word found in no list, such as plain formatting, yields nothing.
            for (const RtfCharacter& known : kCharacterWords)
                if (word == known.word)
                    character(known.character);
        }
    }

    // A signed 16-bit code unit; a pair of surrogates makes one character.
    void unicodeCharacter(std::int64_t value)
    {
        pendingFallback_ = 0;
        if (group().skipped)
            return;
        const bool inRange = value >= -32768 && value <= 65535;
        // Units above 32767 are written as negative numbers: -10179 becomes 55357, which is
        // 0xD83D.
        const auto unit = static_cast<char32_t>(value < 0 ? value + 65536 : value);
        if (!inRange) {
            character(ReplacementCharacter);
        } else if (unit >= 0xD800 && unit < 0xDC00) {
            flushBytes();
            endLoneSurrogate();
            highSurrogate_ = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            // The high half is cleared before `character` runs, which would otherwise write U+FFFD
            // for it. 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600.
            const std::optional<char32_t> high = std::exchange(highSurrogate_, std::nullopt);
            character(high ? 0x10000 + ((*high - 0xD800) << 10) + (unit - 0xDC00) : ReplacementCharacter);
        } else {
            character(unit);
        }
        pendingFallback_ = group().fallbackLength;
    }

    void setCodePage(std::int64_t codePage)
    {
        // Bytes gathered so far belong to the old code page and must be decoded before the switch.
        flushBytes();
        try {
            // Decoding an empty text is a probe: if it raises, the assignment below is not
            // reached.
            CodePageToText("", static_cast<int>(codePage));
            codePage_ = static_cast<int>(codePage);
        } catch (const ConversionError&) {
            // A code page the system does not know keeps the one before.
        }
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::vector<RtfGroup> groups_;
    bool ended_ = false;
    int codePage_ = 1252;
    int pendingFallback_ = 0;
    std::optional<char32_t> highSurrogate_;
    std::string pendingBytes_;
    std::string text_;
};

} // namespace

std::string PlainTextOfRtf(std::string_view bytes)
{
    if (!bytes.starts_with("{\\rtf"))
        return SanitizeUtf8(bytes);
    return RtfReader(bytes).read();
}
