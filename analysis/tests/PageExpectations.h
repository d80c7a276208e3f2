#pragma once
// What a result object's page shows: each item's label and kind, in order, and one help text
// for all of them.

#include "framework/model/ModelPropertyPage.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/IntPropertyItem2.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

enum class ETShownKind { Text, Checkbox, Double, Int, DropList };

struct TShownItem {
    const char* label;
    ETShownKind kind;
};

inline const std::type_info& ItemClassOf(ETShownKind kind)
{
    switch (kind) {
    case ETShownKind::Text: return typeid(CEditPropertyItem2);
    case ETShownKind::Checkbox: return typeid(CCheckboxPropertyItem2);
    case ETShownKind::Double: return typeid(CDoublePropertyItem2);
    case ETShownKind::Int: return typeid(CIntPropertyItem2);
    case ETShownKind::DropList: return typeid(CDropListPropertyItem2);
    }
    return typeid(void);
}

inline void ExpectPageItems(const CModelPropertyPage& page, const std::vector<TShownItem>& items, const char* help)
{
    ASSERT_EQ(page.GetFieldItemCount(), static_cast<int>(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CPropertyItem2& item = *page.GetFieldItem(static_cast<int>(i));
        EXPECT_EQ(item.GetLabel(), items[i].label) << i;
        EXPECT_EQ(item.GetHelpText(), help) << i;
        EXPECT_TRUE(typeid(item) == ItemClassOf(items[i].kind)) << i << " " << items[i].label;
    }
}
