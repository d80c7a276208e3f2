#pragma once
// The text form of a registry root, as a registry export writes it:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\SOFTWARE\Example]
//   "Count"=dword:0000000a
//   @="text"
//   "Blob"=hex:01,02,03
//
// Every key gets a section, so empty keys survive. A REG_SZ that is printable text plus
// one terminating zero is written quoted, a 4-byte REG_DWORD as dword:, anything else as
// hex(type): bytes, so that every value keeps its type and its exact size. Under wide
// conventions the quoted text is UTF-8 and stands for UTF-16LE data, as a real export
// shows such a string.

#include "platform/win32/RegistryConventions.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace RegistryText {

struct Error {
    std::size_t line = 0;
    std::string message;
};

std::string write(std::string_view rootName, const RegistryNode& root, const RegistryConventions& conventions = {});
std::variant<RegistryNode, Error> read(std::string_view text, std::string_view rootName,
                                       const RegistryConventions& conventions = {});

} // namespace RegistryText
