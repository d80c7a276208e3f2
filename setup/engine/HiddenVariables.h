#pragma once
// Variables whose values must not leave the engine (plug-ins, files, logs): a name that holds
// "PASSWORD" (case rule), a name listed in MSIHIDDENPROPERTIES (names separated by ";"), a
// name the store was told to hide (a dialog's password edit writes it).

#include <string>
#include <string_view>
#include <vector>

bool IsHiddenVariable(std::string_view name);
// The store's names and values, alternating, without the hidden variables.
std::vector<std::string> VisibleVariablePairs();
