#pragma once
// This product's session: its preferences manager (user and miscellaneous preferences), units
// and load-combination manager. The screen and printer graphics preferences belong to the
// drawing layer; until it supplies them there are none. One is a process-wide object.

#include "app/core/FennaAppSessionManagerBase.h"

#include <memory>

class CTzqPreferencesManager;

class CTzqSessionManager : public CFennaAppSessionManagerBase {
public:
    CTzqSessionManager();
    ~CTzqSessionManager() override;

    // The "Startup Screen Size" preference (0 to 6).
    int GetStartupScreenSize();
    CPreferencesManager* GetPreferencesManager() override;
    CUserPreferences* GetUserPreferences() override;
    void GetFeetDisplayFlags(bool& feetAndInches, bool& quoteMarks) override;
    CPreferencesObject* GetMiscPreferences() override;
    CQuantityManager* GetQuantityManager() override;
    CAppLoadCombinationManager* GetLoadCombinationManager() override;

protected:
    void StartLoadCombinations(const CString& productKey) override;
    void ApplyFeetDisplayFlags() override;

private:
    CTzqPreferencesManager& Preferences();

    std::unique_ptr<CTzqPreferencesManager> m_preferences;
};
