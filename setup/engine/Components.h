#pragma once
// The component table (in the engine state): defined, selected, deleted, hidden and locked
// components with their descriptions and sizes. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view PredefinedComponent = "VESK-PREDEF-COMPONENT";

void DefineComponent(std::string_view name, std::string_view description, bool selected);
void SetComponentState(std::string_view name, bool selected);
bool GetComponentState(std::string_view name);
// Empties everything but the sizes, which come from the script.
void ClearComponents();
void DeleteComponent(std::string_view name);
void SetComponentHidden(std::string_view name, bool hidden);
void SetComponentLocked(std::string_view name, bool locked);

// Position in the names list (from 0); a position outside the table changes nothing.
void SetComponentStateAt(int position, bool selected);
// The name at the position; "" outside the table.
std::string ComponentNameAt(int position);
// The component or a parent (its name cut at each "\") is locked.
bool IsComponentOrParentLocked(std::string_view name);
std::string GetComponentDescription(std::string_view name);
std::int64_t ComponentSize(std::string_view name);

std::string ComponentSizeText(std::string_view name);
// The sizes of the selected, not deleted components.
std::int64_t RequiredSpace();
std::string RequiredSpaceText();
std::string TargetFreeSpaceText();
std::string RemainingSpaceText();

struct ComponentNode {
    std::string text;
    int data = 0;  // position + 1
    int image = 0; // 1 selected, 0 not
    std::vector<ComponentNode> children;
};
// The shown components (not deleted, not hidden, not the predefined one) nested by their
// "\" paths; one whose parent is not shown hangs under its nearest shown ancestor.
std::vector<ComponentNode> FillComponentTree();

struct ComponentCheckItem {
    std::string text;
    bool checked = false;
};
std::vector<ComponentCheckItem> FillComponentCheckList();
// Each item sets the component of its name and that component's sub-components, unless
// they or a parent are locked.
void ReadComponentCheckList(const std::vector<ComponentCheckItem>& items);
