#pragma once
// The items a list view was designed with, as its dialog file keeps them in a binary
// property: "Items.ItemData" with UTF-16 texts or the older "Items.Data" with Windows-1252
// texts. The bytes hold a size and the item count, then every item as a record: its image,
// state and overlay indexes, its subitem count, (in the UTF-16 form) its group, its data, its
// caption behind a length byte, and each subitem's text behind a length byte; the UTF-16 form
// may end with every subitem's image index. Its data are 32 or 64 bits wide; the layout that
// reads the bytes exactly is taken.

#include <string>
#include <string_view>
#include <vector>

class FormComponent;

struct DesignedListItem {
    std::string caption;
    std::vector<std::string> subItems;
    bool operator==(const DesignedListItem&) const = default;
};

enum class ListItemText { Windows1252, Utf16 };

// The items; none for bytes that hold no whole list.
std::vector<DesignedListItem> ReadListItemData(std::string_view bytes, ListItemText text);
// The designed items of a list view component.
std::vector<DesignedListItem> DesignedListItems(const FormComponent& view);
