#pragma once
// The wall drawer's drawing items by name; the table is DrawingItemIds.def.

enum EDrawingItem : int {
#define DRAWING_ITEM(name, id) name = id,
#include "reports/items/DrawingItemIds.def"
#undef DRAWING_ITEM
};

// Items are numbered 0 to kDrawingItemCount - 1.
inline constexpr int kDrawingItemCount = DRAWING_STEM_FORCE_TRANSFER_TABLE + 1;
