#pragma once
// The seven basic criteria, which a project's criteria and the common criteria of a file both
// hold under the same member names: building code, masonry design by allowable stresses, the
// three chosen load-combination sets (by position in their managers' lists, which the owner
// gives the items at run time) and the vertical seismic effect.

#include "framework/model/ModelDescription.h"
#include "model/droplists/InputDropListProviders.h"

// The class names the identifiers of the four basic values it serves; the set positions
// serve none.
template <class C>
CDescriptionBuilder<C>& DescribeBasicCriteria(CDescriptionBuilder<C>& builder)
{
    return builder
        .template Enum<&C::m_BuildingCode>("Building Code", GetDropListProvider<CBuildingCodeDropListProvider>())
            .ValueId(C::VALUE_BUILDING_CODE)
            .Help("The governing building code for code checks.")
        .template Bool<&C::m_UseAsdForMasonry>("Use ASD for Masonry Design")
            .ValueId(C::VALUE_USE_ASD_FOR_MASONRY).Indented().Hidden()
            .Help("This option causes masonry checks to be performed using ASD provisions, rather than strength "
                  "design provisions.")
        .template Int<&C::m_ConcreteLoadCombSet>("Concrete Load Combs").ByListPosition()
            .Help("The source of the load combinations that will be considered when performing checks on the "
                  "concrete components of the wall.  The abbrevation 'Str' indicates 'Strength' (combinations for "
                  "strength as opposed to allowable stress design).")
        .template Int<&C::m_MasonryLoadCombSet>("Masonry Load Combs").ByListPosition()
            .Help("The source of the load combinations that will be considered when performing checks on a masonry "
                  "stem.  If the stem is constructed entirely of concrete this setting has no effect.  The "
                  "abbrevation 'ASD' indicates 'Allowable Stress Design' (as opposed to strength design "
                  "combinations).")
        .template Int<&C::m_StabilityLoadCombSet>("Stability Load Combs").ByListPosition()
            .Help("The source of the load combinations that will be considered when performing stability checks on "
                  "the wall.")
        .template Bool<&C::m_ApplySdsForEv>("Apply Sds Factor to Seismic Combinations for Ev")
            .ValueId(C::VALUE_APPLY_SDS_FOR_EV)
            .Help("Whether to apply the Sds value with coefficient as an additional 'D' factor as prescribed in "
                  "ASCE 7 (e.g. Section 12.4.2.2 in ASCE 7-10 and ASCE 7-16) to represent the vertical seismic load "
                  "effect Ev.  If this option is chosen it will apply to seismic load combinations (those that "
                  "include 'E').")
        .template Double<&C::m_Sds>("Sds (from ASCE 7)").ValueId(C::VALUE_SDS).Indented()
            .template ShownWhen<&C::m_ApplySdsForEv>({TRUE})
            .Help("The Sds value (design spectral response acceleration parameter at short periods) as defined by "
                  "ASCE 7.  In ASCE 7-10, see Section 11.4.4.  In ASCE 7-16, see Section 11.4.5.");
}

// Copies the seven basic criteria between a project's criteria and the common criteria.
template <class To, class From>
void CopyBasicCriteria(To& to, const From& from)
{
    to.m_BuildingCode = from.m_BuildingCode;
    to.m_UseAsdForMasonry = from.m_UseAsdForMasonry;
    to.m_ConcreteLoadCombSet = from.m_ConcreteLoadCombSet;
    to.m_MasonryLoadCombSet = from.m_MasonryLoadCombSet;
    to.m_StabilityLoadCombSet = from.m_StabilityLoadCombSet;
    to.m_ApplySdsForEv = from.m_ApplySdsForEv;
    to.m_Sds = from.m_Sds;
}
