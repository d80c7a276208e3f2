#pragma once
// The description of a model class: its stored fields in archive order and the groups of
// its page. One description gives every face of the class: archive record, registry
// defaults, values by identifier and the property page.

#include "framework/model/FieldDescription.h"
#include "platform/mfc/Archive.h"

#include <array>
#include <cassert>
#include <stdexcept>
#include <type_traits>
#include <vector>

class CLogFont;

class CModelDescription {
public:
    const std::vector<CModelField>& Fields() const { return m_fields; }
    const std::vector<CModelGroup>& Groups() const { return m_groups; }
    const CModelField* FindByValueId(int valueId) const;
    // The page item index of a field (items count the fields that have one), -1 if none.
    int ItemIndexOf(int fieldIndex) const;
    int ItemCount() const;

private:
    template <class C>
    friend class CDescriptionBuilder;
    void Finish();

    std::vector<CModelField> m_fields;
    std::vector<CModelGroup> m_groups;
    std::vector<int> m_itemIndex;
    std::vector<int> m_fieldByValueId;
};

namespace model_detail {

template <class M>
struct MemberTraits;
template <class T, class C>
struct MemberTraits<T C::*> {
    using Type = T;
    using Class = C;
};

template <auto Member>
void* AddressOf(void* owner)
{
    using C = typename MemberTraits<decltype(Member)>::Class;
    return &(static_cast<C*>(owner)->*Member);
}

template <class T>
struct DoubleArrayTraits : std::false_type {};
template <std::size_t N>
struct DoubleArrayTraits<std::array<double, N>> : std::true_type {
    static constexpr std::size_t size = N;
};

template <auto Member>
void SerializeMember(void* owner, CArchive& ar)
{
    using C = typename MemberTraits<decltype(Member)>::Class;
    (static_cast<C*>(owner)->*Member).Serialize(ar);
}

} // namespace model_detail

// Builds a description in the order of the calls. A field call appends a field; the calls
// after it refine that field, a Group call starts a page group that holds the items after it.
template <class C>
class CDescriptionBuilder {
public:
    template <auto Member>
    CDescriptionBuilder& Double(const char* label)
    {
        static_assert(std::is_same_v<Type<Member>, double>);
        return Add<Member>(ETFieldType::Double, label, ETArchiveForm::Double, ETItemKind::Double);
    }
    // One element of an array of doubles, a field of its own: its own item, value
    // identifier, registry value and archive slot.
    template <auto Member>
    CDescriptionBuilder& DoubleAt(std::size_t index, const char* label)
    {
        using Traits = model_detail::DoubleArrayTraits<Type<Member>>;
        static_assert(Traits::value && sizeof(Type<Member>) == Traits::size * sizeof(double));
        assert(index < Traits::size && "an element of the array");
        Add<Member>(ETFieldType::Double, label, ETArchiveForm::Double, ETItemKind::Double);
        Last().elementOffset = index * sizeof(double);
        return *this;
    }
    template <auto Member>
    CDescriptionBuilder& Bool(const char* label)
    {
        static_assert(std::is_same_v<Type<Member>, BYTE>);
        return Add<Member>(ETFieldType::Bool, label, ETArchiveForm::Bool16, ETItemKind::Checkbox);
    }
    // An enumeration chosen from a drop list: 16 bits in the archive.
    template <auto Member>
    CDescriptionBuilder& Enum(const char* label, const CDropListInfoProvider& choices)
    {
        static_assert(std::is_same_v<Type<Member>, int>);
        Add<Member>(ETFieldType::Int, label, ETArchiveForm::Enum16, ETItemKind::DropList);
        Last().choices = &choices;
        return *this;
    }
    // A 32-bit integer, chosen from a drop list when choices are given.
    template <auto Member>
    CDescriptionBuilder& Int(const char* label, const CDropListInfoProvider* choices = nullptr)
    {
        static_assert(std::is_same_v<Type<Member>, int>);
        Add<Member>(ETFieldType::Int, label, ETArchiveForm::Int32, choices ? ETItemKind::DropList : ETItemKind::Int);
        Last().choices = choices;
        return *this;
    }
    template <auto Member>
    CDescriptionBuilder& Text(const char* label)
    {
        static_assert(std::is_same_v<Type<Member>, CString>);
        return Add<Member>(ETFieldType::Text, label, ETArchiveForm::Text, ETItemKind::Text);
    }
    // A colour: a 32-bit registry value and archive word, edited in the colour dialog.
    template <auto Member>
    CDescriptionBuilder& Color(const char* label)
    {
        static_assert(std::is_same_v<Type<Member>, COLORREF>);
        return Add<Member>(ETFieldType::Color, label, ETArchiveForm::Color32, ETItemKind::Color);
    }
    // A font description, edited in the font dialog; neither registry value nor archive slot.
    template <auto Member>
    CDescriptionBuilder& Font(const char* label)
    {
        static_assert(std::is_same_v<Type<Member>, CLogFont>);
        Add<Member>(ETFieldType::Font, label, ETArchiveForm::None, ETItemKind::Font);
        Last().inRegistry = false;
        return *this;
    }
    // A contained object written through its own Serialize; no registry value, no item.
    template <auto Member>
    CDescriptionBuilder& Object()
    {
        Add<Member>(ETFieldType::Object, "", ETArchiveForm::Object, ETItemKind::None);
        Last().serializeObject = &model_detail::SerializeMember<Member>;
        Last().inRegistry = false;
        return *this;
    }

    CDescriptionBuilder& Group(const char* title)
    {
        m_description.m_groups.push_back({title, -1, -1.0, {}});
        m_inGroup = true;
        m_groupPending = true;
        return *this;
    }
    // Shown only while the master field holds one of the values; applies to the last
    // field, or to the group just started.
    template <auto Master>
    CDescriptionBuilder& ShownWhen(std::initializer_list<int> values)
    {
        CShownWhen condition{FieldIndexOf(&model_detail::AddressOf<Master>), values};
        if (m_groupPending)
            m_description.m_groups.back().shownWhen.push_back(condition);
        else
            Last().shownWhen.push_back(condition);
        return *this;
    }

    // The icon of the group just started.
    CDescriptionBuilder& Icon(int iconIndex)
    {
        m_description.m_groups.back().iconIndex = iconIndex;
        return *this;
    }

    // The children of the group just started start their value column at that share of the row.
    CDescriptionBuilder& ChildSplitRatio(double ratio)
    {
        m_description.m_groups.back().childSplitRatio = ratio;
        return *this;
    }

    CDescriptionBuilder& Quantity(UINT quantityId, ETItemLimit limit = ETItemLimit::None)
    {
        Last().item = ETItemKind::Quantity;
        Last().quantityId = quantityId;
        Last().limit = limit;
        return *this;
    }
    // A limit on a plain double item.
    CDescriptionBuilder& Limit(ETItemLimit limit)
    {
        Last().limit = limit;
        return *this;
    }
    // An integer chosen from a drop list by position; the list is given to the item at run time.
    CDescriptionBuilder& ByListPosition()
    {
        Last().item = ETItemKind::DropList;
        Last().byListPosition = true;
        return *this;
    }
    CDescriptionBuilder& Item(ETItemKind kind)
    {
        Last().item = kind;
        return *this;
    }
    CDescriptionBuilder& Help(const char* text)
    {
        Last().help = text;
        return *this;
    }
    // A calculated double that may be infinite (a ratio, a factor of safety): the archive and
    // the registry give it back as stored, NaN still refused.
    CDescriptionBuilder& MayBeInfinite()
    {
        Last().mayBeInfinite = true;
        return *this;
    }
    // An above-zero item whose field the program leaves at 0 until it is used: the archive
    // gives 0 back, a negative number is still refused.
    CDescriptionBuilder& StoresZero()
    {
        Last().storesZero = true;
        return *this;
    }
    CDescriptionBuilder& Hidden()
    {
        Last().hidden = true;
        return *this;
    }
    CDescriptionBuilder& Indented()
    {
        Last().indented = true;
        return *this;
    }
    CDescriptionBuilder& ValueId(int id)
    {
        Last().valueId = id;
        return *this;
    }
    CDescriptionBuilder& Archive(ETArchiveForm form)
    {
        Last().archive = form;
        return *this;
    }
    CDescriptionBuilder& Since(int version)
    {
        Last().sinceVersion = version;
        return *this;
    }
    CDescriptionBuilder& NoItem()
    {
        Last().item = ETItemKind::None;
        return *this;
    }
    CDescriptionBuilder& NoRegistry()
    {
        Last().inRegistry = false;
        return *this;
    }
    // Registry value name other than the label; fallbackName is read when it is missing.
    CDescriptionBuilder& RegistryName(const char* name, const char* fallbackName = "")
    {
        Last().registryName = name;
        Last().registryFallbackName = fallbackName;
        return *this;
    }

    CModelDescription Build()
    {
        m_description.Finish();
        return std::move(m_description);
    }

private:
    template <auto Member>
    using Type = typename model_detail::MemberTraits<decltype(Member)>::Type;

    template <auto Member>
    CDescriptionBuilder& Add(ETFieldType type, const char* label, ETArchiveForm archive, ETItemKind item)
    {
        static_assert(std::is_base_of_v<typename model_detail::MemberTraits<decltype(Member)>::Class, C>);
        CModelField field;
        field.type = type;
        field.address = &model_detail::AddressOf<Member>;
        field.label = label;
        field.registryName = label;
        field.archive = archive;
        field.item = item;
        field.group = m_inGroup ? static_cast<int>(m_description.m_groups.size()) - 1 : -1;
        m_description.m_fields.push_back(std::move(field));
        m_groupPending = false;
        return *this;
    }

    CModelField& Last() { return m_description.m_fields.back(); }

    // Masters are described before the items that follow them.
    int FieldIndexOf(void* (*address)(void*)) const
    {
        const auto& fields = m_description.m_fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].address == address)
                return static_cast<int>(i);
        }
        throw std::logic_error("a master field must be described before the items it shows");
    }

    CModelDescription m_description;
    bool m_inGroup = false;
    bool m_groupPending = false;
};
