#include "framework/units/QuantityManager.h"

#include "framework/core/RegistryKey.h"

namespace {

constexpr UINT kHashTableSize = 17;

CString ValueName(UINT id)
{
    CString name;
    name.Format("%d", static_cast<int>(id));
    return name;
}

} // namespace

CQuantityManager::CQuantityManager()
{
    m_quantities.InitHashTable(kHashTableSize);
}

CQuantityManager::~CQuantityManager() = default;

void CQuantityManager::AddQuantity(UINT id, const CString& name, int kind, int unit)
{
    m_ownedQuantities.push_back(std::make_unique<CQuantity>(name, kind, unit));
    m_quantities.SetAt(id, m_ownedQuantities.back().get());
}

void CQuantityManager::SetQuantity(UINT id, CQuantity* quantity)
{
    if (quantity != nullptr)
        m_quantities.SetAt(id, quantity);
}

CQuantity* CQuantityManager::GetQuantity(UINT id) const
{
    CQuantity* quantity = nullptr;
    m_quantities.Lookup(id, quantity);
    return quantity;
}

void CQuantityManager::SetRegistryLocation(HKEY root, const CString& englishKey, const CString& metricKey)
{
    m_root = root;
    m_englishKey = englishKey;
    m_metricKey = metricKey;
}

void CQuantityManager::LoadUnits()
{
    ReadUnitSettings(TRUE);
}

void CQuantityManager::ReadUnitSettings(BOOL readSystem)
{
    if (readSystem) {
        m_system = UNITS_ENGLISH;
        CRegistryKey key;
        DWORD stored = 0;
        if (!m_englishKey.IsEmpty() && key.Open(m_englishKey, m_root) == ERROR_SUCCESS &&
            key.QueryDefaultDWORD(stored) == ERROR_SUCCESS && stored == UNITS_METRIC)
            m_system = UNITS_METRIC;
    }
    if (m_system == UNITS_METRIC)
        SetMetricDefaults();
    ReadUnitsFromKey(GetSystemKey(), m_root);
}

void CQuantityManager::ReadUnitsFromKey(const CString& keyPath, HKEY root)
{
    CRegistryKey key;
    if (keyPath.IsEmpty() || key.Open(keyPath, root) != ERROR_SUCCESS)
        return;
    ForEachQuantity([&key](UINT id, CQuantity& quantity) {
        int unit = -1;
        if (key.QueryInt(ValueName(id), unit) == ERROR_SUCCESS)
            quantity.SetUnit(unit);
    });
}

void CQuantityManager::SaveUnitSettings(BOOL saveSystem)
{
    CRegistryKey key;
    if (saveSystem && !m_englishKey.IsEmpty() && key.Create(m_englishKey, m_root) == ERROR_SUCCESS)
        key.SetDefaultDWORD(static_cast<DWORD>(m_system));
    SaveUnitsToKey(GetSystemKey(), m_root);
}

void CQuantityManager::SaveUnitsToKey(const CString& keyPath, HKEY root)
{
    CRegistryKey key;
    if (keyPath.IsEmpty() || key.Create(keyPath, root) != ERROR_SUCCESS)
        return;
    ForEachQuantity([&key](UINT id, CQuantity& quantity) { key.SetInt(ValueName(id), quantity.GetUnit()); });
}

void CQuantityManager::SwitchSystem(int system)
{
    const int chosen = system == UNITS_METRIC ? UNITS_METRIC : UNITS_ENGLISH;
    if (chosen == m_system)
        return;
    SaveUnitSettings(FALSE);
    m_system = chosen;
    ReadUnitSettings(FALSE);
}
