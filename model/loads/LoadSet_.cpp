/*
 * Builds the table that ties each stored field of a load set to its label and help text and, where
 * they apply, its unit quantity, limit, identifier, visibility rule and registry names. The
 * constructor starts the property page and hands over the quantity manager, while GetDescription
 * supplies the table, taking the choices of enumerated fields from drop list providers. The table
 * refers to members of the class, not to addresses inside one object, so a single copy serves all
 * load sets. The lists in the unnamed namespace decide which dependent inputs appear for a chosen
 * method, so they must keep step with the stored enumeration values.
 */
#include "model/loads/LoadSet_.h"

#include "model/droplists/InputDropListProviders.h"
#include "model/units/TzqQuantityManager.h"

#include <initializer_list>

namespace {

// The earth-pressure theories, which need the soil's friction angle; the passive choices that
// apply a pressure at all.
constexpr std::initializer_list<int> kBackfillTheories = {BACKFILL_RANKINE_ACTIVE, BACKFILL_COULOMB_ACTIVE,
                                                          BACKFILL_AT_REST};
// Gates the friction angle of the soil at the toe. PASSIVE_EQUIV_FLUID is left out because a fluid
// density takes the place of phi there, and PASSIVE_NEGLECT because it has no pressure to work
// out. For example, a stored type of 1 (Coulomb) is in {0, 1, 2}, so phi is shown, while cohesion
// stays hidden because its own condition lists PASSIVE_RANKINE alone. A stored 3 is not in the
// list, so phi goes and the equivalent fluid density appears. The values 0 to 3 run parallel to
// the backfill choices but belong to another enumeration, so the two lists are kept apart.
constexpr std::initializer_list<int> kPassiveTheories = {PASSIVE_RANKINE, PASSIVE_COULOMB, PASSIVE_AT_REST};
// Holds the passive choices except PASSIVE_NEGLECT, and gates the two inputs that shape an applied
// pressure whatever its theory: the key-only switch and the soil depth to ignore. With a stored
// type of 3 both are shown, although phi is not; with 4 both are hidden, since there is no
// pressure left to restrict. A new passive method that applies a pressure has to be added here as
// well as to the enumeration, or these two inputs stay hidden for it. The passive unit weight
// carries no condition, so it remains visible even when the pressure is neglected.
constexpr std::initializer_list<int> kPassiveApplied = {PASSIVE_RANKINE, PASSIVE_COULOMB, PASSIVE_AT_REST,
                                                        PASSIVE_EQUIV_FLUID};
// Gates the inputs that a line and a strip surcharge have in common, the depth and the distance
// from the stem. Width, pressure and force repeat this list and add a second condition for their
// own type. The second list is a subset of the first, so it is the one that decides: type 1 (line)
// is in {1, 2} and in {1}, which shows the force, but is not in {2}, which hides width and
// pressure. Type 2 (strip) gives the reverse, and type 0 is in neither list, so all five inputs
// are hidden.
constexpr std::initializer_list<int> kLineOrStrip = {LINE_STRIP_LINE, LINE_STRIP_STRIP};

} // namespace

// The member initialisers in the header have given every field its default before this body runs,
// so the page is built over a complete set of values. The call belongs in this constructor and not
// in that of a base class: while a base is being constructed, virtual calls do not yet reach the
// overrides of CLoadSet_, and the base would not find this GetDescription or FieldOwner. The same
// rule holds one level down. During this call the object is still a plain CLoadSet_, so overrides
// in a class derived from it take no part in building the page.
CLoadSet_::CLoadSet_()
{
    // The quantity manager is needed because the numeric inputs name a quantity, such as
    // TQ_SOIL_DEPTH or TQ_FRICTION_ANGLE, in place of a fixed unit. Kh and Kv are the two
    // exceptions among the Double entries: they are ratios of an acceleration to gravity, have no
    // unit, and so give just a limit. A description without any quantities can pass nullptr here,
    // as the miscellaneous preferences do. A new numeric input with a dimension should name its
    // quantity in the table; a new ratio should follow Kh and use Limit.
    BuildPropertyPage(GetTzqQuantityManager());
}

// Labels repeat between the backfill, the soil at the toe and the seismic group ("Analysis
// Type", "Friction Angle (phi)", "Cohesion (c)", "Equiv. Fluid Density", "Unit Weight
// (gamma)"): the later fields keep their registry values apart under names of their own,
// falling back to the shared name that older stores hold for all of them.
const CModelDescription& CLoadSet_::GetDescription() const
{
    using C = CLoadSet_;
    // For inputs where zero would describe no material or no load area: the unit weights of
    // backfill, water, saturated backfill and toe soil, both equivalent fluid densities, and the
    // width of a strip surcharge. Zero itself is outside this limit, so the default of a field
    // that uses it has to be positive; the header starts the strip width at 24.0 and the backfill
    // weight at 100.0 / 1728.0, for instance. Choose this limit for a new input when zero has no
    // physical meaning, and not merely because zero is unusual.
    constexpr auto above = ETItemLimit::AboveZero;
    // For inputs where zero is an ordinary answer and just a negative value is ruled out: depths,
    // distances, slopes, friction angles, cohesion, pressures and forces. Several defaults rely on
    // this, since a slope of 0.0 means level backfill, a cohesion of 0.0 means a soil with
    // friction alone, and a top bound of 0.0 starts the lateral pressure at the top of the stem.
    // Using the stricter limit on those fields would put their own defaults out of range. The
    // eccentricity uses it too, which confines the axial load to the toe side of the stem's
    // centre.
    constexpr auto notBelow = ETItemLimit::NotBelowZero;
    // Built on the first call and then shared, and C++ guarantees that this initialisation runs
    // once even when threads race to it. The order of the chain matters: Group opens a section for
    // the fields after it, and modifiers such as ValueId, Indented or ShownWhen apply to the field
    // named just before them, so an entry must be moved together with its modifiers. Since(2)
    // marks the seismic friction angle as absent from version 1 records, in step with GetVersion.
    // Another field that existing records lack needs its own Since and a higher version.
    static const CModelDescription description =
        CDescriptionBuilder<C>()
            .Group("General").Icon(0)
            .Text<&C::m_Name>("Name")
                .Help("The name of this load case.")
            .Group("Backfill").Icon(1)
            .Double<&C::m_BackfillDepth>("Backfill Depth").Quantity(TQ_SOIL_DEPTH, notBelow)
                .ValueId(VALUE_BACKFILL_DEPTH)
                .Help("The height of the backfill surface, measured from the point where it contacts the wall stem down "
                      "to either the subgrade surface (over the toe), the footing top, or the footing bottom, depending "
                      "on the setting of the 'Measured From' field.")
            .Enum<&C::m_BackfillDepthMeasuredFrom>("Measured From",
                                                   GetDropListProvider<CBackfillDepthMeasurementTypeDropListProvider>())
                .ValueId(VALUE_BACKFILL_MEASURED_FROM).Indented()
                .Help("Specifies how the backfill depth will be specified.  The 'Lower Grade' option represents the "
                      "measurement used in previous versions of Zentrova, where the retained height was always specified "
                      "as the distance between upper and lower grades.")
            .Double<&C::m_BackfillSlope>("Slope").Quantity(TQ_BACKFILL_SLOPE_ANGLE, notBelow)
                .ValueId(VALUE_BACKFILL_SLOPE)
                .Help("The slope of the backfill with the horizontal.  You can either enter the angle directly or enter a "
                      "ratio (e.g. 3:1).")
            .Double<&C::m_BackfillUnitWeight>("Unit Weight (gamma)").Quantity(TQ_SOIL_UNIT_WEIGHT, above)
                .ValueId(VALUE_BACKFILL_UNIT_WEIGHT)
                .Help("The unit weight or density of the backfill material.")
            .Enum<&C::m_BackfillAnalysisType>("Analysis Type",
                                              GetDropListProvider<CBackfillAnalysisTypeDropListProvider>())
                .ValueId(VALUE_BACKFILL_ANALYSIS_TYPE)
                .Help("Specifies the method that will be used to calculate the lateral pressure from the backfill.  The "
                      "Rankine and Coulomb methods are earth pressure theories that account for internal soil friction, "
                      "whereas Equivalent Fluid Pressure (EFP) simply treats the soil as a fluid with a specified "
                      "density.")
            .Double<&C::m_BackfillPhi>("Friction Angle (phi)").Quantity(TQ_FRICTION_ANGLE, notBelow)
                .ValueId(VALUE_BACKFILL_PHI)
                .ShownWhen<&C::m_BackfillAnalysisType>(kBackfillTheories).Indented()
                .Help("The internal friction angle (phi) of the backfill material.  Note you will not see this option in "
                      "the event that you have chosen the option to use equivalent fluid density; it is not needed in "
                      "that case.")
            .Double<&C::m_BackfillCohesion>("Cohesion (c)").Quantity(TQ_COHESION, notBelow)
                .ValueId(VALUE_BACKFILL_COHESION)
                .ShownWhen<&C::m_BackfillAnalysisType>({BACKFILL_RANKINE_ACTIVE}).Indented()
                .Help("The cohesion of the backfill material.  Note you will not see this option in the event that you "
                      "have chosen the option to use equivalent fluid density; it is not needed in that case.")
            .Double<&C::m_BackfillEquivFluidDensity>("Equiv. Fluid Density").Quantity(TQ_SOIL_UNIT_WEIGHT, above)
                .ValueId(VALUE_BACKFILL_EQUIV_FLUID_DENSITY)
                .ShownWhen<&C::m_BackfillAnalysisType>({BACKFILL_EQUIV_FLUID}).Indented()
                .Help("The equivalent fluid density of the backfill material.  Note you will only see this option in the "
                      "event that you have chosen the option to use equivalent fluid density; it is not needed "
                      "otherwise.")
            .Group("Water Table").Icon(2)
            .Bool<&C::m_HasWater>("Has Water in Backfill or Above Backfill").ValueId(VALUE_HAS_WATER)
                .Help("Whether to consider the effects of a water table in the backfill.")
            .Double<&C::m_WaterTableDepth>("Water Table Depth").Quantity(TQ_SOIL_DEPTH, notBelow)
                .ValueId(VALUE_WATER_TABLE_DEPTH)
                .ShownWhen<&C::m_HasWater>({TRUE})
                .Help("The depth of the water table, measured from the top of the footing.")
            .Double<&C::m_WaterUnitWeight>("Water Unit Weight").Quantity(TQ_SOIL_UNIT_WEIGHT, above)
                .ValueId(VALUE_WATER_UNIT_WEIGHT)
                .ShownWhen<&C::m_HasWater>({TRUE})
                .Help("The unit weight of the water in the backfill.")
            .Double<&C::m_SaturatedPhi>("Saturated phi-sat").Quantity(TQ_FRICTION_ANGLE, notBelow)
                .ValueId(VALUE_SATURATED_PHI)
                .ShownWhen<&C::m_HasWater>({TRUE})
                .Help("The saturated internal friction angle (phi) of the backfill beneath the water table.  Note you "
                      "will not see this option in the event that you have chosen the option to use equivalent fluid "
                      "density; it is not needed in that case.")
            .Double<&C::m_SaturatedUnitWeight>("Saturated Weight gamma-sat").Quantity(TQ_SOIL_UNIT_WEIGHT, above)
                .ValueId(VALUE_SATURATED_UNIT_WEIGHT).ShownWhen<&C::m_HasWater>({TRUE})
                .Help("The saturated unit weight or density of the portion of the backfill beneath the water table.")
            .Group("Passive Pressure @ Toe").Icon(3)
            .Enum<&C::m_PassiveAnalysisType>("Analysis Type",
                                             GetDropListProvider<CPassiveSoilAnalysisTypeDropListProvider>())
                .ValueId(VALUE_PASSIVE_ANALYSIS_TYPE).RegistryName("Passive Analysis Type", "Analysis Type")
                .Help("Specifies the method that will be used to calculate the lateral passive pressure from the soil in "
                      "front of the toe.  The Rankine and Coulomb methods are earth pressure theories that account for "
                      "internal soil friction, whereas Equivalent Fluid Pressure (EFP) simply treats the soil as a fluid "
                      "with a specified density.  You can also neglect this pressure entirely.")
            .Double<&C::m_PassivePhi>("Friction Angle (phi)").Quantity(TQ_FRICTION_ANGLE, notBelow)
                .ValueId(VALUE_PASSIVE_PHI)
                .ShownWhen<&C::m_PassiveAnalysisType>(kPassiveTheories).Indented()
                .RegistryName("Passive Friction Angle (phi)", "Friction Angle (phi)")
                .Help("The internal friction angle (phi) of the soil in front of the toe.  Note you will not see this "
                      "option in the event that you have chosen the option to use equivalent fluid density; it is not "
                      "needed in that case.")
            .Double<&C::m_PassiveCohesion>("Cohesion (c)").Quantity(TQ_COHESION, notBelow)
                .ValueId(VALUE_PASSIVE_COHESION)
                .ShownWhen<&C::m_PassiveAnalysisType>({PASSIVE_RANKINE}).Indented()
                .RegistryName("Passive Cohesion (c)", "Cohesion (c)")
                .Help("The cohesion of the soil in front of the toe.  Note you will not see this option in the event "
                      "that you have chosen the option to use equivalent fluid density; it is not needed in that case.")
            .Double<&C::m_PassiveEquivFluidDensity>("Equiv. Fluid Density").Quantity(TQ_SOIL_UNIT_WEIGHT, above)
                .ValueId(VALUE_PASSIVE_EQUIV_FLUID_DENSITY)
                .ShownWhen<&C::m_PassiveAnalysisType>({PASSIVE_EQUIV_FLUID}).Indented()
                .RegistryName("Passive Equiv. Fluid Density", "Equiv. Fluid Density")
                .Help("The equivalent fluid density of the soil in front of the toe.  Note you will only see this option "
                      "in the event that you have chosen the option to use equivalent fluid density; it is not needed "
                      "otherwise.")
            .Double<&C::m_PassiveUnitWeight>("Unit Weight (gamma)").Quantity(TQ_SOIL_UNIT_WEIGHT, above)
                .ValueId(VALUE_PASSIVE_UNIT_WEIGHT)
                .RegistryName("Passive Unit Weight (gamma)", "Unit Weight (gamma)")
                .Help("The unit weight or density of the soil in front of the toe.")
            .Bool<&C::m_PassiveOnKeyOnly>("Apply Only To Key").ValueId(VALUE_PASSIVE_ON_KEY_ONLY)
                .ShownWhen<&C::m_PassiveAnalysisType>(kPassiveApplied)
                .Help("Whether to apply passive pressure only to the key.  Otherwise the pressure will be applied to the "
                      "entire burial depth, less that which has been ignored.")
            .Double<&C::m_PassiveIgnoredDepth>("Soil Depth To Ignore").Quantity(TQ_SOIL_DEPTH, notBelow)
                .ValueId(VALUE_PASSIVE_IGNORED_DEPTH)
                .ShownWhen<&C::m_PassiveAnalysisType>(kPassiveApplied)
                .Help("The depth of material over the toe to ignore when calculating the passive pressure.  This must be "
                      "less than or equal to the burial depth of the footing, or to the depth of the key bottom if there "
                      "is a key.  A higher value is more conservative.")
            .Group("Surcharge (Uniform)").Icon(4)
            .Enum<&C::m_SurchargeType>("Surcharge Type", GetDropListProvider<CSurchargeTypeDropListProvider>())
                .ValueId(VALUE_SURCHARGE_TYPE)
                .Help("Specifies whether there is a uniform surcharge over the backfill, and whether that surcharge is "
                      "specified directly as a pressure, or as additional depth of backfill.")
            .Double<&C::m_SurchargePressure>("Surcharge Pressure").Quantity(TQ_SOIL_PRESSURE, notBelow)
                .ValueId(VALUE_SURCHARGE_PRESSURE)
                .ShownWhen<&C::m_SurchargeType>({SURCHARGE_PRESSURE})
                .Help("The surcharge pressure on top of the backfill.")
            .Double<&C::m_SurchargeExtraDepth>("Add'l Backfill Depth").Quantity(TQ_SOIL_DEPTH, notBelow)
                .ValueId(VALUE_SURCHARGE_EXTRA_DEPTH)
                .ShownWhen<&C::m_SurchargeType>({SURCHARGE_ADDED_DEPTH})
                .Help("The specified additional depth of backfill from which the surcharge pressure will be "
                      "calculated.")
            .Group("Surcharge (Line/Strip)").Icon(6)
            .Enum<&C::m_LineStripType>("Type", GetDropListProvider<CLineStripSurchargeTypeDropListProvider>())
                .ValueId(VALUE_LINE_STRIP_TYPE)
                .Help("Choose either a line or a strip surcharge on the backfill.  A line surcharge is applied at a "
                      "specified distance from the wall and has units of force per unit length of the wall.  A strip "
                      "surcharge is applied over a finite width at a specified distance from the wall and has pressure "
                      "units.")
            .Double<&C::m_LineStripDepth>("Depth").Quantity(TQ_SOIL_DEPTH, notBelow).ValueId(VALUE_LINE_STRIP_DEPTH)
                .ShownWhen<&C::m_LineStripType>(kLineOrStrip)
                .Help("The depth below the backfill surface at which the line or strip surcharge is applied.  This is "
                      "useful, for example, if there is a buried footing in the backfill.  This depth is measured from "
                      "the backfill surface at the point where it contacts the wall, not the sloped surface (if the the "
                      "backfill is sloped).")
            .Double<&C::m_LineStripDistance>("Distance From Stem").Quantity(TQ_FOOTING_WIDTH, notBelow)
                .ValueId(VALUE_LINE_STRIP_DISTANCE)
                .ShownWhen<&C::m_LineStripType>(kLineOrStrip)
                .Help("If a line surcharge is applied, this is the lateral distance from the point where the backfill "
                      "surface contacts the stem to the point at which the line load is applied.  If a strip surcharge "
                      "is applied, this is the lateral distance from the point where the backfill surface contacts the "
                      "stem to the start of the strip surcharge pressure.")
            .Double<&C::m_StripWidth>("Width").Quantity(TQ_FOOTING_WIDTH, above).ValueId(VALUE_STRIP_WIDTH)
                .ShownWhen<&C::m_LineStripType>(kLineOrStrip).ShownWhen<&C::m_LineStripType>({LINE_STRIP_STRIP})
                .Help("This is the width of the strip surcharge pressure.  This input is not available for a line "
                      "surcharge.")
            .Double<&C::m_StripPressure>("Pressure").Quantity(TQ_SOIL_PRESSURE, notBelow).ValueId(VALUE_STRIP_PRESSURE)
                .ShownWhen<&C::m_LineStripType>(kLineOrStrip).ShownWhen<&C::m_LineStripType>({LINE_STRIP_STRIP})
                .Help("The magnitude of the strip surcharge (pressure).")
            .Double<&C::m_LineForce>("Force").Quantity(TQ_SOIL_PRESSURE_RESULTANT, notBelow).ValueId(VALUE_LINE_FORCE)
                .ShownWhen<&C::m_LineStripType>(kLineOrStrip).ShownWhen<&C::m_LineStripType>({LINE_STRIP_LINE})
                .Help("The magnitude of the line surcharge (linear force).")
            .Group("Uniform Lateral Load").Icon(5)
            .Bool<&C::m_HasLateralPressure>("Apply Lateral Pressure To Stem").ValueId(VALUE_HAS_LATERAL_PRESSURE)
                .Help("Choose this option if you would like to manually specify a lateral pressure on the stem.")
            .Double<&C::m_LateralPressure>("Magnitude").Quantity(TQ_APPLIED_LATERAL_PRESSURE, notBelow)
                .ValueId(VALUE_LATERAL_PRESSURE)
                .ShownWhen<&C::m_HasLateralPressure>({TRUE})
                .Help("The magnitude of the manually specified lateral pressure on the stem.  The pressure acts in the "
                      "same direction as the backfill pressure, as indicated on the diagram.")
            .Double<&C::m_LateralTopBound>("Top Bound").Quantity(TQ_WALL_HEIGHT, notBelow)
                .ValueId(VALUE_LATERAL_TOP_BOUND)
                .ShownWhen<&C::m_HasLateralPressure>({TRUE})
                .Help("The distance from the top of the stem to the top of the lateral pressure distribution.")
            .Double<&C::m_LateralBottomBound>("Bottom Bound").Quantity(TQ_WALL_HEIGHT, notBelow)
                .ValueId(VALUE_LATERAL_BOTTOM_BOUND)
                .ShownWhen<&C::m_HasLateralPressure>({TRUE})
                .Help("The distance from the top of the stem to the bottom of the lateral pressure distribution.")
            .Enum<&C::m_LateralLoadSource>("Load Source", GetDropListProvider<CWallLoadSourceDropListProvider>())
                .ValueId(VALUE_LATERAL_LOAD_SOURCE).ShownWhen<&C::m_HasLateralPressure>({TRUE})
                .Help("The load source for the uniform lateral pressure.")
            .Group("Stem Axial Load").Icon(7)
            .Bool<&C::m_HasAxialLoad>("Has Axial Load on Stem").ValueId(VALUE_HAS_AXIAL_LOAD)
                .Help("This option allows you to specify a vertical, downward force on the top of the stem, with an "
                      "optional eccentricity.")
            .Double<&C::m_AxialDeadLoad>("Dead Load").Quantity(TQ_AXIAL_FORCE, notBelow).ValueId(VALUE_AXIAL_DEAD_LOAD)
                .ShownWhen<&C::m_HasAxialLoad>({TRUE})
                .Help("The magnitude of the dead load component of the axial force.")
            .Double<&C::m_AxialLiveLoad>("Live Load").Quantity(TQ_AXIAL_FORCE, notBelow).ValueId(VALUE_AXIAL_LIVE_LOAD)
                .ShownWhen<&C::m_HasAxialLoad>({TRUE})
                .Help("The magnitude of the live load component of the axial force.")
            .Double<&C::m_AxialEccentricity>("Eccentricity").Quantity(TQ_FORCE_ECCENTRICITY, notBelow)
                .ValueId(VALUE_AXIAL_ECCENTRICITY)
                .ShownWhen<&C::m_HasAxialLoad>({TRUE})
                .Help("Enter the eccentricity of the stem load.  Only positive eccentricities are allowed (move the "
                      "load out towards the end of the toe).  The eccentricity is measured from the center of the top "
                      "of the stem.")
            .Group("Seismic Loading").Icon(8)
            .Bool<&C::m_HasSeismic>("Has Backfill Seismic Load").ValueId(VALUE_HAS_SEISMIC)
                .Help("This option applies a lateral force from the mass of backfill due to earthquake effects.")
            .Double<&C::m_Kh>("Kh").Limit(notBelow).ValueId(VALUE_KH).ShownWhen<&C::m_HasSeismic>({TRUE})
                .Help("The horizontal seismic coefficient, which is the horizontal earthquake acceleration component "
                      "divided by the acceleration due to gravity.")
            .Double<&C::m_Kv>("Kv").Limit(notBelow).ValueId(VALUE_KV).ShownWhen<&C::m_HasSeismic>({TRUE})
                .Help("The vertical seismic coefficient, which is the vertical earthquake acceleration component "
                      "divided by the acceleration due to gravity.")
            .Double<&C::m_SeismicPhi>("Friction Angle (phi)").Quantity(TQ_FRICTION_ANGLE)
                .ValueId(VALUE_SEISMIC_PHI).Since(2)
                .ShownWhen<&C::m_HasSeismic>({TRUE})
                .RegistryName("Seismic Friction Angle (phi)", "Friction Angle (phi)")
                .Help("The internal friction angle (phi) of the backfill soil, as used in seismic calculations.  This is "
                      "usually specified in the 'Backfill' inputs and cannot be modified here, but if the backfill "
                      "pressure is calculated via EFP (Equivalent Fluid Pressure) or at-rest, then phi must be entered "
                      "here.")
            .Build();
    // The reference stays valid until the program ends, because the table is static and not part
    // of the object. It holds the rules and none of the current values, so the result is the same
    // table before and after an edit; visibility follows from applying those rules to an object's
    // fields. With the default backfill type 0, for example, phi and cohesion are shown and the
    // equivalent fluid density is not, and changing the type to 3 swaps them without any change to
    // the table.
    return description;
}
