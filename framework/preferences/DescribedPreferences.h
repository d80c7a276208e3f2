#pragma once
// A preferences object whose fields are described once: its registry location is its
// defaults location, so Save and Load write and read the described fields there.

#include "framework/model/ModelInputObject.h"
#include "framework/preferences/PreferencesObject.h"

class CDescribedPreferences : public CModelInputObject, public CPreferencesObject {
public:
    void Save() override { SaveDefaults(); }
    void Load() override { LoadDefaults(); }
    void SetRegistryLocation(HKEY root, const CString& key) override { SetDefaultsLocation(root, key); }
};
