/*
 * Describes the fields of a project's criteria in one place: heading, value identifier, help text,
 * limit, quantity and the condition for being shown. The constructor builds the property page, and
 * GetDescription supplies the table of fields, made once and shared by the criteria objects.
 * CCriteria then works on that page by item number, and its loader searches the same description
 * to find the field that belongs to a number it is about to read. The order of the fields is
 * therefore a contract with the derived class, while headings and help texts can change freely.
 */
#include "model/criteria/Criteria_.h"

#include "model/criteria/BasicCriteriaDescription.h"
#include "model/units/TzqQuantityManager.h"

// The page is built at this level of the hierarchy for two reasons. The constructor of CCriteria,
// which runs next, already fetches it to fill the set lists and to attach the read-only rule, so
// it has to exist by then. And a virtual call made while a constructor runs reaches the version of
// the class under construction: from here GetDescription is the one below, whereas from a
// constructor further down in the base classes it would not be reached yet.
CCriteria_::CCriteria_()
{
    // The quantity manager comes along for the fields described with a quantity: allowable bearing
    // pressure, wall friction angle and soil reaction modulus. The safety factors, the friction
    // coefficient and Sds are plain numbers without one. A new field that has a unit needs a
    // Quantity entry in the description, as Limit sets a bound but names no quantity. The common
    // criteria build their page with the same manager.
    BuildPropertyPage(GetTzqQuantityManager());
}

// Item numbers follow from the order of the entries below. The three load-combination objects and
// the group headings take no number, so the switch for the common criteria is 0, the seven basic
// criteria are 1 to 7, the assumptions 8 to 22, the stability criteria 23 to 29 and the
// geotechnical values 30 to 32. Hidden entries count as well: the USACE option is 21. An entry
// inserted in the middle moves the later ones, and CCriteria::EItem has to move with them; one put
// before item 8 also shifts the range that the read-only rule covers.
const CModelDescription& CCriteria_::GetDescription() const
{
    using C = CCriteria_;
    // The limit for numbers where zero makes no sense: the two general safety factors, the
    // allowable bearing pressure and the friction coefficient. Zero itself is outside it, so a
    // required factor of 0.5 is within the limit and 0 is not. It is passed in two ways, through
    // Limit for a plain number and as the second argument of Quantity for one with a unit, as with
    // the bearing pressure.
    constexpr auto above = ETItemLimit::AboveZero;
    // The limit for a number where zero is a meaningful entry, used for the wall friction angle:
    // an angle of 0 describes a wall without friction against the backfill, which the Coulomb
    // method can work with, while a negative angle is outside the limit. Using the stricter limit
    // there would rule out the frictionless case.
    constexpr auto notBelow = ETItemLimit::NotBelowZero;
    // The basic group's first item, then the basic criteria shared with the common criteria.
    static const CModelDescription description =
        DescribeBasicCriteria(CDescriptionBuilder<C>()
        .Object<&C::m_ConcreteLoadCombinations>()
        .Object<&C::m_MasonryLoadCombinations>()
        .Object<&C::m_StabilityLoadCombinations>()
        .Group("Basic").Icon(4).ChildSplitRatio(0.48)
        .Bool<&C::m_UseCommonCriteria>("Use basic criteria from common project settings")
            .ValueId(VALUE_USE_COMMON_CRITERIA)
            .Help("Whether to take the criteria in this group from the common criteria settings for all designs in "
                  "this file (specified on the home page).  Uncheck this box to specify custom values for this wall."))
        .Group("Assumptions").Icon(5)
        .Bool<&C::m_RestrainedAgainstSliding>("Restrained Against Sliding").ValueId(VALUE_RESTRAINED_AGAINST_SLIDING)
            .Help("Check this option if there is an external restraint, such as a slab, that prevents the wall "
                  "from sliding.  This will cause the program to skip the sliding stability check.")
        .Bool<&C::m_NeglectBearingAtHeel>("Neglect Bearing At Heel").ValueId(VALUE_NEGLECT_BEARING_AT_HEEL)
            .Help("This causes the bearing pressure beneath the heel to be ignored when computing the critical "
                  "moment and shear for the heel check.  Checking this is conservative, but can sometimes lead "
                  "to unrealistically high design forces.")
        .Bool<&C::m_UseVertCompForOT>("Use Vert. Comp. for OT").ValueId(VALUE_USE_VERT_COMP_FOR_OT)
            .Help("Causes the vertical component of the backfill force to be included in the overturning check. "
                  " This force helps to resist overturning.")
        .Bool<&C::m_UseVertCompForSliding>("Use Vert. Comp. for Sliding").ValueId(VALUE_USE_VERT_COMP_FOR_SLIDING)
            .Help("Causes the vertical component of the backfill force to be included in the sliding check.  "
                  "The contribution shows up indirectly via an increased friction force.  This force helps to "
                  "resist sliding.")
        .Bool<&C::m_UseVertCompForBearing>("Use Vert. Comp. for Bearing").ValueId(VALUE_USE_VERT_COMP_FOR_BEARING)
            .Help("Causes the vertical component of the backfill force to be included in the bearing pressure "
                  "calculation.  This will increase the total bearing reaction, but can decrease the maximum "
                  "pressure by evening out the pressure distribution.")
        .Bool<&C::m_UseSurchargeForSlidingAndOT>("Use Surcharge for Sliding & OT")
            .ValueId(VALUE_USE_SURCHARGE_FOR_SLIDING_AND_OT)
            .Help("Causes the applied surcharge over the backfill to help resist sliding and overturning.")
        .Bool<&C::m_UseSurchargeForBearing>("Use Surcharge for Bearing").ValueId(VALUE_USE_SURCHARGE_FOR_BEARING)
            .Help("Causes the applied surcharge over the backfill to contribute to the bearing pressure.  This "
                  "will increase the average bearing pressure, but can sometimes decrease the maximum value by "
                  "evening out the overall distribution.  Note that this will also affect the toe and "
                  "(possibly) heel design, since the bearing pressure influences the design shear and moment "
                  "for those components.")
        .Bool<&C::m_NeglectSoilOverToe>("Neglect Soil Over Toe").ValueId(VALUE_NEGLECT_SOIL_OVER_TOE)
            .Help("Causes the weight of the soil over the toe to be neglected for strength design of the toe.  "
                  "This setting does not affect stability checks.")
        .Bool<&C::m_NeglectBackfillWtForCoulomb>("Neglect Backfill Wt. for Coulomb")
            .ValueId(VALUE_NEGLECT_BACKFILL_WT_FOR_COULOMB)
            .Help("Causes the weight of the backfill to be neglected when the Coulomb earth pressure theory is "
                  "used.  This option is provided to be consistent with the recommendations of some textbooks, "
                  "but is not appropriate in many situations and should be used with caution.")
        .Bool<&C::m_FactorSoilWeightAsDead>("Factor Soil Weight As Dead").ValueId(VALUE_FACTOR_SOIL_WEIGHT_AS_DEAD)
            .Help("Causes soil weight to be given the dead load factor rather than the earth load factor.")
        .Bool<&C::m_UsePassiveForceForOT>("Use Passive Force for OT").ValueId(VALUE_USE_PASSIVE_FORCE_FOR_OT)
            .Help("Causes the resultant force from passive pressure (if there is one) to be included in the "
                  "overturning check.  This may or may not be conservative based on the location of the "
                  "resultant.")
        .Bool<&C::m_AssumePressureToTop>("Assume Pressure To Top").ValueId(VALUE_ASSUME_PRESSURE_TO_TOP)
            .Help("When the Rankine method is used to calculate the lateral pressure from a cohesive (c = "
                  "nonzero) soil, it can happen that the theoretical pressure distribution goes into tension "
                  "towards the top of the wall.  The programs normal response in this case is to simply assume "
                  "zero pressure in that region, but this option allows you to specify (conservatively) that "
                  "the pressure distribution is taken as extending all the way to the top of the wall.  Note "
                  "that this feature is meaningless when either the Coulomb pressure theory is selected or when "
                  "the soil is non-cohesive (c=0).")
        .Bool<&C::m_ExtendBackfillPressureToKeyBottom>("Extend Backfill Pressure To Key Bottom")
            .ValueId(VALUE_EXTEND_BACKFILL_PRESSURE_TO_KEY_BOTTOM)
            .Help("For walls that have a key beneath the footing, this option causes the various lateral "
                  "pressures from the backfill side to extend to the bottom of the key, rather than just to the "
                  "bottom of the footing.")
        .Bool<&C::m_UseUsaceSlidingMethod>("Use USACE Method For Sliding Check")
            .ValueId(VALUE_USE_USACE_SLIDING_METHOD).Hidden()
            .Help("Selecting this option causes the sliding factor of safety for sliding to be calculated "
                  "differently.  The passive soil force at the toe is used to reduce the sliding force prior to "
                  "division by the resisting force, rather than being added to the resisting force.  This "
                  "approach is advocated by the US Army Corps of Engineers.")
        .Bool<&C::m_UseToePassiveForBearing>("Use Toe Passive Pressure for Bearing")
            .ValueId(VALUE_USE_TOE_PASSIVE_FOR_BEARING)
            .Help("Whether to include the passive pressure at the toe when determining bearing pressure.  See "
                  "the Bearing/Friction tab in the Force Calcs View for an illustration of the effects of this "
                  "option.  This option will tend to lessen the overturning effect and hence 'even out' the "
                  "bearing pressure for common loading scenarios, so is often unconservative.  Consider "
                  "carefully before using this option.")
        .Group("Stability Criteria").Icon(1)
        .Double<&C::m_RequiredFSOverturning>("Required F.S. for OT").Limit(above).ValueId(VALUE_REQUIRED_FS_OVERTURNING)
            .Help("The required factor of safety for overturning.  If the option to specify different safety "
                  "factors for seismic loading is chosen, then this factor will be used only for an overturning "
                  "moment based on non-seismic loads.")
        .Double<&C::m_RequiredFSSliding>("Required F.S. for Sliding").Limit(above).ValueId(VALUE_REQUIRED_FS_SLIDING)
            .Help("The required factor of safety for sliding.  If the option to specify different safety factors "
                  "for seismic loading is chosen, then this factor will be used only for a sliding force based on "
                  "non-seismic loads.")
        .Bool<&C::m_HasSeismicSafetyFactors>("Has Different Safety Factors for Seismic")
            .ValueId(VALUE_HAS_SEISMIC_SAFETY_FACTORS)
            .Help("Allows you to specify different factors of safety (for sliding and overturning) that are used "
                  "with seismic loading.  If this option is chosen, the factors of safety will be separately "
                  "calculated and checked for the seismic case and for the non-seismic case.")
        .Double<&C::m_SeismicFSOverturning>("Seismic F.S. for OT").ValueId(VALUE_SEISMIC_FS_OVERTURNING).Indented()
            .ShownWhen<&C::m_HasSeismicSafetyFactors>({TRUE})
            .Help("The required factor of safety for overturning, where the overturning moment includes seismic "
                  "loads.")
        .Double<&C::m_SeismicFSSliding>("Seismic F.S. for Sliding").ValueId(VALUE_SEISMIC_FS_SLIDING).Indented()
            .ShownWhen<&C::m_HasSeismicSafetyFactors>({TRUE})
            .Help("The required factor of safety for sliding, where the sliding force includes seismic loads")
        .Double<&C::m_AllowableBearingPressure>("Allowable Bearing Pressure").Quantity(TQ_SOIL_PRESSURE, above)
            .ValueId(VALUE_ALLOWABLE_BEARING_PRESSURE)
            .Help("The maximum allowable bearing pressure.")
        .Enum<&C::m_BearingResultantLocation>("Req'd Bearing Location",
                                              GetDropListProvider<CBearingResultantLocationDropListProvider>())
            .ValueId(VALUE_BEARING_RESULTANT_LOCATION)
            .Help("The required position of the bearing pressure resultant beneath the footing.")
        .Group("Geotechnical").Icon(2)
        .Double<&C::m_WallFrictionAngle>("Wall Friction Angle").Quantity(TQ_FRICTION_ANGLE, notBelow)
            .ValueId(VALUE_WALL_FRICTION_ANGLE)
            .Help("The wall friction angle is a measure of the friction between the wall and the mass of retained "
                  "soil.  It is only used if the lateral backfill pressure is calculated via the Coulomb method.")
        .Double<&C::m_FrictionCoefficient>("Friction Coefficent").Limit(above).ValueId(VALUE_FRICTION_COEFFICIENT)
            .Help("This coefficent is a measure of the friction beneath the bottom of the footing and the soil "
                  "below.  It is the ratio of the maximum friction force over the total vertical force.")
        .Double<&C::m_SoilReactionModulus>("Soil Reaction Modulus").Quantity(TQ_SOIL_MODULUS)
            .ValueId(VALUE_SOIL_REACTION_MODULUS)
            .Help("The modulus of vertical subgrade reaction for the soil beneath the footing.  This value is used "
                  "in calculating how much the rotation of the footing due to settlement contributes to the "
                  "displacement at the top of the wall.  This value is typically provided by a geotechnical "
                  "engineer.")
        .Build();
    // The description is a function-local static, so it is built on the first call, and the
    // reference stays valid for callers until the program ends. Being shared, it holds pointers to
    // members instead of addresses in one object; a user such as ReadNumber joins a field with its
    // own FieldOwner() to reach the value. Nothing that differs between projects belongs in it.
    // The chain above has to stay one expression up to Build(): DescribeBasicCriteria returns a
    // reference to the temporary builder, which is destroyed when that expression ends.
    return description;
}
