#pragma once
// A property's value as its text form: "True"/"False", decimals, identifiers, strings as
// they stand, sets as "[a,b]", colours (integer values of properties named "...Color") as
// "$00BBGGRR", string lists as their lines joined by CR LF.

#include "setup/wizard/FormObject.h"

#include <string>
#include <string_view>

std::string PropertyText(std::string_view propertyName, const FormValue& value);
// "True"/"False" for a Boolean.
std::string BooleanText(bool value);
