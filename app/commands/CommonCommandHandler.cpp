/*
 * Runs the Preferences dialog between two notifications: it gathers the manager's pages into one
 * dialog request and sends the second hint only after OK.
 */
#include "app/commands/CommonCommandHandler.h"

#include "app/commands/ScreenInches.h"
#include "app/commands/TzqCommandResources.h"
#include "framework/core/Hints.h"
#include "framework/preferences/PreferencesManager.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "platform/win32/MessageBoxCodes.h"

void CCommonCommandHandler::OnPreferences()
{
    // Sent before the pages are gathered, so an observer can record the old settings and compare
    // them later.
    Notify(HINT_BEFORE_PREFERENCES, 0, 0);
    TPropertyDialogRequest request;
    std::vector<TPreferencePage> pages;
    if (m_preferences != nullptr)
        m_preferences->GetPreferencePages(pages);
    for (const TPreferencePage& page : pages)
        request.pages.push_back({page.page, page.name, "???"});
    request.title = "Preferences";
    request.size = ScreenInches(4.0, 5.0);
    request.backgroundTop = RGB(235, 255, 235);
    request.backgroundBottom = RGB(255, 255, 235);
    request.tabBitmapId = kPreferencesTabImages;
    request.tabImageSize = 16;
    // A cancelled dialog sends nothing, so an observer must not count on a second hint for each
    // first one.
    if (RunPropertyDialog(request) == IDOK)
        Notify(HINT_AFTER_PREFERENCES, 0, 0);
}
