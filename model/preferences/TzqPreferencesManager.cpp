#include "model/preferences/TzqPreferencesManager.h"

IMPLEMENT_SERIAL(CTzqPreferencesManager, CObject, 0)

const CModelDescription& CTzqPreferencesManager_::GetDescription() const
{
    using C = CTzqPreferencesManager_;
    static const CModelDescription description =
        CDescriptionBuilder<C>().Object<&C::m_UserPreferences>().Object<&C::m_MiscPreferences>().Build();
    return description;
}

void CTzqPreferencesManager::SetDrawingPreferences(const TDrawingPreferences& screen, const TDrawingPreferences& printer)
{
    m_screen = screen;
    m_printer = printer;
}

void CTzqPreferencesManager::GetPreferencePages(std::vector<TPreferencePage>& pages)
{
    pages.push_back({m_UserPreferences.GetPropertyPage(), "User"});
    if (m_screen.page != nullptr)
        pages.push_back({m_screen.page, "Screen"});
    if (m_printer.page != nullptr)
        pages.push_back({m_printer.page, "Printer"});
    pages.push_back({m_MiscPreferences.GetPropertyPage(), "Misc"});
}

void CTzqPreferencesManager::SaveAll()
{
    m_UserPreferences.Save();
    if (m_screen.object != nullptr)
        m_screen.object->Save();
    if (m_printer.object != nullptr)
        m_printer.object->Save();
    m_MiscPreferences.Save();
}
