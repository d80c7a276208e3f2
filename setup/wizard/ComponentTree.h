#pragma once
// The component tree of a Tag-1 tree view: the engine's shown components nested by their
// paths, every node expanded and the first selected, each node's image (of a strip of six:
// not selected, selected, and the menu's four) 1 when its component is selected and 0 when
// not; and the popup menu that changes the choice of a node. A Tag-1 check list is the flat
// form of it: one checked or unchecked entry a shown component.

#include "platform/wnd/ListBox.h"
#include "platform/wnd/TreeCtrl.h"

#include <string>

class CWnd;

void FillComponentTreeView(CTreeCtrl& tree);
// The node's texts from the root down, joined by "\" (a component's name).
std::string ComponentNodePath(const CTreeCtrl& tree, HTREEITEM node);
// Stores the node's component state and image; with recurse the same for each child whose
// component is not locked, and its children.
void SetComponentNodeState(CTreeCtrl& tree, HTREEITEM node, bool recurse, bool selected);

// The popup's commands.
enum ComponentMenuCommand : UINT {
    InstallComponentOnly = 1,
    InstallComponentWithSubComponents,
    DoNotInstallComponentOrSubComponents,
};
void RunComponentMenuCommand(CTreeCtrl& tree, HTREEITEM node, UINT command);
// Shows the popup at the screen point for the node and runs the chosen command; false (and
// nothing shown) for a node without a component or whose component or a parent is locked.
bool PopupComponentMenu(CTreeCtrl& tree, HTREEITEM node, CPoint screenPoint, CWnd& owner);

// The shown components as entries, checked when selected.
void FillComponentCheckListBox(CCheckListBox& list);
// The check marks become the states of the entries' components and their sub-components,
// sparing locked ones.
void ReadComponentCheckListBox(const CCheckListBox& list);
