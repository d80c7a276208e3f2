#pragma once
// A property's value as its text form: "True"/"False", decimals, identifiers, strings as
// they stand, sets as "[a,b]", colours (integer values of properties named "...Color") as
// "$00BBGGRR", string lists as their lines joined by CR LF.

#include "setup/wizard/FormObject.h"

#include <optional>
#include <string>
#include <string_view>

std::string PropertyText(std::string_view propertyName, const FormValue& value);
// "True"/"False" for a Boolean.
std::string BooleanText(bool value);
// The decimal integer of a property's text; the fallback for none or for any other text.
int IntegerOf(const std::optional<std::string>& text, int fallback);
