#pragma once
// The application-wide settings that are neither drawing nor report-heading preferences: the
// main window's size at start, how lengths in feet are shown, and whether the shell opens
// with its address dialog.

#include "framework/preferences/DescribedPreferences.h"

class CMiscPreferences_ : public CDescribedPreferences {
public:
    enum EItem {
        ITEM_STARTUP_SCREEN_SIZE = 0,
        ITEM_FEET_AND_INCHES = 1,
        ITEM_QUOTE_MARKS = 2,
        ITEM_ADDRESS_DIALOG = 3,
    };
    // The choices of "Startup Screen Size".
    enum EScreenSize {
        SCREEN_RESTORE_LAST_POSITION = 0,
        SCREEN_WINDOWS_DEFAULT = 6,
    };

    CMiscPreferences_();
    const CModelDescription& GetDescription() const override;

    int m_StartupScreenSize = SCREEN_RESTORE_LAST_POSITION;
    BYTE m_DisplayFeetAsFeetAndInches = FALSE;
    BYTE m_UseQuoteMarksForFeetAndInches = FALSE;
    BYTE m_AddressDialogAtStart = TRUE;

protected:
    void* FieldOwner() override { return this; }
};

class CMiscPreferences : public CMiscPreferences_ {
    DECLARE_SERIAL(CMiscPreferences)
public:
    // A stored screen size that is no choice reads as "Restore Last Position".
    void AfterLoad(int version) override;
    void LoadDefaultsFrom(HKEY root, const CString& key) override;

    // Copies the two feet-and-inches settings into the quantity formatting; TRUE when either
    // differed from what the formatting used.
    BOOL ApplyQuantityDisplayOptions() const;
};
