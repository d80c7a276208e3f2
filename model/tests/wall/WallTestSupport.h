#pragma once
// What the model tests share: the tolerance of lengths worked out by hand, the hints an
// object sends, a user's edit of a page item, and where a member stands in its class's
// description and its page's groups.

#include "framework/core/Hints.h"
#include "framework/core/Observer.h"
#include "framework/model/ModelInputObject.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

inline constexpr double kTolerance = 1e-9;

// The property indices of the "input modified" hints an object sends, in order.
class CInputChangeLog : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR) override
    {
        if (hint == HINT_INPUT_MODIFIED)
            m_indices.push_back(static_cast<int>(static_cast<INT_PTR>(first)));
    }
    std::vector<int> m_indices;
};

// Sets the field behind a page item as the grid does, then lets the item report the edit.
template <class T, class V>
void EditField(CModelInputObject& object, T& field, V value, int itemIndex)
{
    field = value;
    object.GetPropertyPage()->Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(itemIndex), 0);
}

// The index of the described field that lives in the member, -1 if none does. Base is the
// class whose description holds the field.
template <class Base>
int FieldIndexOf(Base& object, const void* member)
{
    const std::vector<CModelField>& fields = object.GetDescription().Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].address(static_cast<void*>(&object)) == member)
            return static_cast<int>(i);
    }
    return -1;
}

// A page-item enumerator and the member of its field.
struct TNamedItem {
    int item;
    const void* member;
};

// Each named item is the page item of its member's field. Base is the class whose description
// holds the fields.
template <class Base>
void ExpectNamedItems(Base& object, std::initializer_list<TNamedItem> items)
{
    const CModelDescription& description = object.GetDescription();
    for (const TNamedItem& named : items)
        EXPECT_EQ(description.ItemIndexOf(FieldIndexOf(object, named.member)), named.item) << named.item;
}

// A group enumerator and a field the group holds.
struct TNamedGroup {
    int group;
    const void* member;
};

// Each named group holds its field, and the page has as many groups as the enumeration counts.
template <class Base>
void ExpectNamedGroups(Base& object, std::initializer_list<TNamedGroup> groups, int groupCount)
{
    const CModelDescription& description = object.GetDescription();
    for (const TNamedGroup& named : groups)
        EXPECT_EQ(description.Fields()[FieldIndexOf(object, named.member)].group, named.group) << named.group;
    EXPECT_EQ(static_cast<int>(description.Groups().size()), groupCount);
}
