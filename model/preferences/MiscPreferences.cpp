/*
 * Describes the program-wide display and startup preferences, keeps the startup size within its
 * choices, and passes the feet-and-inches settings on to the shared quantity display options.
 * Values arrive from the registry or an archive, and both paths end with a range check. Changed
 * settings reach the display once ApplyQuantityDisplayOptions is called.
 */
#include "model/preferences/MiscPreferences.h"

#include "framework/core/RegistryKey.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "model/droplists/InputDropListProviders.h"

IMPLEMENT_SERIAL(CMiscPreferences, CObject, 0)

namespace {

bool IsScreenSizeChoice(int size)
{
    // Relies on the choices being consecutive, with these two as the lowest and highest.
    return size >= CMiscPreferences::SCREEN_RESTORE_LAST_POSITION && size <= CMiscPreferences::SCREEN_WINDOWS_DEFAULT;
}

} // namespace

CMiscPreferences_::CMiscPreferences_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CMiscPreferences_::GetDescription() const
{
    using C = CMiscPreferences_;
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Enum<&C::m_StartupScreenSize>("Startup Screen Size", GetDropListProvider<CScreenSizeDropListProvider>())
                .Help("")
            .Bool<&C::m_DisplayFeetAsFeetAndInches>("Display feet as feet-and-inches").Help("")
            .Bool<&C::m_UseQuoteMarksForFeetAndInches>("Use quote marks for feet and inches").Help("")
            .Bool<&C::m_AddressDialogAtStart>("Address Dialog @ Start").Help("")
            .Build();
    return description;
}

void CMiscPreferences::LoadDefaultsFrom(HKEY root, const CString& key)
{
    CMiscPreferences_::LoadDefaultsFrom(root, key);
    // The described read passes over a stored size that is no choice; it reads as the first.
    CRegistryKey registryKey;
    int stored = SCREEN_RESTORE_LAST_POSITION;
    // If the key or value cannot be read, the test stops early and the size already loaded stays.
    if (registryKey.Open(key, root) == ERROR_SUCCESS && registryKey.QueryInt("Startup Screen Size", stored) == ERROR_SUCCESS &&
        !IsScreenSizeChoice(stored))
        m_StartupScreenSize = SCREEN_RESTORE_LAST_POSITION;
}

BOOL CMiscPreferences::ApplyQuantityDisplayOptions() const
{
    TQuantityDisplayOptions& options = GetQuantityDisplayOptions();
    const bool feetAndInches = m_DisplayFeetAsFeetAndInches != 0;
    const bool quoteMarks = m_UseQuoteMarksForFeetAndInches != 0;
    // Compared before the assignments below, which would otherwise make the result FALSE every
    // time.
    const BOOL changed = options.feetAndInches != feetAndInches || options.footInchMarks != quoteMarks;
    options.feetAndInches = feetAndInches;
    options.footInchMarks = quoteMarks;
    return changed;
}

void CMiscPreferences::AfterLoad(int)
{
    // An archived integer can lie outside the choices, so it falls back to the same one as a
    // registry value.
    if (!IsScreenSizeChoice(m_StartupScreenSize))
        m_StartupScreenSize = SCREEN_RESTORE_LAST_POSITION;
}
