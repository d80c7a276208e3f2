#pragma once
// A preferences object: what the user sets once for every project, kept in the registry
// under the current user and edited in the "Preferences" dialog.

#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

class CPreferencesObject {
public:
    virtual ~CPreferencesObject() = default;
    // Both do nothing while no location is set.
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void SetRegistryLocation(HKEY root, const CString& key) = 0;
};
