#include "model/project/DefaultsToSetCIP.h"

IMPLEMENT_SERIAL(CDefaultsToSetCIP, CObject, 0)

CDefaultsToSetCIP_::CDefaultsToSetCIP_()
{
    BuildPropertyPage(nullptr);
}

const CModelDescription& CDefaultsToSetCIP_::GetDescription() const
{
    using C = CDefaultsToSetCIP_;
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Bool<&C::m_Criteria>("Criteria").Archive(ETArchiveForm::Bool8)
                .Help("Checking this box will cause the Criteria inputs for the current project to become the defaults "
                      "for future projects.")
            .Bool<&C::m_Loads>("Loads").Archive(ETArchiveForm::Bool8)
                .Help("Checking this box will cause the Loads inputs for the current project to become the defaults "
                      "for future projects.")
            .Bool<&C::m_Wall>("Wall").Archive(ETArchiveForm::Bool8)
                .Help("Checking this box will cause the Wall inputs for the current project to become the defaults for "
                      "future projects.")
            .Build();
    return description;
}
