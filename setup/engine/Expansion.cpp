/*
 * Replaces variable references in texts. The "$" functions ask the engine's variable store and
 * make a single pass over the text they are given, while ExpandCompilerVariables works from the
 * list it is handed and repeats until the text settles, with limits on passes and size.
 */
#include "setup/engine/Expansion.h"

#include "setup/base/DelimitedNames.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/engine/VariableManager.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int CompilerVariablePassLimit = 32;
// The error text below spells this limit out as 65536, so change both together.
constexpr std::size_t CompilerExpansionLimit = 64 * 1024;

}

std::string_view WithoutEnclosingDollars(std::string_view name)
{
    // The length test keeps a lone "$", which is both first and last character, from making size()
    // - 2 wrap around. "$$" gives an empty name.
    if (name.size() >= 2 && name.front() == '$' && name.back() == '$')
        return name.substr(1, name.size() - 2);
    return name;
}

std::string ExpandVariables(std::string_view text)
{
    return Variables().expand(text);
}

std::string ExpandPathVariables(std::string_view text)
{
    return CollapseBackslashes(ExpandVariables(text));
}

std::string GetExpandedVariableOrEmpty(std::string_view name)
{
    const std::optional<std::string> value = Variables().find(WithoutEnclosingDollars(name));
    return value ? ExpandVariables(*value) : std::string();
}

std::string GetExpandedVariableOrMarker(std::string_view name)
{
    const std::optional<std::string> value = Variables().find(WithoutEnclosingDollars(name));
    // An existing but empty variable gives "", so the marker lets a caller tell it from a missing
    // one.
    return value ? ExpandVariables(*value) : std::string(MissingVariableMarker);
}

std::string ExpandCompilerVariables(std::string_view text, const CompilerVariableList& list)
{
    std::string result(text);
    if (result.find('#') == std::string::npos)
        return result;
    const CompilerVariableIndex index(list);
    const auto lookup = [&index](std::string_view name) { return index.find(name); };
    // With A = "#B#" and B = "1", "#A#" becomes "#B#" in pass 0 and "1" in pass 1, where the loop
    // ends for want of a "#".
    for (int pass = 0; result.find('#') != std::string::npos; ++pass) {
        // A text longer than the limit as given may stay as it is.
        std::optional<std::string> next = ReplaceDelimitedNamesWithin(result, '#', lookup, std::max(CompilerExpansionLimit, result.size()));
        // Unlisted names such as "#X#" stay in the text, so an unchanged pass is the normal end
        // while a "#" remains.
        if (next == result)
            break;
        if (!next || next->size() > CompilerExpansionLimit)
            throw SetupError("the compiler variables expand to more than 65536 bytes");
        // Pass 32 is the 33rd; the error comes only if that one still changes the text.
        if (pass == CompilerVariablePassLimit)
            throw SetupError("the compiler variables refer to each other without end");
        result = std::move(*next);
    }
    return result;
}
