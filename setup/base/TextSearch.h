#pragma once
// Text searches whose positions count UTF-16 code units from 1 (0: not found).

#include <optional>
#include <string>
#include <string_view>

// Forward: the first occurrence at or after `offset` (below 1 finds nothing). Backward:
// FindTextBackward from `offset`. Without `caseSensitive` both texts compare upper-cased.
int FindTextPos(std::string_view subText, std::string_view text, bool caseSensitive, bool forward, int offset);
// Tries each position from `offset` (the text's length when 0) towards the start and
// answers the first at which the whole sub-text matches.
int FindTextBackward(std::string_view text, std::string_view subText, int offset);

// A comma list without one item: without the first of "item, ", "item,", ", item" and ",item"
// that occurs in it; "" when the list, less its blanks, is the item alone (by the case rule);
// nothing when the item is none of its items.
std::optional<std::string> RemoveListItem(std::string_view list, std::string_view item, bool caseSensitive);
