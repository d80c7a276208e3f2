#pragma once
// The script writes a registry multi-string as items joined by "[~]" ("$NULL$" stands
// for "~"); an item holding "+" is added to an existing value rather than replacing it.

#include <string>
#include <string_view>
#include <vector>

struct MultiStringItems {
    std::vector<std::string> plain;
    std::vector<std::string> added; // each without its first "+"
};

MultiStringItems SplitMultiStringText(std::string_view text);
// REG_MULTI_SZ data: the plain items joined by NUL, each added item as NUL "+" item
// (the first without NUL and "+" when there is no plain item), then two NULs.
std::string BuildMultiStringValue(std::string_view text);
