/*
 * Maps ids to quantities and moves unit choices between the quantities, the lists on the units
 * page and the registry. The quantities hold the units in force: a choice in a list reaches its
 * quantity through Update, and after a load, a restore or a switch of system RefreshUnitLists
 * copies the units back to the lists. Add the quantities before BuildUnitsPage, which makes lists
 * just for those it finds, and set the registry location before LoadUnits, or no stored choice is
 * found.
 */
#include "framework/units/QuantityManager.h"

#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"

namespace {

// The bucket count has a say in the order the map is walked, and so in the order of the unit lists
// on the page.
constexpr UINT kHashTableSize = 17;
const char* const kSystemNames[] = {"English", "Metric"};

CString ValueName(UINT id)
{
    CString name;
    name.Format("%d", static_cast<int>(id));
    return name;
}

class CUnitsSnapshot : public CPropertySnapshot {
public:
    int system = UNITS_ENGLISH;
    std::map<UINT, int> units;
};

} // namespace

CQuantityManager::CQuantityManager()
{
    // MFC wants the table size set while the map is still empty, so this comes before any quantity
    // is added.
    m_quantities.InitHashTable(kHashTableSize);
    m_page.m_stateKeeper = this;
}

std::unique_ptr<CPropertySnapshot> CQuantityManager::MakeSnapshot()
{
    auto snapshot = std::make_unique<CUnitsSnapshot>();
    snapshot->system = m_system;
    ForEachQuantity([&snapshot](UINT id, const CQuantity& quantity) { snapshot->units[id] = quantity.GetUnit(); });
    return snapshot;
}

void CQuantityManager::Restore(const CPropertySnapshot& snapshot)
{
    // A snapshot of another type gives a null pointer here and changes nothing.
    const auto* units = dynamic_cast<const CUnitsSnapshot*>(&snapshot);
    if (units == nullptr)
        return;
    m_system = units->system;
    ForEachQuantity([units](UINT id, CQuantity& quantity) {
        const auto unit = units->units.find(id);
        // A quantity whose id was not mapped when the snapshot was taken keeps its present unit.
        if (unit != units->units.end())
            quantity.SetUnit(unit->second);
    });
    m_systemList.SetCurSel(m_system, TRUE);
    RefreshUnitLists();
}

CQuantityManager::~CQuantityManager() = default;

void CQuantityManager::AddQuantity(UINT id, const CString& name, int kind, int unit)
{
    // The vector never shrinks, so a quantity whose id is mapped anew stays alive, and pointers to
    // it hold until the manager is destroyed.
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
    // Lookup does not touch the pointer for an unknown id, so this null is what the caller gets.
    CQuantity* quantity = nullptr;
    m_quantities.Lookup(id, quantity);
    return quantity;
}

void CQuantityManager::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (hint != HINT_ITEM_VALUE_CHANGED)
        return;
    if (sender == &m_systemList)
        SwitchSystem(m_systemList.GetCurSel());
    else
        OnUnitListChanged(sender);
}

void CQuantityManager::OnUnitListChanged(const CSubject* sender)
{
    // The sender is matched by address. The unit is then set through the id, so the choice reaches
    // whichever quantity the id maps to now; an unknown sender has no effect.
    for (const auto& [id, list] : m_unitLists) {
        if (list.get() != sender)
            continue;
        if (CQuantity* quantity = GetQuantity(id))
            quantity->SetUnit(list->GetCurSel());
        return;
    }
}

void CQuantityManager::BuildUnitsPage()
{
    // The item count doubles as the mark that the page is built, so putting an item on it earlier
    // would keep the lists from being made.
    if (m_page.GetItemCount() > 0)
        return;
    m_page.m_title = "Units System";
    for (const char* name : kSystemNames)
        m_systemList.AddString(name);
    // Selecting before attaching keeps this first selection from coming back through Update as a
    // user's choice; AddUnitList keeps the same order.
    m_systemList.SetCurSel(m_system);
    m_systemList.Attach(this);
    m_page.AddItem(&m_systemList);

    m_hintText.m_text = "Hint:  Select the overall system above, then modify individual units as desired below.";
    m_hintText.m_textColor = RGB(0, 0, 192);
    m_page.AddItem(&m_hintText);

    ForEachQuantity([this](UINT id, const CQuantity& quantity) { m_page.AddItem(AddUnitList(id, quantity)); });

    m_noteText.m_text = "Note that some units in the calculations display will not appear differently until checks have "
                        "been re-performed.  Change any input value to cause those units to update.";
    m_noteText.m_textColor = RGB(0, 0, 215);
    m_page.AddItem(&m_noteText);
}

CDropListPropertyItem2* CQuantityManager::AddUnitList(UINT id, const CQuantity& quantity)
{
    auto list = std::make_unique<CDropListPropertyItem2>(quantity.GetName());
    // Names go in by unit index, so a row's position in the list is the unit index that
    // OnUnitListChanged passes to SetUnit.
    for (int unit = 0; unit < quantity.GetUnitCount(); ++unit)
        list->AddString(quantity.GetUnitName(unit));
    list->SetCurSel(quantity.GetUnit());
    list->Attach(this);
    return (m_unitLists[id] = std::move(list)).get();
}

void CQuantityManager::RefreshUnitLists()
{
    for (const auto& [id, list] : m_unitLists) {
        if (const CQuantity* quantity = GetQuantity(id))
            list->SetCurSel(quantity->GetUnit(), TRUE);
    }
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
    RefreshUnitLists();
}

void CQuantityManager::ReadUnitSettings(BOOL readSystem)
{
    if (readSystem) {
        // English stands unless the stored number is exactly UNITS_METRIC; a missing key, a
        // missing value or another number all end here.
        m_system = UNITS_ENGLISH;
        CRegistryKey key;
        DWORD stored = 0;
        if (!m_englishKey.IsEmpty() && key.Open(m_englishKey, m_root) == ERROR_SUCCESS &&
            key.QueryDefaultDWORD(stored) == ERROR_SUCCESS && stored == UNITS_METRIC)
            m_system = UNITS_METRIC;
        m_systemList.SetCurSel(m_system, TRUE);
    }
    // Applied before the stored choices, so a quantity with no stored metric unit gets its metric
    // default instead of keeping the unit it had under English.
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
    // With Metric in use, the English key's default value becomes 1 while the units below go to
    // the metric key.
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
    if (chosen != m_system) {
        // Must run before m_system changes, because GetSystemKey picks the key by it; the other
        // way round, the old system's units would overwrite the new system's stored choices.
        SaveUnitSettings(FALSE);
        m_system = chosen;
        // FALSE keeps the system just chosen; TRUE would read it again from the registry, which
        // the save above did not update.
        ReadUnitSettings(FALSE);
        RefreshUnitLists();
    }
    // Also done when the system stays the same, so a selection that is neither system goes back to
    // the one in use.
    m_systemList.SetCurSel(m_system, TRUE);
}
