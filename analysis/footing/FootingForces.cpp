#include "analysis/footing/FootingForces.h"

#include "analysis/forces/ForcePlace.h"
#include "analysis/results/ForceCalcs.h"
#include "analysis/results/LoadSourceAuthority.h"
#include "framework/forces/Moment2D.h"
#include "framework/mechanics/LineElementInternalForceCalculator.h"
#include "model/project/UserInputsCIP.h"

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

} // namespace

IMPLEMENT_DYNCREATE(CToeForces, CObject)
IMPLEMENT_DYNCREATE(CHeelForces, CObject)

bool CFootingForces::AddLoad(CForce2D* load, const char* label, double factor)
{
    std::unique_ptr<CForce2D> owned(load);
    if (owned == nullptr || owned->IsZero())
        return false;
    if (label != nullptr)
        owned->name = label;
    std::unique_ptr<CForce2D> factored(owned->Clone());
    factored->Scale(factor);
    unfactoredForces.Add(owned.release());
    factoredForces.Add(factored.release());
    return true;
}

void CFootingForces::AddPartsInRange(const CForce2DCollection& loads, double from, double to, const char* label,
                                     double factor)
{
    for (int i = 0; i < loads.GetCount(); ++i)
        AddLoad(loads.GetAt(i)->CreatePartInXRange(from, to), label, factor);
}

CFootingForces::TSums CFootingForces::AddReactions(const CPoint2D& c)
{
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

    if (AddLoad(forces.bearing.pressureDistribution.CreatePartInXRange(0.0, length), nullptr,
                factors[A::FACTOR_BEARING]))
        bearingFactor = factors[A::FACTOR_BEARING];
    AddLoad(FootingSelfWeight(wall, 0.0, length), "Self-wt", factors[A::FACTOR_WALL_WEIGHT]);
    if (!inputs.m_Criteria.m_NeglectSoilOverToe)
        AddPartsInRange(forces.soilWeights.distributedWeights, 0.0, length, "Soil", factors[A::FACTOR_SOIL_WEIGHT]);

    const TSums sums = AddReactions({length, t / 2.0});
    double shear = 0.0;
    if (length > 0.0) {
        CLineElementInternalForceCalculator diagram;
        diagram.CalculateAlongX(&factoredForces, 0.0, length, 0.0);
        shear = diagram.GetShearAt(length - wall.GetValue(CRetWall::VALUE_TOE_BAR_DEPTH));
    }
    StoreValue(VALUE_MOMENT, std::fabs(sums.moment));
    StoreValue(VALUE_SHEAR, std::fabs(shear));
    StoreValue(VALUE_SUM_FY, sums.forceY);
}

void CHeelForces::Calculate(const CUserInputsCIP& inputs, const CForceCalcs& forces,
                            const CAppliedLoadCombination& combination)
{
    const CRetWall& wall = inputs.m_Wall;
    const double width = wall.GetFootingWidth();
    const double stemBack = width - wall.m_HeelLength;
    const A::TForceFactors factors = StrengthFactors(inputs, forces, combination);

    if (!inputs.m_Criteria.m_NeglectBearingAtHeel)
        AddLoad(forces.bearing.pressureDistribution.CreatePartInXRange(stemBack, width), "Bearing pressure",
                factors[A::FACTOR_BEARING]);
    AddLoad(FootingSelfWeight(wall, stemBack, width), "Concrete self-wt", factors[A::FACTOR_WALL_WEIGHT]);
    AddPartsInRange(forces.soilWeights.distributedWeights, stemBack, width, "Soil weight",
                    factors[A::FACTOR_SOIL_WEIGHT]);
    // The surcharges bear on the heel as a whole, beyond its end too.
    AddLoad(forces.surcharge.verticalLoad.Clone(), "Uniform Surcharge", factors[A::FACTOR_SURCHARGE_VERTICAL]);
    AddLoad(forces.areaSurcharge.verticalLoad.Clone(), "Line/Strip Surcharge", factors[A::FACTOR_LINE_STRIP_VERTICAL]);

    const TSums sums = AddReactions({stemBack, wall.m_FootingThickness / 2.0});
    heelMomentNonNegative = sums.moment >= 0.0;
    StoreValue(VALUE_MOMENT, std::fabs(sums.moment));
    StoreValue(VALUE_SHEAR, std::fabs(sums.forceY));
    StoreValue(VALUE_SIGNED_MOMENT, -sums.moment);
}
