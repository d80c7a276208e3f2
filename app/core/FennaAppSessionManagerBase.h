#pragma once
// The start-up of the family's session: it lays out the registry keys of the session's
// singletons below the product's key and loads them (load-combination sets, units,
// preferences), then gives the quantity formatting the feet display settings. It writes
// nothing to the registry. Every save record names the program through it.

#include "framework/project/EngineeringSessionInfo.h"

#include <functional>

class CFennaAppSessionManagerBase : public CEngineeringSessionInfo {
public:
    // Always true.
    virtual bool StartUp();

    // The product's version ("5.0").
    CString GetIdentificationText4() const override;
    // The application's version text ("1.5.106.2269").
    CString GetVersionText() const override;

protected:
    // The units under KEY "\\Units (English)" and "\\Units (Metric)", the screen, printer, user
    // and miscellaneous preferences under KEY "\\Preferences\\..." (HKEY_CURRENT_USER).
    virtual void SetUpRegistryKeys();
    // The load-combination sets' keys below KEY "\\Load Combinations", the stored sets, then the
    // built-in ones.
    virtual void StartLoadCombinations(const CString& productKey) {}
    // The feet display settings into the quantity formatting.
    virtual void ApplyFeetDisplayFlags() {}

private:
    // The preferences objects in their order: screen, printer, user, miscellaneous (NULL where
    // there is none).
    void ForEachPreferences(const std::function<void(CPreferencesObject&, const char* subkey)>& visit);
};
