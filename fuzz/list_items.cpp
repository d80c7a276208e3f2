// Designed list-view items: any bytes read as either text form give valid UTF-8 texts, at most
// one item for every 21 bytes (the smallest record) and one subitem for every byte.

#include "fuzz/FuzzSupport.h"
#include "setup/base/Utf8.h"
#include "setup/wizard/ListItemData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const ListItemText text : {ListItemText::Windows1252, ListItemText::Utf16}) {
        const std::vector<DesignedListItem> items = ReadListItemData(bytes, text);
        FUZZ_CHECK(items.size() <= size / 21);
        std::size_t subItems = 0;
        for (const DesignedListItem& item : items) {
            FUZZ_CHECK(SanitizeUtf8(item.caption) == item.caption);
            for (const std::string& subItem : item.subItems)
                FUZZ_CHECK(SanitizeUtf8(subItem) == subItem);
            subItems += item.subItems.size();
        }
        FUZZ_CHECK(subItems <= size);
    }
    return 0;
}
