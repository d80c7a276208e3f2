/*
 * Gives the rest of the program its preferences, units and load combinations. The preferences
 * manager is made by the first call that needs it, and the preference getters go through
 * Preferences() to reach it, while units and load combinations come from global accessors and are
 * not held here.
 */
#include "app/core/TzqSessionManager.h"

#include "app/base/ZvtAppConfig.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/preferences/TzqPreferencesManager.h"
#include "model/units/TzqQuantityManager.h"

CTzqSessionManager::CTzqSessionManager() = default;

// Defined here, where CTzqPreferencesManager is a complete type; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
CTzqSessionManager::~CTzqSessionManager() = default;

CTzqPreferencesManager& CTzqSessionManager::Preferences()
{
    if (m_preferences == nullptr) {
        m_preferences = std::make_unique<CTzqPreferencesManager>();
        // The registry key is set only on this first call: if no configuration exists yet, the
        // manager keeps the key it was built with, and later calls do not try again.
        if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance())
            m_preferences->m_ApplicationKey = config->GetRegistryKey();
    }
    return *m_preferences;
}

int CTzqSessionManager::GetStartupScreenSize()
{
    return Preferences().m_MiscPreferences.m_StartupScreenSize;
}

CPreferencesManager* CTzqSessionManager::GetPreferencesManager()
{
    return &Preferences();
}

CUserPreferences* CTzqSessionManager::GetUserPreferences()
{
    return &Preferences().m_UserPreferences;
}

void CTzqSessionManager::GetFeetDisplayFlags(bool& feetAndInches, bool& quoteMarks)
{
    const CMiscPreferences& misc = Preferences().m_MiscPreferences;
    feetAndInches = misc.m_DisplayFeetAsFeetAndInches != 0;
    quoteMarks = misc.m_UseQuoteMarksForFeetAndInches != 0;
}

CPreferencesObject* CTzqSessionManager::GetMiscPreferences()
{
    return &Preferences().m_MiscPreferences;
}

CQuantityManager* CTzqSessionManager::GetQuantityManager()
{
    return GetTzqQuantityManager();
}

CAppLoadCombinationManager* CTzqSessionManager::GetLoadCombinationManager()
{
    return GetTzqLoadCombinationManager();
}

void CTzqSessionManager::StartLoadCombinations(const CString& productKey)
{
    GetTzqLoadCombinationManager()->StartUp(productKey);
}

void CTzqSessionManager::ApplyFeetDisplayFlags()
{
    Preferences().m_MiscPreferences.ApplyQuantityDisplayOptions();
}
