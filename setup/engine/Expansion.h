#pragma once
// Expansion of "$NAME$" references from the engine's variables, and of "#NAME#" references
// from the script's compiler variables. Safe from any thread.

#include "setup/base/CompilerVariables.h"

#include <string>
#include <string_view>

// A name with one pair of enclosing "$" dropped.
std::string_view WithoutEnclosingDollars(std::string_view name);
// One left-to-right pass: "$NAME$" of an existing variable becomes its value, "$DOLLAR$"
// (any case) a "$"; other dollar texts stay.
std::string ExpandVariables(std::string_view text);
// ExpandVariables, then doubled backslashes collapsed (a leading pair kept).
std::string ExpandPathVariables(std::string_view text);
// The variable (named with or without enclosing "$") with its own references expanded;
// "" when it does not exist.
std::string GetExpandedVariableOrEmpty(std::string_view name);
inline constexpr std::string_view MissingVariableMarker = "$VESKNX$";
std::string GetExpandedVariableOrMarker(std::string_view name);
// "#NAME#" of a listed compiler variable becomes its value, repeated while the text
// changes and still holds "#". Raises SetupError when the text would grow past 64 KiB or
// still changes after 32 passes (values that refer to each other).
std::string ExpandCompilerVariables(std::string_view text, const CompilerVariableList& list);
