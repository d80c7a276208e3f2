#pragma once
// The text form of a form ("object Name: TClass", "Name = value" lines, "end"). The file is
// UTF-8 (a byte-order mark is skipped) or, when it is not valid UTF-8, Windows-1252; "#n"
// in a string is the character of code point n.

#include "setup/wizard/FormObject.h"

#include <string_view>

// The bytes start, after blanks, with "object", "inherited" or "inline" and a blank.
bool LooksLikeFormText(std::string_view bytes);
// FormStreamError on text that is not a form.
FormObject ReadFormText(std::string_view bytes);
