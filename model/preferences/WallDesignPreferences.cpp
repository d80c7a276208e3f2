#include "model/preferences/WallDesignPreferences.h"

#include "framework/core/Hints.h"
#include "framework/core/RegistryKey.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "model/units/TzqQuantityManager.h"

namespace {

// The increments' registry values, by member.
struct TIncrementValue {
    double CWallDesignPreferences::*member;
    const char* name;
};

constexpr TIncrementValue kIncrementValues[] = {
    {&CWallDesignPreferences::m_FootingLengthIncrement, "Footing Length Increment"},
    {&CWallDesignPreferences::m_FootingThicknessIncrement, "Footing Thickness Increment"},
    {&CWallDesignPreferences::m_StemHeightIncrement, "Stem Height Increment"},
    {&CWallDesignPreferences::m_StemThicknessIncrement, "Stem Thickness Increment"},
};

class CWallDesignPreferencesSnapshot : public CPropertySnapshot {
public:
    double increments[std::size(kIncrementValues)] = {};
    TETRebarSizeArray barSizes;
    int spacingType = 0;
    double spacingIncrement = 0.0;
    double maximumSpacing = 0.0;
    TQuantityValueArray specificSpacings;
};

std::unique_ptr<CWallDesignPreferences>& DesignPreferences()
{
    static std::unique_ptr<CWallDesignPreferences> preferences;
    return preferences;
}

} // namespace

CWallDesignPreferences::CWallDesignPreferencesProperties::CWallDesignPreferencesProperties(
    CWallDesignPreferences& preferences)
{
    auto group = std::make_unique<CPropertyItemGroup2>("Dimensions");
    auto addIncrement = [this](const char* label, double* field, const char* help) {
        auto item = std::make_unique<CQuantityPropertyItem2>(label);
        item->BindValue(field);
        item->m_helpText = help;
        item->Attach(this);
        CQuantityPropertyItem2* added = item.get();
        m_items.push_back(std::move(item));
        return added;
    };
    m_FootingLengthItem = addIncrement(
        "Heel/Toe Length Increment", &preferences.m_FootingLengthIncrement,
        "Specifies an increment that will be used by the design process when choosing a heel and/or toe length such "
        "that the length is a multiple of this increment.");
    m_FootingThicknessItem = addIncrement(
        "Footing Thickness Increment", &preferences.m_FootingThicknessIncrement,
        "Specifies an increment that will be used by the design process when choosing a footing thickness such that "
        "the thickness is a multiple of this increment.");
    m_StemHeightItem = addIncrement(
        "StemHeightIncrement", &preferences.m_StemHeightIncrement,
        "Specifies an increment that will be used by the design process when choosing the height of a stem section "
        "such that the height is a multiple of this increment.  Note that the top section may not be able to be "
        "sized in this manner if the total height of the stem is not a multiple of this increment.");
    m_StemThicknessItem = addIncrement(
        "Stem Thickness Increment", &preferences.m_StemThicknessIncrement,
        "Specifies an increment that will be used by the design process when choosing a stem thickness such that the "
        "thickness is a multiple of this increment.");
    for (CQuantityPropertyItem2* child : {m_FootingLengthItem, m_FootingThicknessItem, m_StemThicknessItem})
        group->AddItem(child);
    AddItem(group.get());
    m_items.push_back(std::move(group));
}

CWallDesignPreferences::CWallDesignPreferencesProperties::~CWallDesignPreferencesProperties() = default;

CWallDesignPreferences::CWallDesignPreferencesKeeper::CWallDesignPreferencesKeeper(CWallDesignPreferences& preferences)
    : m_preferences(preferences)
{
}

std::unique_ptr<CPropertySnapshot> CWallDesignPreferences::CWallDesignPreferencesKeeper::MakeSnapshot()
{
    auto snapshot = std::make_unique<CWallDesignPreferencesSnapshot>();
    for (std::size_t i = 0; i < std::size(kIncrementValues); ++i)
        snapshot->increments[i] = m_preferences.*kIncrementValues[i].member;
    const CRebarDesignPreferences& rebar = m_preferences.m_RebarPreferences;
    snapshot->barSizes = rebar.m_BarSizes;
    snapshot->spacingType = rebar.m_SpacingType;
    snapshot->spacingIncrement = rebar.m_SpacingIncrement;
    snapshot->maximumSpacing = rebar.m_MaximumSpacing;
    snapshot->specificSpacings = rebar.m_SpecificSpacings;
    return snapshot;
}

void CWallDesignPreferences::CWallDesignPreferencesKeeper::Restore(const CPropertySnapshot& snapshot)
{
    const auto* kept = dynamic_cast<const CWallDesignPreferencesSnapshot*>(&snapshot);
    if (kept == nullptr)
        return;
    for (std::size_t i = 0; i < std::size(kIncrementValues); ++i)
        m_preferences.*kIncrementValues[i].member = kept->increments[i];
    CRebarDesignPreferences& rebar = m_preferences.m_RebarPreferences;
    rebar.m_BarSizes = kept->barSizes;
    rebar.m_SpacingType = kept->spacingType;
    rebar.m_SpacingIncrement = kept->spacingIncrement;
    rebar.m_MaximumSpacing = kept->maximumSpacing;
    rebar.m_SpecificSpacings = kept->specificSpacings;
    m_preferences.GetPropertyPage().Notify(HINT_PROPERTY_CHANGED, static_cast<DWORD_PTR>(-1), 0);
}

CWallDesignPreferences::CWallDesignPreferences()
    : m_Properties(std::make_unique<CWallDesignPreferencesProperties>(*this)),
      m_Keeper(std::make_unique<CWallDesignPreferencesKeeper>(*this))
{
    m_Properties->AddItem(m_RebarPreferences.GetPropertyPage().GetGroup());
    m_Properties->m_stateKeeper = m_Keeper.get();
}

CWallDesignPreferences::~CWallDesignPreferences() = default;

void CWallDesignPreferences::SetQuantities()
{
    CTzqQuantityManager* quantities = GetTzqQuantityManager();
    CQuantity* height = quantities->GetQuantity(TQ_WALL_HEIGHT);
    CQuantity* thickness = quantities->GetQuantity(TQ_WALL_FOOTING_THICKNESS);
    m_Properties->m_FootingLengthItem->SetQuantity(height);
    m_Properties->m_StemHeightItem->SetQuantity(height);
    m_Properties->m_FootingThicknessItem->SetQuantity(thickness);
    m_Properties->m_StemThicknessItem->SetQuantity(thickness);
    m_RebarPreferences.SetLengthQuantity(quantities->GetQuantity(TQ_BAR_SPACING));
}

void CWallDesignPreferences::WriteToRegistry(CRegistryKey& key) const
{
    for (const TIncrementValue& value : kIncrementValues)
        key.SetDouble(value.name, this->*value.member);
    m_RebarPreferences.WriteToRegistry(key);
}

void CWallDesignPreferences::ReadFromRegistry(CRegistryKey& key)
{
    for (const TIncrementValue& value : kIncrementValues)
        key.QueryFiniteDouble(value.name, this->*value.member);
    m_RebarPreferences.ReadFromRegistry(key);
}

CWallDesignPreferences& GetWallDesignPreferences()
{
    if (!DesignPreferences())
        DesignPreferences() = std::make_unique<CWallDesignPreferences>();
    return *DesignPreferences();
}

void ResetWallDesignPreferences()
{
    DesignPreferences().reset();
}

CString GetDesignPreferencesKey(const CString& productKey)
{
    return productKey + "\\Preferences\\Design";
}
