#pragma once
// CQuantityManager: the product's quantities keyed by integer id, the unit system in use
// (English or Metric) and the user's unit choices, kept in the registry apart for each
// system so that switching systems restores each system's last choices.

#include "framework/core/Observer.h"
#include "framework/units/Quantity.h"
#include "platform/mfc/Map.h"
#include "platform/win32/Registry.h"

#include <memory>
#include <vector>

enum ETUnitSystem : int {
    UNITS_ENGLISH = 0,
    UNITS_METRIC = 1,
};

class CQuantityManager : public CObserver {
public:
    // Iterated bucket by bucket, as the units page lists its quantities.
    using TQuantityMap = CMap<UINT, UINT, CQuantity*, CQuantity*>;

    CQuantityManager();
    ~CQuantityManager() override;
    CQuantityManager(const CQuantityManager&) = delete;
    CQuantityManager& operator=(const CQuantityManager&) = delete;

    // Gives every quantity its metric default unit.
    virtual void SetMetricDefaults() = 0;

    // Creates and owns the quantity; an id mapped before is mapped to the new one.
    void AddQuantity(UINT id, const CString& name, int kind, int unit);
    // Maps the id to a quantity the caller owns; NULL is ignored.
    void SetQuantity(UINT id, CQuantity* quantity);
    // NULL when the id is not mapped.
    CQuantity* GetQuantity(UINT id) const;
    const TQuantityMap& GetQuantities() const { return m_quantities; }

    int GetSystem() const { return m_system; }
    // The system's unnamed value lives in the English key; each key holds one unit index per
    // quantity, named by its id. An empty key path (no location yet) reads and writes nothing.
    void SetRegistryLocation(HKEY root, const CString& englishKey, const CString& metricKey);
    // At session start-up.
    void LoadUnits();
    // Metric applies the metric defaults before the stored choices.
    void ReadUnitSettings(BOOL readSystem);
    // A missing value or one outside the kind's units leaves the quantity as it is.
    void ReadUnitsFromKey(const CString& key, HKEY root);
    void SaveUnitSettings(BOOL saveSystem);
    void SaveUnitsToKey(const CString& key, HKEY root);
    // The user's choice of system: the current units are stored under the current system,
    // then the new system's units are read. Any value other than Metric means English.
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

    TQuantityMap m_quantities;
    std::vector<std::unique_ptr<CQuantity>> m_ownedQuantities;
    HKEY m_root = HKEY_CURRENT_USER;
    int m_system = UNITS_ENGLISH;
    CString m_englishKey;
    CString m_metricKey;
};
