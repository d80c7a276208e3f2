#pragma once
// Plug-in libraries: ELF shared objects exporting "RunTimeExecuteW" (UTF-16 texts) or
// "RunTimeExecute" (texts in the profile's ANSI code page), each taking (window, text,
// parameters, progress callback, data cell, result buffer) and returning the result's length.
// A first call without a buffer gives the length, a second call fills the buffer. Only the
// setup's own files may provide them (TrustedLibrary.h); anything else counts as missing. The buffer is followed by a guard region; a
// plug-in that wrote into it has its result dropped and the command fails.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

using PluginProgressWide = std::int32_t (*)(std::int32_t percent, const char16_t* message);
using PluginProgressAnsi = std::int32_t (*)(std::int32_t percent, const char* message);

inline constexpr std::size_t PluginGuardBytes = 64 * 1024;

class PluginOverrun : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The result's length; 0 when the library is missing or untrusted or lacks the wide entry
// point; -1 when the first call says so. `result` is set only by a second call.
int CallPluginWide(std::int32_t window, std::string_view library, std::string_view text, std::string_view parameters,
    PluginProgressWide progress, std::int32_t* data, std::string& result);
// The same through "RunTimeExecute"; -1 also when the library or the entry point is missing.
int CallPluginAnsi(std::int32_t window, std::string_view library, std::string_view text, std::string_view parameters,
    PluginProgressAnsi progress, std::int32_t* data, std::string& result);

// The bytes of the result buffer for a result of `length`: length + 1 (ANSI); length x 5 + 1,
// at least 2 (wide).
std::size_t PluginResultBufferBytes(int length, bool wide);
