#pragma once
// The engineer's choices for choosing reinforcement: the bar sizes the design may use and
// how it makes bar spacings, from a list of values or as multiples of an increment up to a
// maximum. Edited on the "Reinforcement" group of its page.

#include "framework/core/Observer.h"
#include "framework/materials/RebarSize.h"
#include "framework/model/DescribedObject.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/units/QuantityArrayChooserDlg.h"
#include "platform/mfc/Object.h"

#include <memory>
#include <vector>

class CQuantity;
class CRegistryKey;

class CRebarDesignPreferences : public CObject, public CObserver, public CDescribedObject {
    DECLARE_DYNAMIC(CRebarDesignPreferences)
public:
    enum ESpacingType { SPACING_SET_INCREMENT = 0, SPACING_SPECIFIC_VALUES = 1 };
    enum EItem {
        ITEM_BAR_SIZES = 0,
        ITEM_SPACING_TYPE = 1,
        ITEM_SPACING_INCREMENT = 2,
        ITEM_MAXIMUM_SPACING = 3,
        ITEM_SPACINGS = 4,
    };

    // The group "Reinforcement" and its five items.
    class CRebarDesignPreferencesProperties : public CPropertyCollection {
    public:
        explicit CRebarDesignPreferencesProperties(CRebarDesignPreferences& preferences);
        ~CRebarDesignPreferencesProperties() override;

        CPropertyItem2* GetGroup() const { return m_items.front().get(); }
        // One of the group's five items, by the identifiers above; the page's own item is the group.
        CPropertyItem2* GetGroupItem(int index) const { return m_items[static_cast<std::size_t>(index) + 1].get(); }

    private:
        std::vector<std::unique_ptr<CPropertyItem2>> m_items;
    };

    CRebarDesignPreferences();
    ~CRebarDesignPreferences() override;
    CRebarDesignPreferences(const CRebarDesignPreferences&) = delete;
    CRebarDesignPreferences& operator=(const CRebarDesignPreferences&) = delete;

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override {}
    // Version 1: the spacing type as 32 bits and the increment; nothing else is stored.
    void Serialize(CArchive& ar) override { SerializeRecord(ar); }
    const CModelDescription& GetDescription() const override;

    CRebarDesignPreferencesProperties& GetPropertyPage() { return *m_Properties; }
    // The three length items show and take values in the quantity.
    void SetLengthQuantity(const CQuantity* quantity);

    // The bar and spacing that give the least area per length not below the requirement;
    // FALSE (outputs untouched) when none does or either list is empty.
    BOOL SelectBarSizeAndSpacing(double requiredAreaPerLength, ETRebarSize& size, double& spacing) const;
    // The widest candidate spacing at which the bar provides the requirement; 0 when none does.
    double GetWidestSpacingProviding(double barArea, double requiredAreaPerLength) const;

    // Under the open parent key: the "Bar Sizes" subkey with the count and one switch per
    // catalogue size, then the spacing type, increment, maximum and the specified spacings.
    void WriteToRegistry(CRegistryKey& parent) const;
    // Reads the same layout back; values missing, not finite or of another type or size keep theirs.
    void ReadFromRegistry(CRegistryKey& parent);

    TETRebarSizeArray m_BarSizes;
    int m_SpacingType = SPACING_SPECIFIC_VALUES;
    double m_SpacingIncrement = 3.0;
    double m_MaximumSpacing = 18.0;
    TQuantityValueArray m_SpecificSpacings;

protected:
    BOOL WarnsOfUnknownVersions() const override { return TRUE; }
    void* FieldOwner() override { return this; }

private:
    std::unique_ptr<CRebarDesignPreferencesProperties> m_Properties;
};
