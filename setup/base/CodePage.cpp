/*
 * Converts between UTF-8 and a numbered code page through iconv. Each call builds its own
 * Converter, which owns the iconv handle and throws ConversionError if the pair is unavailable.
 * Text bound for a code page goes through one character at a time, bytes coming from one in a
 * single run.
 */
#include "setup/base/CodePage.h"

#include "setup/base/SetupErrors.h"
#include "setup/base/Utf8.h"

#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : handle_(iconv_open(to.c_str(), from.c_str()))
    {
        // iconv_open reports failure as -1, not null. Throwing here means the destructor never
        // runs on that value.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw ConversionError("code page conversion from " + from + " to " + to + " is not available");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `input`; a byte where no character can be read or written is skipped
    // and `replacement` written in its place.
    std::string convert(std::string_view input, std::string_view replacement)
    {
        // Puts the handle back in its initial shift state, since one converter serves many calls.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        std::string output;
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char buffer[256];
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t done = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            // E2BIG only means the 256-byte buffer is full; the input position has advanced, so
            // the loop goes on with an empty buffer.
            if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
                output += replacement;
                ++in;
                --inLeft;
                iconv(handle_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return output;
    }

private:
    iconv_t handle_;
};

std::string codePageName(int codePage)
{
    return "CP" + std::to_string(codePage);
}

}

std::string TextToCodePage(std::string_view text, int codePage)
{
    Converter converter(codePageName(codePage), "UTF-8");
    // One character at a time, so that a character the code page lacks becomes one "?".
    std::string result;
    for (char32_t codePoint : DecodeUtf8(text)) {
        std::string character;
        AppendUtf8(character, codePoint);
        // With "?" as the replacement, a lacking character of three UTF-8 bytes could yield three
        // of them, as bytes are skipped singly.
        const std::string converted = converter.convert(character, "");
        result += converted.empty() ? std::string("?") : converted;
    }
    return result;
}

std::string CodePageToText(std::string_view bytes, int codePage)
{
    Converter converter("UTF-8", codePageName(codePage));
    return converter.convert(bytes, EncodeUtf8(std::u32string(1, ReplacementCharacter)));
}

std::string WideToOemText(std::string_view text, int oemCodePage)
{
    return TextToCodePage(text, oemCodePage);
}
