/*
 * Decodes the binary list items stored in a form's properties into captions and subitem texts.
 * DesignedListItems picks the property and its text encoding, ReadListItemData the record layouts
 * to try, and an ItemReader walks the bytes once for one layout. A layout is accepted only when
 * every length fits and the bytes end exactly where the records do; otherwise no items come back,
 * so callers cannot tell damaged data from an empty list.
 */
#include "setup/wizard/ListItemData.h"

#include "setup/base/CodePage.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/FormComponent.h"

#include <array>
#include <cstdint>
#include <optional>

namespace {

struct ItemRecordLayout {
    bool group;           // a group number after the subitem count
    std::size_t dataSize; // the item's data: 4 or 8 bytes
    bool subItemImages;   // every subitem's image index after the items
};

constexpr ItemRecordLayout kNarrowItems{false, 4, false};
// Tried in this order. Without subitems the layouts with and without images read the same bytes,
// so the earlier one wins with the same result.
constexpr std::array<ItemRecordLayout, 4> kWideItems{{{true, 4, false}, {true, 4, true}, {true, 8, false}, {true, 8, true}}};

class ItemReader {
public:
    ItemReader(std::string_view bytes, const ItemRecordLayout& layout, ListItemText text)
        : bytes_(bytes), layout_(layout), unit_(text == ListItemText::Utf16 ? 2 : 1), text_(text)
    {
    }

    std::optional<std::vector<DesignedListItem>> readAll()
    {
        // Has to be non-negative, but is not compared with the number of bytes.
        std::int32_t size = 0;
        std::int32_t count = 0;
        if (!readInt32(size) || !readInt32(count))
            return std::nullopt;
        std::vector<DesignedListItem> items;
        std::size_t subItemCount = 0;
        // Nothing is reserved from the count: each item uses up at least 21 bytes (12 + 4 + 4 +
        // 1), so a huge count runs out of bytes and fails.
        for (std::int32_t i = 0; i < count; ++i) {
            std::int32_t subItems = 0;
            // The image, state and overlay indexes and the group may be -1.
            if (!skip(12) || !readInt32(subItems) || !skip((layout_.group ? 4 : 0) + layout_.dataSize))
                return std::nullopt;
            DesignedListItem& item = items.emplace_back();
            std::optional<std::string> caption = readText();
            if (!caption)
                return std::nullopt;
            item.caption = std::move(*caption);
            for (std::int32_t j = 0; j < subItems; ++j) {
                std::optional<std::string> subItem = readText();
                if (!subItem)
                    return std::nullopt;
                item.subItems.push_back(std::move(*subItem));
            }
            subItemCount += static_cast<std::size_t>(subItems);
        }
        // The image indexes of all items stand together at the end: three items with two subitems
        // each need 24 bytes.
        if ((layout_.subItemImages && !skip(4 * subItemCount)) || at_ != bytes_.size())
            return std::nullopt;
        return items;
    }

private:
    bool skip(std::size_t count)
    {
        // The position never passes the end, so this subtraction cannot wrap, whereas adding a
        // large count to the position could.
        if (bytes_.size() - at_ < count)
            return false;
        at_ += count;
        return true;
    }

    // A value that is not negative.
    bool readInt32(std::int32_t& value)
    {
        if (bytes_.size() - at_ < 4)
            return false;
        // Little-endian, built unsigned so that the top byte can be shifted without overflow: 02
        // 01 00 00 gives 258, while FF FF FF FF gives -1 and so a failure.
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 4; ++i)
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += 4;
        value = static_cast<std::int32_t>(bits);
        return value >= 0;
    }

    std::optional<std::string> readText()
    {
        if (at_ >= bytes_.size())
            return std::nullopt;
        // The length byte counts code units, not bytes: 5 means 10 bytes in UTF-16, and 255 units
        // is the longest text.
        const std::size_t length = static_cast<unsigned char>(bytes_[at_++]) * unit_;
        if (bytes_.size() - at_ < length)
            return std::nullopt;
        const std::string_view text = bytes_.substr(at_, length);
        at_ += length;
        if (text_ == ListItemText::Windows1252)
            return CodePageToText(text, 1252);
        return Utf16LeBytesToUtf8(text);
    }

    std::string_view bytes_;
    ItemRecordLayout layout_;
    std::size_t unit_;
    ListItemText text_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<DesignedListItem> ReadListItemData(std::string_view bytes, ListItemText text)
{
    if (text == ListItemText::Windows1252)
        return ItemReader(bytes, kNarrowItems, text).readAll().value_or(std::vector<DesignedListItem>());
    for (const ItemRecordLayout& layout : kWideItems)
        if (std::optional<std::vector<DesignedListItem>> items = ItemReader(bytes, layout, text).readAll())
            return *items;
    return {};
}

std::vector<DesignedListItem> DesignedListItems(const FormComponent& view)
{
    // When this property exists it decides alone: Items.Data is not tried even if the wide data
    // cannot be decoded.
    if (const std::optional<std::string> wide = view.property("Items.ItemData"))
        return ReadListItemData(*wide, ListItemText::Utf16);
    return ReadListItemData(view.property("Items.Data").value_or(""), ListItemText::Windows1252);
}
