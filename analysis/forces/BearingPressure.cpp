#include "analysis/forces/BearingPressure.h"

#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/LoadSourceAuthority.h"
#include "analysis/forces/StemForces.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using A = CLoadSourceAuthority;

// Appends contributions with their sources from the strength and the stability tables.
class CContributionList {
public:
    CContributionList(CBearingContributorForceCollection& list, const A::TLoadSourceTable& strength,
                      const A::TLoadSourceTable& stability)
        : m_list(list), m_strength(strength), m_stability(stability)
    {
    }

    CBearingContributorForce* Add(const CString& name, A::EForceKind verticalKind, A::EForceKind horizontalKind,
                                  double V, double H, double x, double y)
    {
        return m_list.GetAt(m_list.Add(std::make_unique<CBearingContributorForce>(
            name, m_strength[verticalKind], m_strength[horizontalKind], m_stability[verticalKind],
            m_stability[horizontalKind], V, H, x, y)));
    }
    CBearingContributorForce* Add(const CString& name, A::EForceKind kind, double V, double H, double x, double y)
    {
        return Add(name, kind, kind, V, H, x, y);
    }
    // A load with its own source in both kinds of combination.
    void AddWithSource(const CString& name, ETLoadSource source, const CPointForce2D& force, double H)
    {
        m_list.Add(std::make_unique<CBearingContributorForce>(name, source, source, source, source, force.forceY, H,
                                                              force.location.x, force.location.y));
    }
    // Each point force of a weight list under its own name.
    void AddWeights(const CForce2DCollection& weights, A::EForceKind kind)
    {
        for (int i = 0; i < weights.GetCount(); ++i) {
            const auto* weight = dynamic_cast<const CPointForce2D*>(weights.GetAt(i));
            if (weight != nullptr)
                Add(weight->name, kind, weight->forceY, weight->forceX, weight->location.x, weight->location.y);
        }
    }

private:
    CBearingContributorForceCollection& m_list;
    const A::TLoadSourceTable& m_strength;
    const A::TLoadSourceTable& m_stability;
};

// The most an earth load that resists counts for in strength, as for a permanent load.
constexpr double kResistingEarthFactor = 0.9;

// P the upward reaction at r from the toe end of a footing of width L.
TBearingDistribution LinearBearingUnderFooting(double P, double r, double L)
{
    TBearingDistribution d;
    d.verticalForce = P;
    d.resultantOffset = r;
    d.eccentricity = r - 0.5 * L;
    d.maxPressure = std::numeric_limits<double>::infinity();
    if (!(P > 0.0) || !(L > 0.0) || !(r > 0.0) || !(r < L))
        return d;
    d.invalid = false;
    d.heelEnd = L;
    if (r > L / 3.0 && r < (L + L) / 3.0) {
        d.toeSidePressure = (P / L) * (1.0 + 3.0 * (1.0 - 2.0 * r / L));
        d.heelSidePressure = (P / L) * (1.0 - 3.0 * (1.0 - 2.0 * r / L));
    } else if (r <= L / 3.0) {
        d.heelEnd = 3.0 * r;
        d.toeSidePressure = 2.0 * P / (3.0 * r);
    } else {
        d.toeEnd = L - 3.0 * (L - r);
        d.heelSidePressure = 2.0 * P / (3.0 * (L - r));
    }
    d.maxPressure = std::max(d.toeSidePressure, d.heelSidePressure);
    return d;
}

} // namespace

void SetPressureLoad(CLineForce2D& load, const TBearingDistribution& distribution)
{
    load.Set(distribution.heelSidePressure, distribution.toeSidePressure, {distribution.heelEnd, 0.0},
             {distribution.toeEnd, 0.0}, 0.0, GetForceQuantity(TQ_SOIL_PRESSURE));
}

CBearingPressure::CBearingPressure()
{
    distributions.ownsForces = FALSE;
    resultants.ownsForces = FALSE;
    distributions.Add(&pressureDistribution);
    resultants.Add(&bearingResultant);
}

void CBearingPressure::CalculateBearingContributions(const CForceCalcs& forces, const CRetWall& wall,
                                                     const CCriteria& criteria, int concreteForm, int stabilityForm)
{
    contributions.DeleteAll();
    uniformSurchargeContribution = nullptr;
    lineStripContribution = nullptr;
    passiveContribution = nullptr;
    const A::TLoadSourceTable strength = A::GetLoadSourceTable(concreteForm, criteria);
    const A::TLoadSourceTable stability = A::GetLoadSourceTable(stabilityForm, criteria);
    CContributionList list(contributions, strength, stability);
    // A restrained wall takes the lateral soil loads through its support, not the soil.
    const bool restrained = wall.m_HasLateralSupport != FALSE;
    auto lateral = [restrained](const CPointForce2D& force) { return restrained ? 0.0 : force.forceX; };

    const CPointForce2D& backfill = forces.backfill.heelPlane.resultant;
    if (IsPresent(backfill))
        list.Add("Backfill Pressure", A::FORCE_BACKFILL_VERTICAL, A::FORCE_BACKFILL_HORIZONTAL,
                 criteria.m_UseVertCompForBearing ? backfill.forceY : 0.0, lateral(backfill), backfill.location.x,
                 backfill.location.y);
    const CPointForce2D& passive = forces.passive.toe.resultant;
    if (criteria.m_UseToePassiveForBearing && IsPresent(passive))
        passiveContribution = list.Add("Passive Pressure (user option)", A::FORCE_PASSIVE, 0.0, passive.forceX,
                                       passive.location.x, passive.location.y);
    auto addSurcharge = [&](const char* name, const CPointForce2D& lateralForce, const CPointForce2D& vertical) {
        return list.Add(name, A::FORCE_SURCHARGE_LATERAL, criteria.m_UseSurchargeForBearing ? vertical.forceY : 0.0,
                        lateral(lateralForce), vertical.location.x, lateralForce.location.y);
    };
    if (IsPresent(forces.surcharge.heelPlane.resultant))
        uniformSurchargeContribution = addSurcharge("Uniform Surcharge Pressure", forces.surcharge.heelPlane.resultant,
                                                    forces.surcharge.verticalResultant);
    const CPointForce2D& water = forces.water.heelPlane.resultant;
    if (IsPresent(water))
        list.Add("Water Pressure", A::FORCE_WATER_LATERAL, water.forceY, lateral(water), water.location.x,
                 water.location.y);
    const CPointForce2D& manual = forces.lateral.stem.resultant;
    if (IsPresent(manual))
        list.AddWithSource("Manual Lateral Pressure", forces.lateral.source, manual, lateral(manual));
    const CPointForce2D& dead = forces.axial.deadLoad;
    if (IsPresent(dead))
        list.Add("Axial Dead Load", A::FORCE_AXIAL_DEAD, dead.forceY, dead.forceX, dead.location.x, dead.location.y);
    const CPointForce2D& live = forces.axial.liveLoad;
    if (IsPresent(live))
        list.Add("Axial Live Load", A::FORCE_AXIAL_LIVE, live.forceY, live.forceX, live.location.x, live.location.y);
    const CPointForce2D& seismic = forces.seismic.heelPlane.resultant;
    if (IsPresent(seismic))
        list.Add("Seismic Force", A::FORCE_SEISMIC, seismic.forceY, lateral(seismic), seismic.location.x,
                 seismic.location.y);
    if (IsPresent(forces.areaSurcharge.fullHeight.resultant))
        lineStripContribution = addSurcharge("Line/Strip Surcharge", forces.areaSurcharge.fullHeight.resultant,
                                             forces.areaSurcharge.verticalResultant);
    list.AddWeights(forces.wallWeights.weights, A::FORCE_WALL_WEIGHT);
    list.AddWeights(forces.soilWeights.weights, A::FORCE_SOIL_WEIGHT);
    if (!restrained)
        return;

    CAppliedLoadCombination unfactored;
    unfactored.SetAllFactorsToOne();
    CStemForces stem;
    if (!stem.Calculate(wall, criteria, forces, unfactored)) {
        m_stemReactionsFound = false;
        return;
    }
    const CPointForce2D& shear = stem.baseShearReaction;
    // Both reactions answer the stem's lateral earth load and count by its factor.
    list.Add("Stem Base Shear", A::FORCE_BACKFILL_HORIZONTAL, -shear.forceY, -shear.forceX, shear.location.x,
             shear.location.y);
    CBearingContributorForce* moment =
        contributions.GetAt(contributions.Add(std::make_unique<CBearingContributorForce>()));
    moment->name = "Stem Base Moment";
    moment->SetHorizontalSourceStrength(strength[A::FORCE_BACKFILL_HORIZONTAL]);
    moment->SetVerticalSourceStrength(strength[A::FORCE_BACKFILL_HORIZONTAL]);
    moment->SetHorizontalSourceStability(stability[A::FORCE_BACKFILL_HORIZONTAL]);
    moment->SetVerticalSourceStability(stability[A::FORCE_BACKFILL_HORIZONTAL]);
    moment->moment = -stem.baseMomentReaction.magnitude;
}

void CBearingPressure::Calculate(const CForceCalcs& forces, const CRetWall& wall, const CCriteria& criteria,
                                 int concreteForm, int stabilityForm)
{
    m_stemReactionsFound = true;
    CalculateBearingContributions(forces, wall, criteria, concreteForm, stabilityForm);
    sumVertForces = 0.0;
    sumMoments = 0.0;
    for (int i = 0; i < contributions.GetCount(); ++i) {
        sumVertForces += contributions.GetAt(i)->vertForce;
        sumMoments += contributions.GetAt(i)->moment;
    }
    if (sumVertForces == 0.0) {
        MarkInvalid();
        return;
    }
    resultantOffset = sumMoments / sumVertForces;
    bearingResultant.Set(0.0, -sumVertForces, {resultantOffset, 0.0}, GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
    const double width = wall.GetFootingWidth();
    bearingEccentricity = resultantOffset - 0.5 * width;
    FormDistribution(width);

    // What bears but does not press the base for sliding comes off the friction's normal force.
    m_netVerticalForce = bearingResultant.GetMagnitude();
    if (!criteria.m_UseVertCompForSliding && criteria.m_UseVertCompForBearing)
        m_netVerticalForce += forces.backfill.heelPlane.resultant.forceY;
    if (!criteria.m_UseSurchargeForSlidingAndOT && criteria.m_UseSurchargeForBearing)
        m_netVerticalForce += forces.surcharge.verticalResultant.forceY + forces.areaSurcharge.verticalResultant.forceY;
}

void CBearingPressure::FormDistribution(double footingWidth)
{
    const TBearingDistribution d = LinearBearingUnderFooting(bearingResultant.forceY, resultantOffset, footingWidth);
    // Without a restrained stem's reactions the pressure is unknown, not small.
    if (!m_stemReactionsFound || d.invalid) {
        MarkInvalid();
        return;
    }
    distributionInvalid = false;
    toeSidePressure = d.toeSidePressure;
    heelSidePressure = d.heelSidePressure;
    SetPressureLoad(pressureDistribution, d);
    maxBearingPressure = d.maxPressure;
}

TBearingDistribution CBearingPressure::GetFactoredDistribution(const CAppliedLoadCombination& combination,
                                                               bool useStabilitySources, double footingWidth) const
{
    double sumV = 0.0;
    double sumM = 0.0;
    for (int i = 0; i < contributions.GetCount(); ++i) {
        const CBearingContributorForce& entry = *contributions.GetAt(i);
        const double fV = combination.GetEffectiveFactor(
            useStabilitySources ? entry.verticalSourceStability : entry.verticalSourceStrength);
        double fH = combination.GetEffectiveFactor(
            useStabilitySources ? entry.horizontalSourceStability : entry.horizontalSourceStrength);
        if (!useStabilitySources && &entry == passiveContribution)
            fH = std::min(fH, kResistingEarthFactor);
        // What of the moment the vertical force does not make is horizontal (the stem base moment is all of it).
        const double verticalMoment = entry.vertForce * entry.vertForceOffset;
        sumV += fV * entry.vertForce;
        sumM += fV * verticalMoment + fH * (entry.moment - verticalMoment);
    }
    TBearingDistribution d = sumV == 0.0 ? TBearingDistribution()
                                         : LinearBearingUnderFooting(-sumV, sumM / sumV, footingWidth);
    if (!m_stemReactionsFound || d.invalid) {
        d.invalid = true;
        d.toeSidePressure = d.heelSidePressure = 0.0;
        d.maxPressure = std::numeric_limits<double>::infinity();
    }
    return d;
}

void CBearingPressure::MarkInvalid()
{
    distributionInvalid = true;
    maxBearingPressure = std::numeric_limits<double>::infinity();
    toeSidePressure = 0.0;
    heelSidePressure = 0.0;
}

double CBearingPressure::GetAverageVerticalLoadFactor(const CAppliedLoadCombination& combination,
                                                      bool useStabilitySources, bool includeSurcharges) const
{
    return AverageVerticalLoadFactor(combination, useStabilitySources, includeSurcharges, false);
}

double CBearingPressure::GetAverageVerticalLoadFactorWithoutSeismic(const CAppliedLoadCombination& combination,
                                                                    bool includeSurcharges) const
{
    return AverageVerticalLoadFactor(combination, true, includeSurcharges, true);
}

double CBearingPressure::AverageVerticalLoadFactor(const CAppliedLoadCombination& combination,
                                                   bool useStabilitySources, bool includeSurcharges,
                                                   bool withoutSeismic) const
{
    double sumV = 0.0;
    double sumFV = 0.0;
    for (int i = 0; i < contributions.GetCount(); ++i) {
        const CBearingContributorForce* entry = contributions.GetAt(i);
        if (!includeSurcharges && (entry == uniformSurchargeContribution || entry == lineStripContribution))
            continue;
        const int source = useStabilitySources ? entry->verticalSourceStability : entry->verticalSourceStrength;
        sumV += entry->vertForce;
        if (!withoutSeismic || source != LS_SEISMIC)
            sumFV += combination.GetEffectiveFactor(source) * entry->vertForce;
    }
    return sumV == 0.0 ? 0.0 : sumFV / sumV;
}
