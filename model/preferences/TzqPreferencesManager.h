#pragma once
// The application's preferences: it owns the user and miscellaneous preferences and shows
// them, with the screen and printer drawing preferences that the drawing layer hands it, in
// the "Preferences" dialog.

#include "framework/model/DescribedObject.h"
#include "framework/preferences/PreferencesManager.h"
#include "framework/preferences/UserPreferences.h"
#include "model/preferences/MiscPreferences.h"

class CTzqPreferencesManager_ : public CObject, public CDescribedObject {
public:
    void Serialize(CArchive& ar) override { SerializeRecord(ar); }
    const CModelDescription& GetDescription() const override;

    CString m_ApplicationKey;
    CUserPreferences m_UserPreferences;
    CMiscPreferences m_MiscPreferences;

protected:
    void* FieldOwner() override { return this; }
};

class CTzqPreferencesManager : public CTzqPreferencesManager_, public CPreferencesManager {
    DECLARE_SERIAL(CTzqPreferencesManager)
public:
    // A drawing preferences object (not owned) and its page.
    struct TDrawingPreferences {
        CPreferencesObject* object = nullptr;
        CPropertyProvider2* page = nullptr;
    };

    void SetDrawingPreferences(const TDrawingPreferences& screen, const TDrawingPreferences& printer);

    // User, Screen, Printer, Misc; a drawing page not handed over yet is left out.
    void GetPreferencePages(std::vector<TPreferencePage>& pages) override;
    // In the order of the pages.
    void SaveAll() override;

private:
    TDrawingPreferences m_screen;
    TDrawingPreferences m_printer;
};
