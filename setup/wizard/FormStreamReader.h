#pragma once
// Reads a dialog file: a form stream behind a 32-bit or 16-bit resource header, or the
// form's text form. Nothing is read past the end; a damaged stream raises FormStreamError
// ("Invalid stream format" for a start that is none of these).

#include "setup/wizard/FormObject.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

class FormStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int FormStreamMaxDepth = 64;

class FormStreamReader {
public:
    // Any of the three forms.
    static FormObject readDialogFile(std::string_view bytes);
    // The binary form stream itself, starting with its signature "TPF0".
    static FormObject readBinary(std::string_view bytes);

private:
    explicit FormStreamReader(std::string_view bytes) : bytes_(bytes) { }

    FormObject readComponent(int depth);
    FormValue readValue(int depth);
    void readProperties(std::vector<FormProperty>& properties, int depth);
    std::string_view take(std::size_t count);
    std::uint8_t takeByte();
    std::uint8_t peekByte();
    std::uint16_t takeUint16();
    std::uint32_t takeUint32();
    std::uint64_t takeUint64();
    std::string takeShortString();
    std::int64_t takeInteger();

    std::string_view bytes_;
    std::size_t position_ = 0;
};

// The form stream inside a resource file's bytes; FormStreamError when the start is neither
// resource header.
std::string_view FormStreamOfResource(std::string_view bytes);
