#pragma once
// The session layer of an engineering application, between the shell's session base and the
// product's session object: what the shell's commands reach through the session. Each answer
// is one of the session's singletons (made on first request), NULL where the product has none.

#include "framework/project/ZvtSessionInfo.h"

class CAppLoadCombinationManager;
class CPreferencesManager;
class CPreferencesObject;
class CQuantityManager;
class CUserPreferences;

class CEngineeringSessionInfo : public CZvtSessionInfo {
public:
    virtual CPreferencesManager* GetPreferencesManager() { return nullptr; }
    virtual CUserPreferences* GetUserPreferences() { return nullptr; }
    // "Display feet as feet-and-inches" and "Use quote marks for feet and inches".
    virtual void GetFeetDisplayFlags(bool& feetAndInches, bool& quoteMarks)
    {
        feetAndInches = false;
        quoteMarks = false;
    }
    // The registry faces of the miscellaneous and of the screen and printer graphics preferences.
    virtual CPreferencesObject* GetMiscPreferences() { return nullptr; }
    virtual CPreferencesObject* GetScreenGraphicsPreferences() { return nullptr; }
    virtual CPreferencesObject* GetPrinterGraphicsPreferences() { return nullptr; }
    virtual CQuantityManager* GetQuantityManager() { return nullptr; }
    virtual CAppLoadCombinationManager* GetLoadCombinationManager() { return nullptr; }
};
