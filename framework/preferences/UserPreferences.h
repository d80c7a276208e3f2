#pragma once
// The engineer's report heading: five lines and the company logo shown in the header of
// every printed page.

#include "framework/preferences/DescribedPreferences.h"

class CUserPreferences_ : public CDescribedPreferences {
public:
    enum EItem {
        ITEM_ENGINEERS_NAME = 0,
        ITEM_COMPANY_NAME = 1,
        ITEM_HEADING_LINE_3 = 2,
        ITEM_HEADING_LINE_4 = 3,
        ITEM_HEADING_LINE_5 = 4,
        ITEM_DISPLAY_COMPANY_LOGO = 5,
        ITEM_LOGO_FILE_PATH = 6,
    };

    CUserPreferences_();
    const CModelDescription& GetDescription() const override;
    // The stored path.
    virtual CString GetLogoFilePath() const { return m_LogoFilePath; }

    CString m_EngineersName = "Joe Engineer";
    CString m_CompanyName = "ABC Engineering";
    CString m_HeadingLine3;
    CString m_HeadingLine4;
    CString m_HeadingLine5;
    BYTE m_DisplayCompanyLogo = FALSE;
    CString m_LogoFilePath;

protected:
    void* FieldOwner() override { return this; }
};

class CUserPreferences : public CUserPreferences_ {
    DECLARE_SERIAL(CUserPreferences)
public:
    // Empty while the logo is not displayed, whatever path is stored.
    CString GetLogoFilePath() const override;
};
