/*
 * Checks how a list's stored bytes become captions and subitem texts. Cases are written as hex,
 * turned into bytes by one helper and given to ReadListItemData, which is told just the text
 * encoding. Layouts that share an encoding therefore have to be told apart by the bytes
 * themselves. Bytes that do not hold exactly one whole list must give an empty result, not the
 * items read so far.
 */
#include "setup/wizard/ListItemData.h"

#include <gtest/gtest.h>

namespace {

// Takes two digits at a time, so "4E6F" gives the bytes of "No"; a lone last digit is dropped.
std::string ItemBytes(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

using Items = std::vector<DesignedListItem>;

// Lists as the designers' files hold them, each record's fields written out by hand: image,
// state, overlay, subitem count, [group,] data, then the texts behind their length bytes.
TEST(ListItemData, EachLayoutReadsItsItemsAndSubitems)
{
    struct Case {
        const char* name;
        ListItemText text;
        std::string hex;
        Items items;
    };
    // The length byte counts characters, not bytes: in the wide cases "02" stands before the four
    // bytes "41006200". The subitem image case ends with eight bytes, four for each of its two
    // subitems, that leave no trace in the expected items.
    const std::vector<Case> cases = {
        {"narrow", ListItemText::Windows1252,
            "35000000" "02000000"
            "00000000" "FFFFFFFF" "FFFFFFFF" "02000000" "00000000" "05" "4E6F746573" "03" "312E30" "04" "436166E9"
            "01000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "04" "48656C70",
            {{"Notes", {"1.0", "Caf\u00e9"}}, {"Help", {}}}},
        {"wide, 32-bit data", ListItemText::Utf16,
            "25000000" "01000000"
            "00000000" "FFFFFFFF" "FFFFFFFF" "01000000" "FFFFFFFF" "00000000" "02" "41006200" "01" "3100",
            {{"Ab", {"1"}}}},
        {"wide, 32-bit data and subitem images", ListItemText::Utf16,
            "2D000000" "01000000"
            "00000000" "FFFFFFFF" "FFFFFFFF" "02000000" "FFFFFFFF" "00000000" "02" "41006200" "01" "3100" "01" "3200"
            "FFFFFFFF" "03000000",
            {{"Ab", {"1", "2"}}}},
        {"wide, 64-bit data", ListItemText::Utf16,
            "27000000" "01000000"
            "00000000" "FFFFFFFF" "FFFFFFFF" "01000000" "FFFFFFFF" "0000000000000000" "02" "41006200" "00",
            {{"Ab", {""}}}},
        {"no items", ListItemText::Utf16, "08000000" "00000000", {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(ReadListItemData(ItemBytes(each.hex), each.text), each.items) << each.name;
}

TEST(ListItemData, BytesThatHoldNoWholeListGiveNoItems)
{
    // One complete item: five 4-byte fields, then the length 4 and the text "Help", 25 bytes in
    // all.
    const std::string item = "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "04" "48656C70";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a count only half there", "08000000" "0100"},
        {"a missing item", "08000000" "02000000" + item},
        {"a caption cut short", "08000000" "01000000" "00000000" "FFFFFFFF" "FFFFFFFF" "00000000" "00000000" "04" "4865"},
        {"a missing subitem", "08000000" "01000000" "00000000" "FFFFFFFF" "FFFFFFFF" "01000000" "00000000" "04" "48656C70"},
        {"a negative subitem count", "08000000" "01000000" "00000000" "FFFFFFFF" "FFFFFFFF" "FFFFFFFF" "00000000" "04" "48656C70"},
        {"bytes after the list", "08000000" "01000000" + item + "00"},
        {"a negative count", "08000000" "FFFFFFFF"},
    };
    for (const auto& [name, hex] : cases)
        EXPECT_TRUE(ReadListItemData(ItemBytes(hex), ListItemText::Windows1252).empty()) << name;
}

} // namespace
