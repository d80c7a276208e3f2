/*
 * Starts a session by pointing the units and preferences at their registry keys and then loading
 * them. StartUp runs the steps in a fixed order, and derived classes fill in the load-combination
 * and feet-display hooks, which do nothing here. Both preference passes go through
 * ForEachPreferences, so the objects given a location are the same ones that are loaded.
 */
#include "app/core/FennaAppSessionManagerBase.h"

#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtVersionInfo.h"
#include "framework/preferences/UserPreferences.h"
#include "framework/units/QuantityManager.h"
#include "platform/win32/Registry.h"

namespace {

CString ProductKey()
{
    // Without a configuration the key is an empty string.
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    return config != nullptr ? config->GetRegistryKey() : CString();
}

} // namespace

bool CFennaAppSessionManagerBase::StartUp()
{
    // Must precede the loads below, which read from the locations set here.
    SetUpRegistryKeys();
    StartLoadCombinations(ProductKey());
    if (CQuantityManager* units = GetQuantityManager())
        units->LoadUnits();
    ForEachPreferences([](CPreferencesObject& preferences, const char*) { preferences.Load(); });
    // Runs last, once units and preferences are loaded, so an override can rely on their stored
    // values.
    ApplyFeetDisplayFlags();
    return true;
}

void CFennaAppSessionManagerBase::SetUpRegistryKeys()
{
    const CString key = ProductKey();
    if (CQuantityManager* units = GetQuantityManager())
        units->SetRegistryLocation(HKEY_CURRENT_USER, key + "\\Units (English)", key + "\\Units (Metric)");
    ForEachPreferences([&key](CPreferencesObject& preferences, const char* subkey) {
        preferences.SetRegistryLocation(HKEY_CURRENT_USER, key + subkey);
    });
}

void CFennaAppSessionManagerBase::ForEachPreferences(const std::function<void(CPreferencesObject&, const char* subkey)>& visit)
{
    const std::pair<CPreferencesObject*, const char*> preferences[] = {
        {GetScreenGraphicsPreferences(), "\\Preferences\\Screen"},
        {GetPrinterGraphicsPreferences(), "\\Preferences\\Printer"},
        {GetUserPreferences(), "\\Preferences\\User"},
        {GetMiscPreferences(), "\\Preferences\\Misc"},
    };
    for (const auto& [object, subkey] : preferences) {
        // A session without one of these objects simply skips it, so visitors can take a
        // reference.
        if (object != nullptr)
            visit(*object, subkey);
    }
}

CString CFennaAppSessionManagerBase::GetIdentificationText4() const
{
    CString version;
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    // The result of GetVersion is ignored; with no configuration the text stays empty.
    if (config != nullptr)
        config->GetVersion(version);
    return version;
}

CString CFennaAppSessionManagerBase::GetVersionText() const
{
    return CZvtVersionInfo::GetFileVersionText();
}
