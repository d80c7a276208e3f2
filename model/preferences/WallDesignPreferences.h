#pragma once
// The design preferences: the increments in which the design commands size the wall, and
// the bar sizes and spacings they may choose. One object serves the whole program.

#include "framework/core/Observer.h"
#include "framework/properties/PropertyStateKeeper.h"
#include "framework/preferences/RebarDesignPreferences.h"
#include "framework/properties/PropertyCollection.h"

#include <memory>
#include <vector>

class CQuantityPropertyItem2;
class CRegistryKey;

class CWallDesignPreferences : public CObserver {
public:
    // The group "Dimensions" with three of the increments, then the rebar preferences' group;
    // the stem-height increment has an item that no group shows.
    class CWallDesignPreferencesProperties : public CPropertyCollection {
    public:
        explicit CWallDesignPreferencesProperties(CWallDesignPreferences& preferences);
        ~CWallDesignPreferencesProperties() override;

        CQuantityPropertyItem2* m_FootingLengthItem = nullptr;
        CQuantityPropertyItem2* m_FootingThicknessItem = nullptr;
        CQuantityPropertyItem2* m_StemHeightItem = nullptr;
        CQuantityPropertyItem2* m_StemThicknessItem = nullptr;

    private:
        std::vector<std::unique_ptr<CPropertyItem2>> m_items;
    };

    // The page's state keeper: the four increments and the bar preferences (sizes, spacing
    // type, increment, maximum and the specific spacings), so that Cancel in the page's dialog
    // puts them back.
    class CWallDesignPreferencesKeeper : public CPropertyStateKeeper {
    public:
        explicit CWallDesignPreferencesKeeper(CWallDesignPreferences& preferences);
        std::unique_ptr<CPropertySnapshot> MakeSnapshot() override;
        void Restore(const CPropertySnapshot& snapshot) override;

    private:
        CWallDesignPreferences& m_preferences;
    };

    CWallDesignPreferences();
    ~CWallDesignPreferences() override;
    CWallDesignPreferences(const CWallDesignPreferences&) = delete;
    CWallDesignPreferences& operator=(const CWallDesignPreferences&) = delete;

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override {}

    CWallDesignPreferencesProperties& GetPropertyPage() { return *m_Properties; }
    // Lengths and stem height in "Wall Height", thicknesses in "Wall/Footing Thickness", bar
    // spacings in "Bar Spacing", as the page is shown.
    void SetQuantities();
    // The four increments as 8-byte binary values, then the rebar preferences, under the key.
    void WriteToRegistry(CRegistryKey& key) const;
    // Reads the same layout back; values missing or not finite keep theirs.
    void ReadFromRegistry(CRegistryKey& key);

    CRebarDesignPreferences m_RebarPreferences;
    double m_FootingLengthIncrement = 3.0;
    double m_FootingThicknessIncrement = 2.0;
    double m_StemHeightIncrement = 3.0;
    double m_StemThicknessIncrement = 2.0;

private:
    std::unique_ptr<CWallDesignPreferencesProperties> m_Properties;
    std::unique_ptr<CWallDesignPreferencesKeeper> m_Keeper;
};

// The program's design preferences, created on first use.
CWallDesignPreferences& GetWallDesignPreferences();
// Drops them so that the next use creates fresh ones; for tests.
void ResetWallDesignPreferences();
// The key under the product key that holds them: "<product key>\Preferences\Design".
CString GetDesignPreferencesKey(const CString& productKey);
