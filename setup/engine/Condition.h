#pragma once
// Script conditions, parsed before anything in them is expanded, so that a value can never
// change a condition's structure:
//   or = and { OR and };  and = unary { AND unary };  unary = NOT unary | primary
//   primary = "(" or ")" | operand [ relation operand ];  relation = = <> < <= > >=
//   operand = $NAME$ | "quoted text" | integer | TRUE | FALSE
// A lone operand is true by TextIsTrue; a relation compares as numbers when both sides are
// decimal integers, else as texts by the case rule. "(" and NOT nest at most 256 deep.

#include "setup/base/CompilerVariables.h"

#include <string>
#include <string_view>

inline constexpr std::string_view ConditionError = "ERROR";

// "TRUE", "FALSE" or "ERROR" (for a condition that does not parse). The text goes through
// ExpandCompilerVariables first.
std::string EvaluateCondition(std::string_view condition, const CompilerVariableList& compilerVariables);
bool ConditionParses(std::string_view condition, const CompilerVariableList& compilerVariables);
