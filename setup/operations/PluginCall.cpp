/*
 * Calls a plug-in's exported entry point, in a wide and an ANSI form, and brings its text result
 * back as UTF-8. Each call runs the entry twice with the same arguments: first without a buffer to
 * learn the length, then with a buffer sized from that answer. A patterned region behind the
 * buffer is checked before the text is taken, and a damaged one raises PluginOverrun.
 */
#include "setup/operations/PluginCall.h"

#include "setup/base/CodePage.h"
#include "setup/base/Utf8.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/operations/TrustedLibrary.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char GuardPattern = 0xA5;

using EntryWide = std::int32_t (*)(std::int32_t, const char16_t*, const char16_t*, PluginProgressWide, std::int32_t*, char16_t*);
using EntryAnsi = std::int32_t (*)(std::int32_t, const char*, const char*, PluginProgressAnsi, std::int32_t*, char*);

// The result buffer and its guard region.
class ResultBuffer {
public:
    // Stored as char16_t so that the wide entry gets an aligned buffer; the added 1 rounds an odd
    // byte total up to a whole unit. The result part starts zeroed, so an entry that writes
    // nothing yields empty text.
    explicit ResultBuffer(std::size_t bytes) : bytes_(bytes), storage_((bytes + PluginGuardBytes + 1) / 2)
    {
        std::memset(data(), 0, bytes_);
        std::memset(data() + bytes_, GuardPattern, PluginGuardBytes);
    }

    char* data() { return reinterpret_cast<char*>(storage_.data()); }
    char16_t* units() { return storage_.data(); }

    bool guardIntact()
    {
        const char* guard = data() + bytes_;
        return std::all_of(guard, guard + PluginGuardBytes, [](char c) { return static_cast<unsigned char>(c) == GuardPattern; });
    }

    // The search for the terminator stops at the result's end, so unterminated text never picks up
    // guard bytes.
    std::string ansiText(int codePage)
    {
        const std::size_t length = ::strnlen(data(), bytes_);
        return CodePageToText(std::string_view(data(), length), codePage);
    }

    std::string wideText()
    {
        std::u16string text;
        for (std::size_t i = 0; i < bytes_ / 2 && units()[i] != 0; ++i)
            text += units()[i];
        return Utf16ToUtf8(text);
    }

private:
    std::size_t bytes_;
    std::vector<char16_t> storage_;
};

// Thrown before `result` is assigned, so the caller's string keeps its old value.
[[noreturn]] void overrun(std::string_view library)
{
    throw PluginOverrun("The plug-in " + std::string(library) + " wrote beyond its result; the result is dropped");
}

int ansiCodePage()
{
    return TheMachine().profile().ansiCodePage;
}

}

// Length 10 gives 51 bytes wide and 11 ANSI. Length 0 still leaves room for a terminator, 2 bytes
// or 1, and a negative length counts as 0.
std::size_t PluginResultBufferBytes(int length, bool wide)
{
    const std::size_t count = static_cast<std::size_t>(std::max(length, 0));
    return wide ? std::max<std::size_t>(count * 5 + 1, 2) : count + 1;
}

int CallPluginWide(std::int32_t window, std::string_view library, std::string_view text, std::string_view parameters,
    PluginProgressWide progress, std::int32_t* data, std::string& result)
{
    // Held for the whole function, since `entry` points into this library.
    const TrustedLibrary loaded(library);
    const auto entry = reinterpret_cast<EntryWide>(loaded.entry("RunTimeExecuteW"));
    // Without an entry the answer is 0 here but -1 in the ANSI form.
    if (!entry)
        return 0;
    const std::u16string wideText = Utf8ToUtf16(text);
    const std::u16string wideParameters = Utf8ToUtf16(parameters);
    const int length = entry(window, wideText.c_str(), wideParameters.c_str(), progress, data, nullptr);
    // -1 ends the call after the first run and leaves `result` alone; other negative lengths go on
    // to the second run.
    if (length == -1)
        return -1;
    ResultBuffer buffer(PluginResultBufferBytes(length, true));
    // The return value of this run is ignored; the caller gets the length from the first.
    entry(window, wideText.c_str(), wideParameters.c_str(), progress, data, buffer.units());
    if (!buffer.guardIntact())
        overrun(library);
    result = buffer.wideText();
    return length;
}

int CallPluginAnsi(std::int32_t window, std::string_view library, std::string_view text, std::string_view parameters,
    PluginProgressAnsi progress, std::int32_t* data, std::string& result)
{
    const TrustedLibrary loaded(library);
    const auto entry = reinterpret_cast<EntryAnsi>(loaded.entry("RunTimeExecute"));
    if (!entry)
        return -1;
    // Both strings go out in the machine's ANSI code page, and the reply is decoded with the same
    // one.
    const std::string ansiText = TextToCodePage(text, ansiCodePage());
    const std::string ansiParameters = TextToCodePage(parameters, ansiCodePage());
    const int length = entry(window, ansiText.c_str(), ansiParameters.c_str(), progress, data, nullptr);
    if (length == -1)
        return -1;
    ResultBuffer buffer(PluginResultBufferBytes(length, false));
    entry(window, ansiText.c_str(), ansiParameters.c_str(), progress, data, buffer.data());
    if (!buffer.guardIntact())
        overrun(library);
    result = buffer.ansiText(ansiCodePage());
    return length;
}
