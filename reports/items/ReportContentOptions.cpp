#include "reports/items/ReportContentOptions.h"

#include "framework/core/RegistryKey.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/Exceptions.h"

CReportContentOptions::CReportContentOptions(std::span<const TOption> options)
    : m_options(options.begin(), options.end()), m_values(options.size(), TRUE)
{
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        auto item = std::make_unique<CCheckboxPropertyItem2>(m_options[i].label);
        item->m_boundByte = &m_values[i];
        item->m_helpText = "";
        item->m_indented = m_options[i].indented ? 1 : 0;
        m_properties.AddItem(item.get());
        m_items.push_back(std::move(item));
    }
}

bool CReportContentOptions::Get(int option) const
{
    return option >= 0 && option < GetCount() && m_values[static_cast<std::size_t>(option)] != 0;
}

void CReportContentOptions::Set(int option, bool on)
{
    if (option >= 0 && option < GetCount())
        m_values[static_cast<std::size_t>(option)] = on ? TRUE : FALSE;
}

void CReportContentOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion;
        for (const BYTE value : m_values)
            ar << static_cast<WORD>(value != 0 ? 1 : 0);
        return;
    }
    DWORD version = 0;
    ar >> version;
    if (version != kVersion)
        throw CArchiveException(CArchiveException::badSchema, "CReportContentOptions");
    for (BYTE& value : m_values) {
        WORD stored = 0;
        ar >> stored;
        value = stored != 0 ? TRUE : FALSE;
    }
}

void CReportContentOptions::SaveToRegistry(HKEY root, const CString& subKey) const
{
    CRegistryKey key;
    if (key.Create(subKey, root) != 0)
        return;
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        const char* name = m_options[i].registryName != nullptr ? m_options[i].registryName : m_options[i].label;
        key.SetBool(name, m_values[i] != 0);
    }
}

void CReportContentOptions::LoadFromRegistry(HKEY root, const CString& subKey)
{
    CRegistryKey key;
    if (key.Open(subKey, root) != 0)
        return;
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        bool value = m_values[i] != 0;
        const char* name = m_options[i].registryName != nullptr ? m_options[i].registryName : m_options[i].label;
        if (key.QueryBool(name, value) != 0 && m_options[i].registryName != nullptr)
            key.QueryBool(m_options[i].label, value);
        m_values[i] = value ? TRUE : FALSE;
    }
}
