/*
 * Turns the forces on the wall under one load combination into named records of driving and
 * resisting moments and forces, then into sums, factors of safety, bearing limits and check
 * results. CalculateStabilityForLoadCombination runs the steps in a fixed order: it clears the
 * record lists, AddRecords refills them, SumRecords totals them, the ratios follow, and the checks
 * are filled after those. The flag seismicApart must be the same for adding and for summing, since
 * it decides whether the seismic share is split off and kept out of the plain sums. The wall top
 * movement is worked out separately, under unfactored loads.
 */
#include "analysis/stability/StabilityResults.h"

#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/LoadSourceAuthority.h"
#include "analysis/forces/StemForces.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/project/TzqConditions.h"
#include "model/project/UserInputsCIP.h"
#include "model/units/TzqQuantityManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using A = CLoadSourceAuthority;

// Stands for a ratio or a limit without bound. It compares above each finite number, so a
// comparison against it needs no special case.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The records of one combination, each list in the order its rows are added.
class CRecordLists {
public:
    CRecordLists(COverturningMomentCollection& overturning, COverturningMomentCollection& resisting,
                 CSlidingForceCollection& sliding, CSlidingForceCollection& resistingForces)
        : m_overturning(overturning), m_resisting(resisting), m_sliding(sliding), m_resistingForces(resistingForces)
    {
    }

    void Overturning(const char* name, double force, double distance, bool seismic = false)
    {
        AddMoment(m_overturning, name, force, distance, distance * force, seismic);
    }
    void Resisting(const char* name, double force, double distance)
    {
        AddMoment(m_resisting, name, force, distance, distance * force, false);
    }
    // A weight keeps its downward force; its moment resists all the same.
    void ResistingWeight(const CString& name, double force, double distance)
    {
        // Downward is negative, so the product is negated to come out positive: a force of -2000
        // at distance 3 is recorded with force -2000 and moment 6000, which adds to the resisting
        // sum.
        AddMoment(m_resisting, name, force, distance, -(distance * force), false);
    }
    // A positive force drives the wall. A negative one is accepted too and lowers the sum, which
    // the passive pressure relies on under the USACE method.
    void Sliding(const char* name, double force, bool seismic = false) { AddForce(m_sliding, name, force, seismic); }
    void ResistingForce(const char* name, double force) { AddForce(m_resistingForces, name, force, false); }
    // The force without its seismic share, and the share as its own record that resists only
    // with the seismic forces.
    void ResistingForce(const CString& name, double force, double seismicShare)
    {
        AddForce(m_resistingForces, name, force, false);
        // Friction of 1200 that would be 1000 without the seismic loads gives a record of 1000 and
        // a seismic one of 200, which add back to 1200. A share of exactly 0 adds no second row.
        if (seismicShare != 0.0)
            AddForce(m_resistingForces, name + " (seismic)", seismicShare, true);
    }

private:
    static void AddMoment(COverturningMomentCollection& list, const CString& name, double force, double distance,
                          double moment, bool seismic)
    {
        // The list takes ownership through the move, so the record is filled completely before Add
        // and not touched after it.
        auto record = std::make_unique<COverturningMoment>();
        record->name = name;
        record->force = force;
        record->distance = distance;
        record->moment = moment;
        record->seismic = seismic;
        list.Add(std::move(record));
    }
    static void AddForce(CSlidingForceCollection& list, const CString& name, double force, bool seismic)
    {
        auto record = std::make_unique<CSlidingForce>();
        record->name = name;
        record->force = force;
        record->seismic = seismic;
        list.Add(std::move(record));
    }

    // References to the caller's lists: rows land directly in the result, and this object must not
    // outlive it.
    COverturningMomentCollection& m_overturning;
    COverturningMomentCollection& m_resisting;
    CSlidingForceCollection& m_sliding;
    CSlidingForceCollection& m_resistingForces;
};

// A copy of the resultant with both components scaled.
CPointForce2D Factored(const CPointForce2D& force, double factor)
{
    // Only the components change. The copied location keeps the lever arm of the unfactored force,
    // and the source stays as it was for the next combination.
    CPointForce2D scaled(force);
    scaled.forceX *= factor;
    scaled.forceY *= factor;
    return scaled;
}

double SafetyFactor(double resisting, double driving)
{
    // With nothing driving, the ratio has no bound, and the test keeps 0 out of the division.
    // Resisting 26000 against driving 13000 gives 2.0.
    return driving == 0.0 ? kInfinity : resisting / driving;
}

// The largest eccentricity the criteria allow on a footing of width L. Off the footing on one
// side, there is no limit on that side and the footing's edge on the other.
double AllowedEccentricity(int location, double L, double signedEccentricity)
{
    // For L = 6 the first three limits are 1.0, 1.5 and 3.0. In the off-footing cases a negative
    // eccentricity lies toward the toe: with the toe side allowed, -3.5 has no limit while +3.5 is
    // held to 3.0. An unknown location gives 0, which leaves no room for any eccentricity.
    switch (location) {
    case BEARING_MIDDLE_THIRD: return L / 6.0;
    case BEARING_MIDDLE_HALF: return 0.25 * L;
    case BEARING_OVER_FOOTING: return 0.5 * L;
    case BEARING_OFF_FOOTING_TOE_SIDE: return signedEccentricity <= 0.0 ? kInfinity : 0.5 * L;
    case BEARING_OFF_FOOTING_HEEL_SIDE: return signedEccentricity >= 0.0 ? kInfinity : 0.5 * L;
    default: return 0.0;
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CStabilityResults, CObject)

CStabilityResults::CStabilityResults() : CModelResultObject(0)
{
    // Called in this constructor's body, where the overrides of GetDescription and FieldOwner in
    // this class are already in effect; during the base constructor a virtual call would not reach
    // them.
    BuildPropertyPage();
}

const CModelDescription& CStabilityResults::GetDescription() const
{
    using C = CStabilityResults;
    // Built once, on the first call, and shared by all instances. The factors of safety are marked
    // as possibly infinite because SafetyFactor returns infinity when nothing drives, and the
    // eccentricity limit because AllowedEccentricity can lift it on one side.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::name>("Name")
        .Double<&C::OTM>("OTM")
        .Double<&C::OTMWithSeismic>("OTM_W_SEISMIC")
        .Double<&C::ResM>("ResM")
        .Double<&C::SF>("SF")
        .Double<&C::SFWithSeismic>("SF_W_SEISMIC")
        .Double<&C::RF>("RF")
        .Double<&C::OFS>("OFS").MayBeInfinite()
        .Double<&C::OFSWithSeismic>("OFS").MayBeInfinite()
        .Double<&C::AFS>("AFS").MayBeInfinite()
        .Double<&C::AFSWithSeismic>("AFS").MayBeInfinite()
        .Double<&C::requiredOFS>("R OFS")
        .Double<&C::requiredOFSSeismic>("R OFS")
        .Double<&C::requiredAFS>("R AFS")
        .Double<&C::requiredAFSSeismic>("R AFS")
        .Bool<&C::overturningApplies>("blah....")
        .Bool<&C::slidingApplies>("blah....")
        .Bool<&C::overturningPasses>("blah....")
        .Bool<&C::slidingPasses>("blah....")
        .Double<&C::maxBearingPressure>("MaxBearingPressure").MayBeInfinite()
        .Double<&C::allowableBearingPressure>("AllowableBearingPressure")
        .Double<&C::bearingResultantEccentricity>("BearingResultantEccentricity")
        .Double<&C::maxBearingResultantEccentricity>("MaxBearingResultantEccentricity").MayBeInfinite()
        .Build();
    return description;
}

void CStabilityResults::CalculateStabilityForLoadCombination(
    const CUserInputsCIP& inputs, const CForceCalcs& forces, const CAppliedLoadCombination& combination, int index,
    const CDeflectionCalculator::CGeometryProvider* stemSections)
{
    const CCriteria& criteria = inputs.m_Criteria;
    const CRetWall& wall = inputs.m_Wall;
    // The same object can be calculated again, and AddRecords only appends, so rows left from an
    // earlier run would be counted twice.
    overturningMoments.DeleteAll();
    resistingMoments.DeleteAll();
    slidingForces.DeleteAll();
    resistingForces.DeleteAll();
    // Seismic forces are kept apart only when the criteria have their own seismic safety factors
    // and a seismic force is really there, either the calculated one or a manual lateral pressure
    // whose source is seismic. Otherwise the plain sums include everything and equal the ones with
    // seismic.
    const bool seismicApart =
        criteria.m_HasSeismicSafetyFactors &&
        (IsPresent(forces.seismic.heelPlane.resultant) ||
         (IsPresent(forces.lateral.stem.resultant) && forces.lateral.source == LS_SEISMIC));
    overturningApplies = !wall.m_HasLateralSupport;
    slidingApplies = !criteria.m_RestrainedAgainstSliding;

    AddRecords(inputs, forces, combination, seismicApart);
    SumRecords(seismicApart);
    // ResM serves both overturning ratios because no resisting moment is ever marked seismic.
    // Sliding needs two resisting sums, since friction and the prop can carry a seismic share.
    // With ResM 26000, OTM 10000 and a further 3000 from seismic, OFS is 2.6 and OFSWithSeismic is
    // 2.0.
    OFS = SafetyFactor(ResM, OTM);
    OFSWithSeismic = SafetyFactor(ResM, OTMWithSeismic);
    AFS = SafetyFactor(RF, SF);
    AFSWithSeismic = SafetyFactor(RFWithSeismic, SFWithSeismic);

    // The combination's own resultant: a load it leaves out does not shift it.
    const TBearingDistribution bearing =
        forces.bearing.GetFactoredDistribution(combination, true, wall.GetFootingWidth());
    maxBearingPressure = bearing.maxPressure;
    allowableBearingPressure = criteria.m_AllowableBearingPressure;
    // The sign only tells the side of the footing, which AllowedEccentricity needs, so that call
    // gets the signed value while the stored one is a magnitude to hold against the limit.
    bearingResultantEccentricity = std::fabs(bearing.eccentricity);
    maxBearingResultantEccentricity =
        AllowedEccentricity(criteria.m_BearingResultantLocation, wall.GetFootingWidth(), bearing.eccentricity);

    // The checks get pointers to the caller's criteria and to this object, so both must stay alive
    // while the checks use them. The pointers are set before Fill, and the pass flags are read
    // only after it.
    checks.quantityManager = GetTzqQuantityManager();
    checks.criteria = &criteria;
    checks.results = this;
    CTzqConditions conditions;
    conditions.SetInputs(&inputs, nullptr);
    // Named by the run, the checks say which load set they come from.
    checks.Fill(index, name.IsEmpty() ? combination.GetText() : name, conditions);
    // An absent check does not apply, which passes.
    overturningPasses = !checks.HasCheck(CHECK_OVERTURNING) || checks.IsCheckPassed(CHECK_OVERTURNING);
    slidingPasses = !checks.HasCheck(CHECK_SLIDING) || checks.IsCheckPassed(CHECK_SLIDING);

    requiredOFS = criteria.m_RequiredFSOverturning;
    requiredOFSSeismic = criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_OVERTURNING);
    requiredAFS = criteria.m_RequiredFSSliding;
    requiredAFSSeismic = criteria.GetValue(CCriteria::VALUE_SEISMIC_FS_SLIDING);
    CalculateWallTopDisplacement(inputs, forces, stemSections);
}

void CStabilityResults::AddRecords(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                                   const CAppliedLoadCombination& combination, bool seismicApart)
{
    const CCriteria& criteria = inputs.m_Criteria;
    const CRetWall& wall = inputs.m_Wall;
    // One factor for each kind of load in this combination. Each force below is scaled before its
    // record is made, so the sums need no factors of their own.
    const A::TForceFactors f = A::GetForceFactors(combination, forces, criteria, false);
    CRecordLists records(overturningMoments, resistingMoments, slidingForces, resistingForces);
    // Governs only the vertical surcharge, uniform and line or strip alike. Their lateral pressure
    // drives the wall whatever this setting says.
    const bool surchargeResists = criteria.m_UseSurchargeForSlidingAndOT != FALSE;

    if (IsPresent(forces.backfill.heelPlane.resultant)) {
        // Pressure toward the toe has a negative forceX, hence the minus signs that make driving
        // records positive. Both components take the horizontal factor, so the vertical part that
        // may resist overturning scales with the push that causes it.
        const CPointForce2D backfill = Factored(forces.backfill.heelPlane.resultant, f[A::FACTOR_BACKFILL_HORIZONTAL]);
        records.Overturning("Backfill pressure (horz)", -backfill.forceX, backfill.location.y);
        if (criteria.m_UseVertCompForOT)
            records.Resisting("Backfill pressure (vert)", -backfill.forceY, backfill.location.x);
        // With a key under IBC 2009, sliding takes the pressure down to the key bottom in place of
        // the heel plane force. Overturning keeps the heel plane force in either case.
        if (criteria.m_BuildingCode == BUILDING_CODE_IBC_2009 && wall.m_HasKey)
            records.Sliding("Backfill pressure (to key bottom per IBC 2009 1807.2.1)",
                            -forces.backfillToKeyBottom.heelPlane.resultant.forceX * f[A::FACTOR_BACKFILL_HORIZONTAL]);
        else
            records.Sliding("Backfill pressure", -backfill.forceX);
    }
    if (IsPresent(forces.surcharge.heelPlane.resultant)) {
        const CPointForce2D lateral = Factored(forces.surcharge.heelPlane.resultant, f[A::FACTOR_SURCHARGE_LATERAL]);
        records.Overturning("Surcharge (uniform) lateral pressure", -lateral.forceX, lateral.location.y);
        records.Sliding("Surcharge (uniform) lateral pressure", -lateral.forceX);
        if (surchargeResists) {
            const CPointForce2D vertical = Factored(forces.surcharge.verticalResultant, f[A::FACTOR_SURCHARGE_VERTICAL]);
            records.Resisting("Surcharge (uniform) vertical pressure", -vertical.forceY, vertical.location.x);
        }
    }
    if (IsPresent(forces.passive.toe.resultant)) {
        const CPointForce2D passive = Factored(forces.passive.toe.resultant, f[A::FACTOR_PASSIVE]);
        if (criteria.m_UsePassiveForceForOT)
            records.Resisting("Passive pressure @ toe", passive.forceX, passive.location.y);
        // The USACE method subtracts passive pressure from the driving side instead of adding it
        // to the resisting side, which changes the ratio. With sliding 3000, friction 2400 and
        // passive 1000 it gives 2400 / 2000 = 1.2, the other way 3400 / 3000 = 1.13.
        if (criteria.m_UseUsaceSlidingMethod)
            records.Sliding("Passive pressure @ toe", -passive.forceX);
        else
            records.ResistingForce("Passive pressure @ toe", passive.forceX);
    }
    if (IsPresent(forces.water.heelPlane.resultant)) {
        const CPointForce2D water = Factored(forces.water.heelPlane.resultant, f[A::FACTOR_WATER_LATERAL]);
        records.Overturning("Water pressure", -water.forceX, water.location.y);
        records.Sliding("Water pressure", -water.forceX);
    }
    if (IsPresent(forces.lateral.stem.resultant)) {
        // The user chooses the load source of this pressure, so its factor is looked up by that
        // source and not taken from f. A seismic source also marks both records as seismic.
        const CPointForce2D manual =
            Factored(forces.lateral.stem.resultant, combination.GetEffectiveFactor(forces.lateral.source));
        const bool seismic = forces.lateral.source == LS_SEISMIC;
        records.Overturning("Manual lateral pressure", -manual.forceX, manual.location.y, seismic);
        records.Sliding("Manual lateral pressure", -manual.forceX, seismic);
    }
    if (IsPresent(forces.axial.deadLoad)) {
        const CPointForce2D dead = Factored(forces.axial.deadLoad, f[A::FACTOR_DEAD]);
        records.ResistingWeight("Axial dead load", dead.forceY, dead.location.x);
    }
    if (IsPresent(forces.seismic.heelPlane.resultant)) {
        const CPointForce2D seismic = Factored(forces.seismic.heelPlane.resultant, f[A::FACTOR_SEISMIC]);
        records.Overturning("Seismic force", -seismic.forceX, seismic.location.y, true);
        records.Sliding("Seismic force", -seismic.forceX, true);
    }
    if (IsPresent(forces.areaSurcharge.fullHeight.resultant)) {
        const CPointForce2D lateral =
            Factored(forces.areaSurcharge.fullHeight.resultant, f[A::FACTOR_LINE_STRIP_LATERAL]);
        records.Overturning("Line/Strip surcharge", -lateral.forceX, lateral.location.y);
        records.Sliding("Line/Strip surcharge", -lateral.forceX);
        if (surchargeResists) {
            const CPointForce2D vertical =
                Factored(forces.areaSurcharge.verticalResultant, f[A::FACTOR_LINE_STRIP_VERTICAL]);
            records.Resisting("Line/Strip vertical pressure", -vertical.forceY, vertical.location.x);
        }
    }
    auto addWeights = [&records](const CForce2DCollection& weights, double factor) {
        // Entries that are not point forces are passed over, as they have no single force and
        // location to make a record from.
        for (int i = 0; i < weights.GetCount(); ++i) {
            const auto* weight = dynamic_cast<const CPointForce2D*>(weights.GetAt(i));
            if (weight != nullptr)
                records.ResistingWeight(weight->name, weight->forceY * factor, weight->location.x);
        }
    };
    addWeights(forces.wallWeights.weights, f[A::FACTOR_WALL_WEIGHT]);
    addWeights(forces.soilWeights.weights, f[A::FACTOR_SOIL_WEIGHT]);
    // Apart, what the seismic loads add to the friction and to the prop resists only with them.
    if (IsPresent(forces.friction.force)) {
        // The total uses the combination's bearing factor; the part without seismic uses the
        // average vertical load factor with the seismic loads left out. When nothing is kept apart
        // the two are equal, the share is 0 and one record results.
        const double friction = forces.friction.force.forceX * f[A::FACTOR_BEARING_SLIDING_OT];
        const double withoutSeismic =
            seismicApart ? forces.friction.force.forceX *
                               forces.bearing.GetAverageVerticalLoadFactorWithoutSeismic(combination, surchargeResists)
                         : friction;
        records.ResistingForce("Friction", withoutSeismic, friction - withoutSeismic);
    }
    if (wall.m_HasLateralSupport) {
        CStemForces stem;
        // The prop's reaction comes from a stem calculation under this same combination, so it
        // already carries the factors and is not scaled again.
        stem.Calculate(wall, criteria, forces, combination);
        const double prop = stem.lateralSupportReaction.forceX;
        const double withoutSeismic = seismicApart ? stem.supportReactionWithoutSeismic : prop;
        if (IsPresent(stem.lateralSupportReaction))
            records.ResistingForce("Lateral Support Reaction", withoutSeismic, prop - withoutSeismic);
    }
}

void CStabilityResults::SumRecords(bool seismicApart)
{
    // Sums start from 0 on each run. A record marked seismic stays out of OTM, SF and RF only when
    // seismicApart is set, but it always counts in the sums with seismic.
    OTM = OTMWithSeismic = ResM = SF = SFWithSeismic = RF = RFWithSeismic = 0.0;
    for (int i = 0; i < overturningMoments.GetCount(); ++i) {
        const COverturningMoment* record = overturningMoments.GetAt(i);
        OTMWithSeismic += record->moment;
        if (!(seismicApart && record->seismic))
            OTM += record->moment;
    }
    for (int i = 0; i < resistingMoments.GetCount(); ++i)
        ResM += resistingMoments.GetAt(i)->moment;
    for (int i = 0; i < slidingForces.GetCount(); ++i) {
        const CSlidingForce* record = slidingForces.GetAt(i);
        SFWithSeismic += record->force;
        if (!(seismicApart && record->seismic))
            SF += record->force;
    }
    // Passive pressure entered as negative sliding can outweigh the push: 1000 - 1500 = -500
    // becomes 0, and SafetyFactor then returns infinity instead of a negative ratio.
    SF = std::max(0.0, SF);
    SFWithSeismic = std::max(0.0, SFWithSeismic);
    for (int i = 0; i < resistingForces.GetCount(); ++i) {
        const CSlidingForce* record = resistingForces.GetAt(i);
        RFWithSeismic += record->force;
        if (!(seismicApart && record->seismic))
            RF += record->force;
    }
}

void CStabilityResults::CalculateWallTopDisplacement(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                                                     const CDeflectionCalculator::CGeometryProvider* stemSections)
{
    // Cleared before the early return, so a wall that has gained lateral support does not keep the
    // movement of an earlier run.
    wallTopDisplacement.reset();
    const CRetWall& wall = inputs.m_Wall;
    if (wall.m_HasLateralSupport)
        return;
    // Movement is taken under loads with all factors at 1, so the stem is calculated anew here
    // instead of using the combination's moments.
    CAppliedLoadCombination unfactored;
    unfactored.SetAllFactorsToOne();
    CStemForces stem;
    stem.Calculate(wall, inputs.m_Criteria, forces, unfactored);
    CWallTopDisplacementInputs displacement;
    displacement.toeSidePressure = forces.bearing.toeSidePressure;
    displacement.heelSidePressure = forces.bearing.heelSidePressure;
    displacement.soilReactionModulus = inputs.m_Criteria.m_SoilReactionModulus;
    displacement.wall = &wall;
    // The provider is reached through the local stem, which therefore has to live until Calculate
    // returns.
    displacement.moments = &stem.GetMomentProvider();
    displacement.stemSections = stemSections;
    // Relies on the building code constants being in ascending order: IBC 2021 and those after it
    // use cracked sections.
    displacement.useCracking = inputs.m_Criteria.m_BuildingCode >= BUILDING_CODE_IBC_2021;
    wallTopDisplacement = CWallTopDisplacementCalculator().Calculate(displacement);
}

double CStabilityResults::GetValue(int id) const
{
    // Values come straight from the fields, so they are 0 until a calculation has run. The
    // eccentricity is the magnitude, without its side.
    switch (id) {
    case VALUE_OFS: return OFS;
    case VALUE_OFS_SEISMIC: return OFSWithSeismic;
    case VALUE_AFS: return AFS;
    case VALUE_AFS_SEISMIC: return AFSWithSeismic;
    case VALUE_REQUIRED_OFS: return requiredOFS;
    case VALUE_REQUIRED_OFS_SEISMIC: return requiredOFSSeismic;
    case VALUE_REQUIRED_AFS: return requiredAFS;
    case VALUE_REQUIRED_AFS_SEISMIC: return requiredAFSSeismic;
    case VALUE_MAX_BEARING: return maxBearingPressure;
    case VALUE_ALLOWABLE_BEARING: return allowableBearingPressure;
    case VALUE_ECCENTRICITY: return bearingResultantEccentricity;
    case VALUE_MAX_ECCENTRICITY: return maxBearingResultantEccentricity;
    default: return 0.0;
    }
}

CPropertyProvider2* CStabilityResultsCollection::GetProvider(int index) const
{
    const CStabilityResults* results = GetAt(index);
    return results != nullptr ? results->GetPropertyPage() : nullptr;
}

CPropertyProvider2* CStabilityResultsCollection::AddNew()
{
    // The collection owns the new result and the raw pointer only refers to it. Listeners are told
    // after it is in the list, so they can find it there.
    CStabilityResults* added = Add(std::make_unique<CStabilityResults>());
    NotifyElementAdded(added);
    return added->GetPropertyPage();
}
