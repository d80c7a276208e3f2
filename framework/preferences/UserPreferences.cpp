/*
 * Describes the report heading fields once, as the source for their property page, and decides
 * which logo path callers get. CUserPreferences_ holds the fields, while CUserPreferences adds
 * serialization and the rule for the path.
 */
#include "framework/preferences/UserPreferences.h"

IMPLEMENT_SERIAL(CUserPreferences, CObject, 0)

CUserPreferences_::CUserPreferences_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CUserPreferences_::GetDescription() const
{
    using C = CUserPreferences_;
    // Fields are listed in EItem order. The logo path item appears only while the logo is switched
    // on.
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Text<&C::m_EngineersName>("Engineer's Name").Help("")
            .Text<&C::m_CompanyName>("Company Name").Help("")
            .Text<&C::m_HeadingLine3>("Heading Line 3").Help("")
            .Text<&C::m_HeadingLine4>("Heading Line 4").Help("")
            .Text<&C::m_HeadingLine5>("Heading Line 5").Help("")
            .Bool<&C::m_DisplayCompanyLogo>("Display Company Logo In Report Header").Help("")
            .Text<&C::m_LogoFilePath>("Logo File Path").Item(ETItemKind::FilePath).Help("").Indented()
                .ShownWhen<&C::m_DisplayCompanyLogo>({TRUE})
            .Build();
    return description;
}

CString CUserPreferences::GetLogoFilePath() const
{
    // Only the answer is blank; the stored path survives switching the logo off and on.
    return m_DisplayCompanyLogo ? m_LogoFilePath : CString();
}
