#pragma once
// The owner of the application's preferences objects: it names the pages that the
// "Preferences" dialog shows and saves every object afterwards.

#include "platform/mfc/String.h"

#include <vector>

class CPropertyProvider2;

struct TPreferencePage {
    CPropertyProvider2* page;
    CString name;
};

class CPreferencesManager {
public:
    virtual ~CPreferencesManager() = default;
    // Appends one page per preferences object, in display order.
    virtual void GetPreferencePages(std::vector<TPreferencePage>& pages) = 0;
    virtual void SaveAll() = 0;
};
