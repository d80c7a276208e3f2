#pragma once

#include <string>
#include <string_view>

// A random (version 4) GUID in registry form, "{8-4-4-4-12}" with upper-case digits.
std::string NewGuidString();
std::string NewGuidText();
// The 32-digit packed form of the installer's product keys: the first three groups
// reversed, every further byte with its two digits swapped; "" for a text that is not a
// "{8-4-4-4-12}" GUID.
std::string CompressGuid(std::string_view guid);
