#pragma once
// The Preferences command over the preferences manager's pages. Its observers hear hint 41
// before the dialog opens and hint 40 when it was accepted. The creator maps the command.

#include "app/commands/ZvtCmdTarget.h"
#include "framework/core/Subject.h"

class CPreferencesManager;

class CCommonCommandHandler : public CZvtCmdTarget, public CSubject {
public:
    // Not owned; NULL shows a dialog without pages.
    explicit CCommonCommandHandler(CPreferencesManager* preferences) : m_preferences(preferences) {}

    void OnPreferences();

private:
    CPreferencesManager* m_preferences;
};
