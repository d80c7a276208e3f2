#pragma once
// A statement's origin is "<source file>*<line>".

#include <string>
#include <string_view>

// "" without "*"; the part before the first "*", whole or as its name without extension.
std::string StatementSourceName(std::string_view origin, bool keepWhole);
// The number after the first "*"; 0 without "*" or when it is not a number.
int StatementSourceLine(std::string_view origin);
