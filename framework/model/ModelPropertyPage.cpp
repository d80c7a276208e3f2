/*
 * Builds the page in one pass over the described fields and binds each item to the address of the
 * owner's member, so the owner must stay in place while the page lives. Group objects are created
 * first, so that fields can refer to them by index, but a group enters the page only together with
 * its first item. Show conditions become dependencies on items already built, which is why those
 * of the groups wait until the field pass is over. Afterwards a notification from an item arrives
 * in Update, which passes it on by the item's position.
 */
#include "framework/model/ModelPropertyPage.h"

#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/DoublePropertyItem2.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/EditPropertyItem2.h"
#include "framework/properties/FilePathPropertyItem2.h"
#include "framework/properties/FontPropertyItem2.h"
#include "framework/properties/IntPropertyItem2.h"
#include "framework/properties/ParagraphPropertyItem2.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "framework/units/QuantityManager.h"

namespace {

TPropItem2Dependency Dependency(CPropertyItem2* master, const std::vector<int>& values)
{
    TPropItem2Dependency dependency;
    dependency.master = master;
    for (int value : values)
        dependency.values.Add(value);
    return dependency;
}

// Without a manager the quantity stays null, and the item and its limit are both given that null.
std::unique_ptr<CPropertyItem2> CreateQuantityItem(const CModelField& field, void* owner, CQuantityManager* quantities)
{
    auto item = std::make_unique<CQuantityPropertyItem2>(field.label);
    item->BindValue(&field.Member<double>(owner));
    CQuantity* quantity = quantities != nullptr ? quantities->GetQuantity(field.quantityId) : nullptr;
    item->SetQuantity(quantity);
    // The bound is 0.0 for either kind of limit; the kind only decides the flag, TRUE for
    // NotBelowZero. The limit gets the same quantity as the item.
    if (field.limit != ETItemLimit::None)
        item->AddValueLimit(0.0, FALSE, field.limit == ETItemLimit::NotBelowZero, quantity);
    return item;
}

// Binding is by raw address, so the type given to Member must be the real type of the owner's
// field. A null result means that the field has no item, and the constructor skips it.
std::unique_ptr<CPropertyItem2> CreateItem(const CModelField& field, void* owner, CQuantityManager* quantities)
{
    switch (field.item) {
    case ETItemKind::Text: {
        auto item = std::make_unique<CEditPropertyItem2>(field.label);
        item->BindValue(&field.Member<CString>(owner));
        return item;
    }
    case ETItemKind::Paragraph: {
        auto item = std::make_unique<CParagraphPropertyItem2>(field.label);
        item->BindValue(&field.Member<CString>(owner));
        return item;
    }
    case ETItemKind::FilePath: {
        auto item = std::make_unique<CFilePathPropertyItem2>(field.label);
        item->BindValue(&field.Member<CString>(owner));
        return item;
    }
    case ETItemKind::Quantity: return CreateQuantityItem(field, owner, quantities);
    case ETItemKind::Double: {
        auto item = std::make_unique<CDoublePropertyItem2>(field.label);
        item->BindValue(&field.Member<double>(owner));
        if (field.limit != ETItemLimit::None)
            item->AddValueLimit(0.0, FALSE, field.limit == ETItemLimit::NotBelowZero);
        return item;
    }
    case ETItemKind::Int: {
        auto item = std::make_unique<CIntPropertyItem2>(field.label);
        item->BindValue(&field.Member<int>(owner));
        return item;
    }
    case ETItemKind::Checkbox: {
        auto item = std::make_unique<CCheckboxPropertyItem2>(field.label);
        // The bound member must be a BYTE, not a four-byte BOOL.
        item->m_boundByte = &field.Member<BYTE>(owner);
        return item;
    }
    case ETItemKind::DropList: {
        auto item = std::make_unique<CDropListPropertyItem2>(field.label);
        item->m_provider = field.choices;
        // Both bindings need an int member, but it holds different things: for an entry at
        // position 2 with datum 7, the first stores 2 and the second 7.
        if (field.byListPosition)
            item->m_boundSelection = &field.Member<int>(owner);
        else
            item->m_boundItemData = &field.Member<int>(owner);
        return item;
    }
    case ETItemKind::Color: {
        auto item = std::make_unique<CColorPropertyItem2>(field.label);
        item->BindValue(&field.Member<COLORREF>(owner));
        return item;
    }
    case ETItemKind::Font: {
        auto item = std::make_unique<CFontPropertyItem2>(field.label);
        item->BindValue(&field.Member<CLogFont>(owner));
        return item;
    }
    case ETItemKind::None: break;
    }
    return nullptr;
}

} // namespace

CModelPropertyPage::CModelPropertyPage(const CModelDescription& description, void* owner, CQuantityManager* quantities)
{
    const auto& fields = description.Fields();
    // Indexed by field number, because conditions name their master that way; item indices differ
    // from it once a field has no item. Fields of kinds Text, None, Int get item indices 0, none,
    // 1, and the middle slot here stays null.
    std::vector<CPropertyItem2*> itemOfField(fields.size(), nullptr);
    std::vector<bool> groupPlaced(description.Groups().size(), false);
    for (const CModelGroup& group : description.Groups()) {
        auto item = std::make_unique<CPropertyItemGroup2>(group.title);
        item->m_iconIndex = group.iconIndex;
        item->m_childSplitRatio = group.childSplitRatio;
        m_groups.push_back(std::move(item));
    }

    for (std::size_t i = 0; i < fields.size(); ++i) {
        const CModelField& field = fields[i];
        std::unique_ptr<CPropertyItem2> item = CreateItem(field, owner, quantities);
        if (!item)
            continue;
        // Taken before the item is appended, so the id equals its later position in m_fieldItems
        // and m_fieldItemPointers.
        item->m_id = static_cast<int>(m_fieldItems.size());
        item->m_helpText = field.help;
        item->m_indented = field.indented ? 1 : 0;
        item->m_hidden = field.hidden ? 1 : 0;
        // The master must be an earlier field that has an item: the slots of later fields are
        // still null at this point.
        for (const CShownWhen& condition : field.shownWhen)
            item->AddDependency(Dependency(itemOfField[static_cast<std::size_t>(condition.masterField)], condition.values));
        itemOfField[i] = item.get();

        if (field.group < 0) {
            AddItem(item.get());
        } else {
            CPropertyItemGroup2* group = m_groups[static_cast<std::size_t>(field.group)].get();
            // A group takes its place on the page where its first field with an item comes. Later
            // fields join it there even if other fields lie between, and a group without items is
            // never added to the page.
            if (!groupPlaced[static_cast<std::size_t>(field.group)]) {
                AddItem(group);
                groupPlaced[static_cast<std::size_t>(field.group)] = true;
            }
            group->AddItem(item.get());
            // The item went into the group's list rather than the page's own, so the page attaches
            // itself here to hear of its changes.
            item->Attach(this);
        }
        // The raw pointer must be taken before the move, which leaves item empty. It stays valid
        // when the vectors grow, since only the owning pointers are relocated.
        m_fieldItemPointers.push_back(item.get());
        m_fieldItems.push_back(std::move(item));
    }

    // With every item built, a group may depend on any field that has one, even a field placed
    // after the group.
    for (std::size_t g = 0; g < m_groups.size(); ++g) {
        for (const CShownWhen& condition : description.Groups()[g].shownWhen)
            m_groups[g]->AddDependency(
                Dependency(itemOfField[static_cast<std::size_t>(condition.masterField)], condition.values));
    }
}

CModelPropertyPage::~CModelPropertyPage() = default;

// Tag, hint and arguments are ignored; the sender alone is looked up in the pointer list, whose
// order matches the item indices.
void CModelPropertyPage::Update(int, CSubject* sender, int, DWORD_PTR, DWORD_PTR)
{
    NotifyItemIndex(sender, m_fieldItemPointers);
}

CPropertyItem2* CModelPropertyPage::GetFieldItem(int itemIndex) const
{
    if (itemIndex < 0 || itemIndex >= GetFieldItemCount())
        return nullptr;
    return m_fieldItems[static_cast<std::size_t>(itemIndex)].get();
}

// The index is the group's number in the description, so a group that was never placed on the page
// is returned too.
CPropertyItemGroup2* CModelPropertyPage::GetGroup(int groupIndex) const
{
    if (groupIndex < 0 || groupIndex >= GetGroupCount())
        return nullptr;
    return m_groups[static_cast<std::size_t>(groupIndex)].get();
}
