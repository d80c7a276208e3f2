/*
 * Keeps the component table of the engine state and answers questions about selection, space and
 * display from it. Names, states and descriptions are parallel lists joined by position, and the
 * last two may be shorter than the names. Sizes are a flat list of name and size lines in turn,
 * looked up by name, while deleted, hidden and locked are plain lists of names. Nesting is not
 * stored: a parent is found by cutting a name at its last "\". The tree and the check list are
 * built from the table on request, and check marks come back through ReadComponentCheckList.
 */
#include "setup/engine/Components.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/FormatSize.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FolderUtilities.h"

#include <algorithm>
#include <optional>

namespace {

ComponentTable& table()
{
    return TheEngineState().components;
}

std::optional<std::size_t> indexOf(std::string_view name)
{
    const std::vector<std::string>& names = table().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameText(names[i], name))
            return i;
    }
    return std::nullopt;
}

bool listed(const std::vector<std::string>& list, std::string_view name)
{
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) { return SameText(entry, name); });
}

void removeFirst(std::vector<std::string>& list, std::string_view name)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const std::string& entry) { return SameText(entry, name); });
    if (found != list.end())
        list.erase(found);
}

// The size line of a component, searched among the name lines only (a name such as "0"
// must not match a size).
std::optional<std::size_t> sizeLineOf(std::string_view name)
{
    const std::vector<std::string>& sizes = table().sizes;
    for (std::size_t i = 0; i + 1 < sizes.size(); i += 2) {
        if (SameText(sizes[i], name))
            return i;
    }
    return std::nullopt;
}

void putDescription(std::size_t index, std::string_view description)
{
    std::vector<std::string>& descriptions = table().descriptions;
    // The list may be shorter than the names, so the gap is filled with empty descriptions.
    if (descriptions.size() <= index)
        descriptions.resize(index + 1);
    descriptions[index] = description;
}

bool shown(std::size_t index)
{
    const std::string& name = table().names[index];
    return !SameText(name, PredefinedComponent) && !listed(table().deleted, name) && !listed(table().hidden, name);
}

bool selected(std::size_t index)
{
    // A component without a state line counts as not selected.
    return index < table().states.size() && TextIsTrue(table().states[index]);
}

// The nearest shown ancestor of a shown component, cutting its name at each "\".
std::optional<std::size_t> shownParent(std::size_t index)
{
    // For A\B\C this tries A\B, then A. A cut at position 0 ends the search, since nothing would
    // be left of the name.
    std::string name = table().names[index];
    for (std::size_t cut = name.rfind('\\'); cut != std::string::npos && cut > 0; cut = name.rfind('\\')) {
        name.erase(cut);
        const std::optional<std::size_t> parent = indexOf(name);
        if (parent && shown(*parent))
            return parent;
    }
    return std::nullopt;
}

// Builds one level of the tree and calls itself for each node's children. The recursion ends
// because a parent's name is always shorter than its child's. `parents` must run parallel to the
// names.
std::vector<ComponentNode> nodesUnder(std::optional<std::size_t> parent, const std::vector<std::optional<std::size_t>>& parents)
{
    std::vector<ComponentNode> nodes;
    for (std::size_t i = 0; i < table().names.size(); ++i) {
        // A component that is not shown also has nullopt as its parent, so without the first test
        // it would appear at the top level.
        if (!shown(i) || parents[i] != parent)
            continue;
        ComponentNode node;
        // Only the parent's name and one "\" are cut off: with A\B hidden, A\B\C hangs under A and
        // reads B\C.
        node.text = parent ? table().names[i].substr(table().names[*parent].size() + 1) : table().names[i];
        node.data = static_cast<int>(i) + 1;
        node.image = selected(i) ? 1 : 0;
        node.children = nodesUnder(i, parents);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}

void DefineComponent(std::string_view name, std::string_view description, bool isSelected)
{
    ComponentTable& components = table();
    // The size 0 is added only when no size line exists, so a size from the script survives.
    if (!sizeLineOf(name)) {
        components.sizes.emplace_back(name);
        components.sizes.emplace_back("0");
    }
    if (const std::optional<std::size_t> index = indexOf(name)) {
        // Defining a deleted component again brings it back at its old position.
        removeFirst(components.deleted, name);
        putDescription(*index, description);
        if (components.states.size() <= *index)
            components.states.resize(*index + 1);
        // A state reloaded from an earlier run wins over the script's default.
        if (components.states[*index].empty())
            components.states[*index] = BoolToText(isSelected);
        return;
    }
    components.names.emplace_back(name);
    putDescription(components.names.size() - 1, description);
    // Pads or cuts the states to one less than the names, so that the new state lands at the new
    // position: with 3 names and 1 state the list grows to 2, and the push fills index 2.
    components.states.resize(components.names.size() - 1);
    components.states.push_back(BoolToText(isSelected));
}

void SetComponentState(std::string_view name, bool isSelected)
{
    if (const std::optional<std::size_t> index = indexOf(name))
        SetComponentStateAt(static_cast<int>(*index), isSelected);
}

bool GetComponentState(std::string_view name)
{
    const std::optional<std::size_t> index = indexOf(name);
    // A deleted component reads as not selected, although its state line is kept.
    return index && !listed(table().deleted, name) && selected(*index);
}

void ClearComponents()
{
    ComponentTable& components = table();
    components.names.clear();
    components.states.clear();
    components.descriptions.clear();
    components.deleted.clear();
    components.hidden.clear();
    components.locked.clear();
}

void DeleteComponent(std::string_view name)
{
    // Only marks the name. The row stays in the table, so the positions of the other components do
    // not shift.
    table().deleted.emplace_back(name);
}

void SetComponentHidden(std::string_view name, bool hidden)
{
    // Removing first keeps repeated calls from listing the name twice.
    removeFirst(table().hidden, name);
    if (hidden)
        table().hidden.emplace_back(name);
}

void SetComponentLocked(std::string_view name, bool locked)
{
    removeFirst(table().locked, name);
    if (locked)
        table().locked.emplace_back(name);
}

std::string ComponentNameAt(int position)
{
    const std::vector<std::string>& names = table().names;
    return position >= 0 && position < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(position)] : "";
}

void SetComponentStateAt(int position, bool isSelected)
{
    ComponentTable& components = table();
    if (position < 0 || static_cast<std::size_t>(position) >= components.names.size())
        return;
    // States may be missing at the end; the padding makes the position valid before it is written.
    if (components.states.size() < components.names.size())
        components.states.resize(components.names.size());
    components.states[static_cast<std::size_t>(position)] = BoolToText(isSelected);
}

bool IsComponentOrParentLocked(std::string_view name)
{
    // Checks A\B\C, then A\B, then A. The parents need not be defined components; their names
    // being in the locked list is enough.
    std::string cut(name);
    while (true) {
        if (listed(table().locked, cut))
            return true;
        const std::size_t separator = cut.rfind('\\');
        if (separator == std::string::npos)
            return false;
        cut.erase(separator);
    }
}

std::string GetComponentDescription(std::string_view name)
{
    const std::optional<std::size_t> index = indexOf(name);
    if (!index || *index >= table().descriptions.size())
        return {};
    return table().descriptions[*index];
}

std::int64_t ComponentSize(std::string_view name)
{
    const std::optional<std::size_t> line = sizeLineOf(name);
    return line ? ReadDecimalInt64(table().sizes[*line + 1]) : 0;
}

std::string ComponentSizeText(std::string_view name)
{
    return FormatSize(ComponentSize(name));
}

std::int64_t RequiredSpace()
{
    std::int64_t total = 0;
    for (std::size_t i = 0; i < table().names.size(); ++i) {
        // Hidden components count too, and a parent adds just its own size, as its sub-components
        // are added by their own rows.
        if (selected(i) && !listed(table().deleted, table().names[i]))
            total += ComponentSize(table().names[i]);
    }
    return total;
}

std::string RequiredSpaceText()
{
    return FormatSize(RequiredSpace());
}

namespace {

std::int64_t targetFreeSpace()
{
    const std::string target = ExpandVariables("$TARGETDIR$");
    // A target still reading $TARGETDIR$ was not expanded, so there is no folder to measure and
    // the free space is given as 0.
    if (target.empty() || target == "$TARGETDIR$")
        return 0;
    const std::optional<WindowsPath> path = TheMachine().parse(target);
    if (!path)
        return 0;
    // The cap keeps a very large unsigned value from turning negative in the signed result.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(GetFreeDiskSpace(path->rootText()), INT64_MAX));
}

}

std::string TargetFreeSpaceText()
{
    return FormatSize(targetFreeSpace());
}

std::string RemainingSpaceText()
{
    // Negative when the selection needs more than is free: 100 free and 150 required give -50.
    return FormatSize(targetFreeSpace() - RequiredSpace());
}

std::vector<ComponentNode> FillComponentTree()
{
    std::vector<std::optional<std::size_t>> parents;
    // Worked out once for the whole table, as nodesUnder looks at these parents again on every
    // level.
    for (std::size_t i = 0; i < table().names.size(); ++i)
        parents.push_back(shown(i) ? shownParent(i) : std::nullopt);
    return nodesUnder(std::nullopt, parents);
}

std::vector<ComponentCheckItem> FillComponentCheckList()
{
    std::vector<ComponentCheckItem> items;
    for (std::size_t i = 0; i < table().names.size(); ++i) {
        if (shown(i))
            items.push_back({table().names[i], selected(i)});
    }
    return items;
}

// Items apply in order and a later one wins: A checked and then A\B unchecked leaves A selected
// and A\B not. Hidden sub-components follow their parent's item as well.
void ReadComponentCheckList(const std::vector<ComponentCheckItem>& items)
{
    for (const ComponentCheckItem& item : items) {
        // The "\" at the end keeps the item Tool from taking Toolset along with Tool\Help.
        const std::string prefix = UpperCase(item.text) + "\\";
        for (std::size_t i = 0; i < table().names.size(); ++i) {
            const std::string& name = table().names[i];
            const bool mine = SameText(name, item.text) || UpperCase(name).starts_with(prefix);
            if (mine && !IsComponentOrParentLocked(name))
                SetComponentStateAt(static_cast<int>(i), item.checked);
        }
    }
}
