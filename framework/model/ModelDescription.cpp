/*
 * Keeps two lookup tables over the field list, from field to page item and from value identifier
 * to field. Finish fills them and must run after the last field is added.
 */
#include "framework/model/ModelDescription.h"

void CModelDescription::Finish()
{
    m_itemIndex.clear();
    int items = 0;
    // Items are numbered without gaps: fields with an item, without one and with one get 0, -1 and
    // 1.
    for (const CModelField& field : m_fields)
        m_itemIndex.push_back(field.item != ETItemKind::None ? items++ : -1);

    m_fieldByValueId.clear();
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const int id = m_fields[i].valueId;
        if (id < 0)
            continue;
        // Grows to the largest identifier, with -1 in the gaps: identifiers 0 and 3 give four
        // entries.
        if (static_cast<std::size_t>(id) >= m_fieldByValueId.size())
            m_fieldByValueId.resize(static_cast<std::size_t>(id) + 1, -1);
        // Of two fields with the same identifier, the later one is served.
        m_fieldByValueId[static_cast<std::size_t>(id)] = static_cast<int>(i);
    }
}

const CModelField* CModelDescription::FindByValueId(int valueId) const
{
    if (valueId < 0 || static_cast<std::size_t>(valueId) >= m_fieldByValueId.size())
        return nullptr;
    const int field = m_fieldByValueId[static_cast<std::size_t>(valueId)];
    return field >= 0 ? &m_fields[static_cast<std::size_t>(field)] : nullptr;
}

int CModelDescription::ItemIndexOf(int fieldIndex) const
{
    if (fieldIndex < 0 || static_cast<std::size_t>(fieldIndex) >= m_itemIndex.size())
        return -1;
    return m_itemIndex[static_cast<std::size_t>(fieldIndex)];
}

int CModelDescription::ItemCount() const
{
    int count = 0;
    for (int index : m_itemIndex)
        count += index >= 0 ? 1 : 0;
    return count;
}
