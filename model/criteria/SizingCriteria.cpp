#include "model/criteria/SizingCriteria.h"

#include "model/droplists/InputDropListProviders.h"
#include "model/units/TzqQuantityManager.h"

IMPLEMENT_SERIAL(CSizingCriteria, CObject, 0)

CSizingCriteria_::CSizingCriteria_()
{
    BuildPropertyPage(GetTzqQuantityManager());
}

const CModelDescription& CSizingCriteria_::GetDescription() const
{
    using C = CSizingCriteria_;
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Group("General")
            .Double<&C::m_BurialDepth>("Burial Depth").Quantity(TQ_SOIL_DEPTH)
            .Group("Footing")
            .Bool<&C::m_HasMaxToeLength>("Has Max Toe Length")
            .Double<&C::m_MaxToeLength>("Max Toe Length").Quantity(TQ_FOOTING_WIDTH)
                .ShownWhen<&C::m_HasMaxToeLength>({TRUE})
            .Bool<&C::m_HasMaxHeelLength>("Has Max Heel Length")
            .Double<&C::m_MaxHeelLength>("Max Heel Length").Quantity(TQ_FOOTING_WIDTH)
                .ShownWhen<&C::m_HasMaxHeelLength>({TRUE})
            .Bool<&C::m_AllowShearKey>("Allow Shear Key")
            .Group("Stem")
            .Bool<&C::m_AllowTaperedStem>("Allow Tapered Stem")
            .Bool<&C::m_CenterStemOnFooting>("Center Stem On Footing")
            .Bool<&C::m_CutOffAlternateBars>("Cut Off Alternate Bars")
            .Bool<&C::m_LapBars>("Lap Bars")
            .Enum<&C::m_StemBarEmbedmentType>("Stem Bar Embedment Type",
                                              GetDropListProvider<CStemBarEmbedmentDropListProvider>())
            .Build();
    return description;
}
