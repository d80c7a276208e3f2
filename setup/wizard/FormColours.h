#pragma once
// Colour texts of dialog files: "$00BBGGRR", a decimal, or a name ("clRed", "clBtnFace").

#include "platform/win32/WinTypes.h"

#include <optional>
#include <string_view>

std::optional<COLORREF> FormColour(std::string_view text);
