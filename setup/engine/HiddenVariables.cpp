/*
 * Decides which variables may be shown outside the engine, and filters the store's pairs by that
 * test.
 */
#include "setup/engine/HiddenVariables.h"

#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/VariableManager.h"

bool IsHiddenVariable(std::string_view name)
{
    if (UpperCase(name).find("PASSWORD") != std::string::npos || Variables().hidden(name))
        return true;
    // The list is read afresh on each call, so a change to it counts at once. Blanks around
    // entries are dropped: "A; B" hides B too.
    for (const std::string& listed : SplitAtEvery(GetVariable("MSIHIDDENPROPERTIES"), ';')) {
        if (!listed.empty() && SameText(TrimBlanks(listed), name))
            return true;
    }
    return false;
}

std::vector<std::string> VisibleVariablePairs()
{
    const std::vector<std::string> pairs = Variables().GetPairs();
    std::vector<std::string> visible;
    // Names sit at even positions with their values after them, so a hidden name takes its value
    // out with it.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (IsHiddenVariable(pairs[i]))
            continue;
        visible.push_back(pairs[i]);
        visible.push_back(pairs[i + 1]);
    }
    return visible;
}
