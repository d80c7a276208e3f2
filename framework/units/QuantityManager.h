#pragma once
// CQuantityManager: the product's quantities keyed by integer id, the unit system in use
// (English or Metric) and the user's unit choices, kept in the registry apart for each
// system so that switching systems restores each system's last choices. Its "Units System"
// page offers the system and a unit list per quantity; choices there take effect at once. The
// page's state keeper is the manager: a snapshot holds the system and every quantity's unit.

#include "framework/core/Observer.h"
#include "framework/properties/DropListPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyStateKeeper.h"
#include "framework/properties/TextPropertyItem2.h"
#include "framework/units/Quantity.h"
#include "platform/mfc/Map.h"
#include "platform/win32/Registry.h"

#include <map>
#include <memory>
#include <vector>

enum ETUnitSystem : int {
    UNITS_ENGLISH = 0,
    UNITS_METRIC = 1,
};

class CQuantityManager : public CObserver, public CPropertyStateKeeper {
public:
    // Iterated bucket by bucket, as the units page lists its quantities.
    using TQuantityMap = CMap<UINT, UINT, CQuantity*, CQuantity*>;

    CQuantityManager();
    ~CQuantityManager() override;
    CQuantityManager(const CQuantityManager&) = delete;
    CQuantityManager& operator=(const CQuantityManager&) = delete;

    // The page's system list and unit lists, on the user's choice (hint 13).
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    std::unique_ptr<CPropertySnapshot> MakeSnapshot() override;
    // The system and the units as they were, shown on the page; the registry is not written.
    void Restore(const CPropertySnapshot& snapshot) override;

    // Gives every quantity its metric default unit.
    virtual void SetMetricDefaults() = 0;

    // Creates and owns the quantity; an id mapped before is mapped to the new one.
    void AddQuantity(UINT id, const CString& name, int kind, int unit);
    // Maps the id to a quantity the caller owns; NULL is ignored.
    void SetQuantity(UINT id, CQuantity* quantity);
    // NULL when the id is not mapped.
    CQuantity* GetQuantity(UINT id) const;
    const TQuantityMap& GetQuantities() const { return m_quantities; }

    // Fills the units page once the quantities exist: the system list, a hint, one unit list
    // per quantity in the order the map hands them out, and a note. Later calls do nothing.
    void BuildUnitsPage();
    CPropertyCollection& GetUnitsPage() { return m_page; }
    // Every unit list shows its quantity's unit.
    void RefreshUnitLists();

    int GetSystem() const { return m_system; }
    // The system's unnamed value lives in the English key; each key holds one unit index per
    // quantity, named by its id. An empty key path (no location yet) reads and writes nothing.
    void SetRegistryLocation(HKEY root, const CString& englishKey, const CString& metricKey);
    HKEY GetRegistryRoot() const { return m_root; }
    const CString& GetEnglishKey() const { return m_englishKey; }
    const CString& GetMetricKey() const { return m_metricKey; }
    // At session start-up: reads the system and the units and shows them on the page.
    void LoadUnits();
    // Metric applies the metric defaults before the stored choices.
    void ReadUnitSettings(BOOL readSystem);
    // A missing value or one outside the kind's units leaves the quantity as it is.
    void ReadUnitsFromKey(const CString& key, HKEY root);
    void SaveUnitSettings(BOOL saveSystem);
    void SaveUnitsToKey(const CString& key, HKEY root);
    // The user's choice of system: the current units are stored under the current system,
    // then the new system's units are read and shown. Any value other than Metric means English.
    void SwitchSystem(int system);

private:
    template <class Visit>
    void ForEachQuantity(Visit visit) const
    {
        POSITION position = m_quantities.GetStartPosition();
        while (position != nullptr) {
            UINT id = 0;
            CQuantity* quantity = nullptr;
            m_quantities.GetNextAssoc(position, id, quantity);
            visit(id, *quantity);
        }
    }
    const CString& GetSystemKey() const { return m_system == UNITS_METRIC ? m_metricKey : m_englishKey; }
    CDropListPropertyItem2* AddUnitList(UINT id, const CQuantity& quantity);
    void OnUnitListChanged(const CSubject* sender);

    TQuantityMap m_quantities;
    std::vector<std::unique_ptr<CQuantity>> m_ownedQuantities;
    HKEY m_root = HKEY_CURRENT_USER;
    int m_system = UNITS_ENGLISH;
    std::map<UINT, std::unique_ptr<CDropListPropertyItem2>> m_unitLists;
    CPropertyCollection m_page;
    CTextPropertyItem2 m_hintText;
    CTextPropertyItem2 m_noteText;
    CDropListPropertyItem2 m_systemList{"Units System"};
    CString m_englishKey;
    CString m_metricKey;
};
