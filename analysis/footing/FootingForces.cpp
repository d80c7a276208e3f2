/*
 * Cuts the wall's loads down to the strip of footing in front of the stem and the strip behind it,
 * and treats each as a cantilever held at the stem face. Loads pass through AddLoad, or AddBearing
 * for the soil pressure, into an unfactored and a factored list. AddReactions then sums the
 * factored list and closes it with a shear and a couple, so the loads have to be in before it
 * runs. Those sums give the design actions, except the toe's shear, which is read from an internal
 * force diagram a little way out from the stem. Nothing here empties the lists, so a second
 * calculation would pile onto the first.
 */
#include "analysis/footing/FootingForces.h"

#include "analysis/forces/BearingPressure.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/LoadSourceAuthority.h"
#include "framework/forces/Moment2D.h"
#include "framework/mechanics/LineElementInternalForceCalculator.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/criteria/BuildingCode.h"
#include "model/project/UserInputsCIP.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace {

using A = CLoadSourceAuthority;

A::TForceFactors StrengthFactors(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                                 const CAppliedLoadCombination& combination)
{
    return A::GetForceFactors(combination, forces, inputs.m_Criteria, true);
}

// The footing's own weight on its top face between two x positions; downward.
CLineForce2D* FootingSelfWeight(const CRetWall& wall, double from, double to)
{
    const double t = wall.m_FootingThickness;
    const double intensity = wall.m_FootingUnitWeight * t;
    return new CLineForce2D(intensity, intensity, {from, t}, {to, t}, 0.0, nullptr);
}

// The weight of the part of the key that hangs under the footing between two x positions, on
// the footing's top face with its own; none outside the key or without one.
CLineForce2D* KeySelfWeight(const CRetWall& wall, double from, double to)
{
    const double left = std::max(from, wall.GetKeyLocation());
    const double right = std::min(to, wall.GetKeyLocation() + wall.m_KeyWidth);
    // No overlap leaves right at or below left. With a key from 3 to 4, a strip from 0 to 3.5 gets
    // the piece from 3 to 3.5, while a strip starting at 4.5 gives left 4.5 and right 4, so no
    // load.
    if (!(right > left))
        return nullptr;
    const double t = wall.m_FootingThickness;
    const double intensity = wall.m_FootingUnitWeight * wall.GetEffectiveKeyDepth();
    return new CLineForce2D(intensity, intensity, {left, t}, {right, t}, 0.0, nullptr);
}

// The vertical part of a thrust on the heel plane, which the soil over the heel carries down
// onto the heel's end; none without a heel, or for a level thrust, whose vertical part is its
// direction's rounding.
CPointForce2D* VerticalPartOnHeelEnd(const CPointForce2D& thrust, const CRetWall& wall)
{
    // The tolerance is relative to the thrust: at a magnitude of 1000, a vertical part up to
    // 0.000001 counts as level. A zero thrust fails the strict comparison as well and adds
    // nothing.
    if (!(wall.m_HeelLength > 0.0) || !(std::fabs(thrust.forceY) > 1e-9 * thrust.GetMagnitude()))
        return nullptr;
    // Placed at the far end of the heel, the force has the whole heel length as its arm about the
    // stem face.
    return new CPointForce2D(0.0, thrust.forceY, {wall.GetFootingWidth(), wall.m_FootingThickness},
                             GetForceQuantity(TQ_SOIL_PRESSURE_RESULTANT));
}

// CSA A23.3-04 reads the shear of a reinforced toe at dv from the stem face (11.3.2), the
// other codes at d.
bool IsToeShearReadAtDv(const CUserInputsCIP& inputs)
{
    return inputs.m_Criteria.GetConcreteCode() == CONCRETE_CODE_CSA_A23_3_04 &&
           inputs.m_Wall.m_HasToeReinforcement != FALSE;
}

} // namespace

IMPLEMENT_DYNCREATE(CToeForces, CObject)
IMPLEMENT_DYNCREATE(CHeelForces, CObject)

bool CFootingForces::AddLoad(CForce2D* load, const char* label, double factor)
{
    // Ownership is taken before any test, so a load that is turned away is also freed here.
    std::unique_ptr<CForce2D> owned(load);
    if (owned == nullptr || owned->IsZero())
        return false;
    if (label != nullptr)
        owned->name = label;
    // Cloned after naming, so both copies carry the label, and scaled apart, so the unfactored one
    // keeps its size: 200 with a factor of 1.2 is listed as 200 and 240.
    std::unique_ptr<CForce2D> factored(owned->Clone());
    factored->Scale(factor);
    unfactoredForces.Add(owned.release());
    factoredForces.Add(factored.release());
    return true;
}

void CFootingForces::AddPartsInRange(const CForce2DCollection& loads, double from, double to, const char* label,
                                     double factor)
{
    // Each cut part is a new object handed to AddLoad, which drops the empty ones; the source
    // collection is left as it was.
    for (int i = 0; i < loads.GetCount(); ++i)
        AddLoad(loads.GetAt(i)->CreatePartInXRange(from, to), label, factor);
}

CFootingForces::TBearingPart CFootingForces::AddBearing(const CForceCalcs& forces,
                                                        const CAppliedLoadCombination& combination,
                                                        double footingWidth, double from, double to, const char* label)
{
    const TBearingDistribution distribution = forces.bearing.GetFactoredDistribution(combination, false, footingWidth);
    // An empty range needs no bearing, so a footing part of zero length stays calculable even when
    // the distribution is invalid.
    TBearingPart part{!distribution.invalid || !(to > from), 0.0, 0.0};
    CLineForce2D pressure;
    SetPressureLoad(pressure, distribution);
    // Unlike AddLoad, this fills one list at a time, because the two pressures may differ in shape
    // and not just by a factor. One list can therefore get a part while the other gets none, which
    // then counts as 0.0.
    auto add = [label](CForce2D* load, CForce2DCollection& list) {
        std::unique_ptr<CForce2D> owned(load);
        if (owned == nullptr || owned->IsZero())
            return 0.0;
        if (label != nullptr)
            owned->name = label;
        const double forceY = owned->GetForceY();
        list.Add(owned.release());
        return forceY;
    };
    part.unfactoredForceY = add(forces.bearing.pressureDistribution.CreatePartInXRange(from, to), unfactoredForces);
    part.factoredForceY = add(pressure.CreatePartInXRange(from, to), factoredForces);
    return part;
}

void CFootingForces::StoreDesignActions(bool calculable, double moment, double shear)
{
    // DBL_MAX is the marker for a value that can't be calculated. The sign is dropped here, so a
    // caller that needs the direction has to keep it separately.
    StoreValue(VALUE_MOMENT, calculable ? std::fabs(moment) : DBL_MAX);
    StoreValue(VALUE_SHEAR, calculable ? std::fabs(shear) : DBL_MAX);
}

CFootingForces::TSums CFootingForces::AddReactions(const CPoint2D& c)
{
    // Summed before the reactions join the list, since afterwards both sums would come to zero.
    // The shear acts through c and adds no moment about it, so the couple is simply the negated
    // moment: sums of 10 and 30 are answered by -10 and -30.
    const TSums sums{factoredForces.SumForceY(), factoredForces.SumMomentAbout(c)};
    auto* shear = new CPointForce2D(0.0, -sums.forceY, c, GetForceQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE));
    shear->tag = TAG_SHEAR_REACTION;
    factoredForces.Add(shear);
    auto* moment = new CMoment2D(-sums.moment, c, GetForceQuantity(TQ_CONCRETE_MASONRY_MOMENT));
    moment->tag = TAG_MOMENT_REACTION;
    factoredForces.Add(moment);
    return sums;
}

void CToeForces::Calculate(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                           const CAppliedLoadCombination& combination)
{
    const CRetWall& wall = inputs.m_Wall;
    const double t = wall.m_FootingThickness;
    const double length = wall.m_ToeLength;
    const A::TForceFactors factors = StrengthFactors(inputs, forces, combination);
    shearReadAtDv = IsToeShearReadAtDv(inputs);

    const TBearingPart bearing = AddBearing(forces, combination, wall.GetFootingWidth(), 0.0, length, nullptr);
    // Either force being zero keeps the default of 1.0, which also avoids dividing by zero. A
    // factored 12 over an unfactored 8 gives 1.5.
    if (bearing.unfactoredForceY != 0.0 && bearing.factoredForceY != 0.0)
        bearingFactor = bearing.factoredForceY / bearing.unfactoredForceY;
    AddLoad(FootingSelfWeight(wall, 0.0, length), "Self-wt", factors[A::FACTOR_WALL_WEIGHT]);
    AddLoad(KeySelfWeight(wall, 0.0, length), "Key self-wt", factors[A::FACTOR_WALL_WEIGHT]);
    if (!inputs.m_Criteria.m_NeglectSoilOverToe)
        AddPartsInRange(forces.soilWeights.distributedWeights, 0.0, length, "Soil", factors[A::FACTOR_SOIL_WEIGHT]);

    const TSums sums = AddReactions({length, t / 2.0});
    double shear = 0.0;
    if (length > 0.0) {
        const double d = wall.GetValue(CRetWall::VALUE_TOE_BAR_DEPTH);
        // dv = max(0.9 d, 0.72 h) (2.3).
        const double depth = shearReadAtDv ? std::max(0.9 * d, 0.72 * t) : d;
        // Measured back from the stem face at x = length. With a length of 4, d of 1.25 and t of
        // 1.5, dv is the larger of 1.125 and 1.08, so the shear is read at 2.875, or at 2.75 when
        // d itself applies.
        const double at = length - depth;
        CLineElementInternalForceCalculator diagram;
        shear = diagram.CalculateNearestStationAlongX(&factoredForces, 0.0, length, 0.0, at).shear;
    }
    // The moment is taken at the stem face but the shear further out, so the two belong to
    // different sections; the sum stored next is the full vertical force at the face.
    StoreDesignActions(bearing.calculable, sums.moment, shear);
    StoreValue(VALUE_SUM_FY, sums.forceY);
}

void CHeelForces::Calculate(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                            const CAppliedLoadCombination& combination)
{
    const CRetWall& wall = inputs.m_Wall;
    const double width = wall.GetFootingWidth();
    const double stemBack = width - wall.m_HeelLength;
    const A::TForceFactors factors = StrengthFactors(inputs, forces, combination);

    // Neglecting the bearing skips AddBearing altogether: neither list gets a pressure, and an
    // invalid distribution can't make the heel incalculable.
    const bool calculable = inputs.m_Criteria.m_NeglectBearingAtHeel ||
                            AddBearing(forces, combination, width, stemBack, width, "Bearing pressure").calculable;
    AddLoad(FootingSelfWeight(wall, stemBack, width), "Concrete self-wt", factors[A::FACTOR_WALL_WEIGHT]);
    AddLoad(KeySelfWeight(wall, stemBack, width), "Key self-wt", factors[A::FACTOR_WALL_WEIGHT]);
    AddPartsInRange(forces.soilWeights.distributedWeights, stemBack, width, "Soil weight",
                    factors[A::FACTOR_SOIL_WEIGHT]);
    // The surcharges bear on the heel as a whole, beyond its end too.
    AddLoad(forces.surcharge.verticalLoad.Clone(), "Uniform Surcharge", factors[A::FACTOR_SURCHARGE_VERTICAL]);
    AddLoad(forces.areaSurcharge.verticalLoad.Clone(), "Line/Strip Surcharge", factors[A::FACTOR_LINE_STRIP_VERTICAL]);
    // The thrusts' vertical parts weigh on the heel wherever the bearing takes them, factored as it does.
    if (inputs.m_Criteria.m_UseVertCompForBearing) {
        const A::TLoadSourceTable sources = A::GetLoadSourceTable(combination.GetForm(), inputs.m_Criteria);
        AddLoad(VerticalPartOnHeelEnd(forces.backfill.heelPlane.resultant, wall), "Backfill vert.",
                combination.GetEffectiveFactor(sources[A::FORCE_BACKFILL_VERTICAL]));
    }
    AddLoad(VerticalPartOnHeelEnd(forces.seismic.heelPlane.resultant, wall), "Seismic vert.",
            factors[A::FACTOR_SEISMIC]);

    const TSums sums = AddReactions({stemBack, wall.m_FootingThickness / 2.0});
    heelMomentNonNegative = sums.moment >= 0.0;
    // The heel's shear is the whole vertical sum at the stem face, with no reduction for depth as
    // in the toe.
    StoreDesignActions(calculable, sums.moment, sums.forceY);
    // Negated, this equals the couple applied at C: a sum of -30 is stored as 30 with
    // heelMomentNonNegative false.
    StoreValue(VALUE_SIGNED_MOMENT, -sums.moment);
}
