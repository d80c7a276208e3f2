#pragma once
// Data appended to an ELF file: every byte after the end of its image, which is the largest
// end of the section header table, of every section holding file bytes, of the program
// header table and of every segment's file bytes. A file that is not ELF, or whose tables
// or sections reach past its end, has nothing appended; nothing outside it is read.

#include <filesystem>
#include <string>
#include <string_view>

std::string_view AppendedBytes(std::string_view file);
// The appended data of a host file ("" when it cannot be read).
std::string ReadAppendedData(const std::filesystem::path& hostFile);
