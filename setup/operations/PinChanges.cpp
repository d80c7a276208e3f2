/*
 * Turns two lists of pin entries into one ordered list of pin and unpin steps. Entries are split
 * into fields first; when merging, each list is then reduced by the flags the other holds for the
 * same path, and entries left without flags drop out.
 */
#include "setup/operations/PinChanges.h"

#include "setup/base/TextCase.h"

#include <algorithm>

namespace {

// "a.lnk|78|b.lnk" gives path "a.lnk", flags "78" and alternate "b.lnk". Missing fields stay
// empty, and any further '|' stays in the alternate.
PinChange splitEntry(const std::string& entry, bool pin)
{
    PinChange change;
    change.pin = pin;
    const std::size_t first = entry.find('|');
    change.path = entry.substr(0, first);
    if (first == std::string::npos)
        return change;
    const std::string rest = entry.substr(first + 1);
    const std::size_t second = rest.find('|');
    change.flags = rest.substr(0, second);
    if (second != std::string::npos)
        change.alternate = rest.substr(second + 1);
    return change;
}

// `flags` without each of "X", "7", "8" that an entry of `others` for the same path holds too.
std::string flagsNotIn(const PinChange& entry, const std::vector<PinChange>& others)
{
    std::string flags = entry.flags;
    for (const PinChange& other : others) {
        if (!SameText(other.path, entry.path))
            continue;
        for (const char flag : {'X', '7', '8'}) {
            if (other.flags.find(flag) != std::string::npos)
                std::erase(flags, flag);
        }
    }
    return flags;
}

std::vector<PinChange> entries(const std::vector<std::string>& list, bool pin)
{
    std::vector<PinChange> changes;
    for (const std::string& entry : list)
        changes.push_back(splitEntry(entry, pin));
    return changes;
}

}

std::vector<PinChange> PinChangesToApply(bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB)
{
    const std::vector<PinChange> a = entries(listA, false);
    std::vector<PinChange> changes;
    // `listB` is not read here, and flags pass through unfiltered.
    if (!merge) {
        std::copy_if(a.begin(), a.end(), std::back_inserter(changes), [](const PinChange& entry) { return !entry.flags.empty(); });
        return changes;
    }
    const std::vector<PinChange> b = entries(listB, true);
    // Pins come before unpins. With A "p|78" and B "P|7X", "P" is pinned with "X", then "p"
    // unpinned with "8".
    for (const auto& [list, others] : {std::pair{&b, &a}, std::pair{&a, &b}}) {
        // Works on a copy: the second round must compare against B's full flags, or a shared "7"
        // would be unpinned.
        for (PinChange entry : *list) {
            if (entry.flags.empty())
                continue;
            entry.flags = flagsNotIn(entry, *others);
            if (!entry.flags.empty())
                changes.push_back(entry);
        }
    }
    return changes;
}
