#include "analysis/forces/StemForces.h"

#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/ForcePlace.h"
#include "analysis/forces/LoadSourceAuthority.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "loadcombos/LoadSource.h"
#include "model/criteria/Criteria.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using A = CLoadSourceAuthority;

// Scaled by the factor and kept unless it is then zero.
void AddStemLoad(CForce2DCollection& loads, CForce2D* load, double factor)
{
    std::unique_ptr<CForce2D> owned(load);
    if (owned == nullptr)
        return;
    owned->Scale(factor);
    if (!owned->IsZero())
        loads.Add(owned.release());
}

// A height this near the prop stands on it; the stations beside it lie 1e-5 away.
constexpr double kOnProp = 5e-6;

// Station sums of the same loads that differ only in their last digits tie.
constexpr double kTieTolerance = 1e-9;

// The first station from `from` on whose component ties the extreme found at `at`, so that a
// constant stretch (a couple above a prop) is found where it starts, not where rounding puts its
// largest sum.
double FirstTie(const CLineElementInternalForceCalculator& diagram, int component, double from, double at,
                double extreme)
{
    const double tolerance = kTieTolerance * std::max(1.0, std::fabs(extreme));
    for (int i = 0; i < diagram.GetResultCount(); ++i) {
        const TResultPt& station = *diagram.GetResultPoint(i);
        if (station.position < from)
            continue;
        if (station.position >= at)
            break;
        const double value =
            component == CLineElementInternalForceCalculator::componentMoment ? station.moment : station.shear;
        if (std::fabs(value - extreme) <= tolerance)
            return station.position;
    }
    return at;
}

CPoint2D GetStemBasePoint(const CRetWall& wall)
{
    return {wall.m_ToeLength + wall.GetEffectiveExtraThicknessAtToe() + wall.GetEffectiveStemTopThickness() / 2.0,
            wall.m_FootingThickness};
}

void CopyForces(const CForce2DCollection& from, CForce2DCollection& to)
{
    for (int i = 0; i < from.GetCount(); ++i)
        to.Add(from.GetAt(i)->Clone());
}

// The reactions of a stem fixed at B that balance the loads, the moment as given.
void AddBaseReactions(CForce2DCollection& forces, const CPoint2D& base, double forceX, double moment)
{
    forces.Add(new CPointForce2D(-forceX, 0.0, base, GetForceQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE)));
    forces.Add(new CMoment2D(-moment, base, GetForceQuantity(TQ_CONCRETE_MASONRY_MOMENT)));
}

// The factored loads on the stem; without the earthquake's lateral ones unless withSeismic.
void CollectStemLoads(const CCriteria& criteria, const CForceCalcs& forces, const CAppliedLoadCombination& combination,
                      bool withSeismic, CForce2DCollection& loads)
{
    const A::TLoadSourceTable sources = A::GetLoadSourceTable(combination.GetForm(), criteria);
    auto factor = [&](ETLoadSource source) { return combination.GetEffectiveFactor(source); };
    auto kindFactor = [&](A::EForceKind kind) { return factor(sources[kind]); };

    AddStemLoad(loads, forces.backfill.stem.dry.CreateXComponentLoad(), kindFactor(A::FORCE_BACKFILL_HORIZONTAL));
    AddStemLoad(loads, forces.backfill.stem.submerged.CreateXComponentLoad(), kindFactor(A::FORCE_BACKFILL_HORIZONTAL));
    AddStemLoad(loads, forces.surcharge.stem.diagram.CreateXComponentLoad(), kindFactor(A::FORCE_SURCHARGE_LATERAL));
    AddStemLoad(loads, forces.water.stem.diagram.CreateXComponentLoad(), kindFactor(A::FORCE_WATER_LATERAL));
    if (withSeismic || forces.lateral.source != LS_SEISMIC)
        AddStemLoad(loads, forces.lateral.stem.diagram.CreateXComponentLoad(), factor(forces.lateral.source));

    // The axial loads bend the stem by their eccentricity: each becomes its moment about the
    // point it would sit on without it.
    const CPointForce2D& dead = forces.axial.deadLoad;
    const CPoint2D centre(dead.location.x + forces.axial.eccentricity, dead.location.y);
    const CQuantity* moment = GetForceQuantity(TQ_CONCRETE_MASONRY_MOMENT);
    AddStemLoad(loads, new CMoment2D(dead.GetMomentAbout(centre), centre, moment), kindFactor(A::FORCE_AXIAL_DEAD));
    AddStemLoad(loads, new CMoment2D(forces.axial.liveLoad.GetMomentAbout(centre), centre, moment),
                kindFactor(A::FORCE_AXIAL_LIVE));

    if (withSeismic)
        AddStemLoad(loads, forces.seismic.stem.diagram.CreateXComponentLoad(), kindFactor(A::FORCE_SEISMIC));
    AddStemLoad(loads, forces.areaSurcharge.stem.diagram.CreateCopyIfVertical(), kindFactor(A::FORCE_LINE_STRIP_LATERAL));
}

// The moments of a diagram worked out over elevations, asked at heights above the stem base.
class CHeightMoments : public CDeflectionCalculator::CMomentProvider {
public:
    CHeightMoments(const CLineElementInternalForceCalculator& diagram, double baseElevation)
        : m_diagram(diagram), m_baseElevation(baseElevation)
    {
    }
    double GetMomentAt(double height) const override { return m_diagram.GetResultAt(m_baseElevation + height).moment; }
    void GetMomentsAt(const std::vector<double>& heights, std::vector<double>& moments) const override
    {
        std::vector<double> elevations;
        elevations.reserve(heights.size());
        for (double height : heights)
            elevations.push_back(m_baseElevation + height);
        m_diagram.GetMomentsAt(elevations, moments);
    }

private:
    const CLineElementInternalForceCalculator& m_diagram;
    double m_baseElevation;
};

} // namespace

double CStemForces::CUnitPointLoadMomentCalculator::GetMomentAt(double height) const
{
    return m_supportHeight >= 0.0 && height <= m_supportHeight ? m_supportHeight - height : 0.0;
}

CStemForces::CStemForces()
{
    stemDiagram.horizontal = FALSE;
    cantileverDiagram.horizontal = FALSE;
}

bool CStemForces::Calculate(const CRetWall& wall, const CCriteria& criteria, const CForceCalcs& forces,
                            const CAppliedLoadCombination& combination)
{
    m_calculated = false;
    hasLateralSupport = wall.m_HasLateralSupport != FALSE;
    appliedStemLoads.RemoveAll(TRUE);
    stemForces.RemoveAll(TRUE);
    stemBaseElevation = wall.m_FootingThickness;
    const CPoint2D base = GetStemBasePoint(wall);

    CollectStemLoads(criteria, forces, combination, true, appliedStemLoads);
    CopyForces(appliedStemLoads, stemForces);
    if (hasLateralSupport) {
        CForce2DCollection staticLoads;
        CollectStemLoads(criteria, forces, combination, false, staticLoads);
        if (!FindSupportReaction(wall, base, staticLoads))
            return false;
    }

    const double momentAtBase = stemForces.SumMomentAbout(base);
    const bool pinned = hasLateralSupport && wall.m_StemBaseIsPinned;
    AddBaseReactions(stemForces, base, stemForces.SumForceX(), pinned ? 0.0 : momentAtBase);
    baseShearReaction = *static_cast<const CPointForce2D*>(stemForces.GetAt(stemForces.GetCount() - 2));
    baseMomentReaction = *static_cast<const CMoment2D*>(stemForces.GetAt(stemForces.GetCount() - 1));

    const double top = stemBaseElevation + wall.GetStemHeight();
    stemDiagram.CalculateAlongY(&stemForces, stemBaseElevation, top, 0.0);
    stemDiagram.plotOffset = -stemBaseElevation;
    maxMoment = stemDiagram.maxMoment;
    minMoment = stemDiagram.minMoment;
    maxShear = stemDiagram.maxShear;
    minShear = stemDiagram.minShear;
    m_calculated = true;
    return true;
}

bool CStemForces::CalculateAs(const CStemForces& other, const CRetWall& wall, const CCriteria& criteria,
                              const CForceCalcs& forces, const CAppliedLoadCombination& combination)
{
    // What Calculate writes on this path, and only that: a restrained stem keeps some earlier
    // values, a stem of no height its earlier diagram.
    const double base = wall.m_FootingThickness;
    const bool copies = other.m_calculated && !other.hasLateralSupport && !wall.m_HasLateralSupport &&
                        base + wall.GetStemHeight() > base &&
                        stemDiagram.divisionCount == other.stemDiagram.divisionCount;
    if (!copies)
        return Calculate(wall, criteria, forces, combination);
    m_calculated = true;
    hasLateralSupport = false;
    appliedStemLoads.RemoveAll(TRUE);
    stemForces.RemoveAll(TRUE);
    CopyForces(other.appliedStemLoads, appliedStemLoads);
    CopyForces(other.stemForces, stemForces);
    stemBaseElevation = other.stemBaseElevation;
    baseShearReaction = other.baseShearReaction;
    baseMomentReaction = other.baseMomentReaction;
    stemDiagram.CopyResultsOf(other.stemDiagram);
    stemDiagram.plotOffset = other.stemDiagram.plotOffset;
    maxMoment = other.maxMoment;
    minMoment = other.minMoment;
    maxShear = other.maxShear;
    minShear = other.minShear;
    return true;
}

bool CStemForces::FindSupportReaction(const CRetWall& wall, const CPoint2D& base, const CForce2DCollection& staticLoads)
{
    double reaction = 0.0;
    if (!FindPropReaction(wall, base, appliedStemLoads, cantileverDiagram, reaction))
        return false;
    // The reactions are linear in the loads: the static loads' is the prop's under them alone.
    double withoutSeismic = reaction;
    if (staticLoads.GetCount() != appliedStemLoads.GetCount()) {
        CLineElementInternalForceCalculator staticCantilever;
        staticCantilever.divisionCount = cantileverDiagram.divisionCount;
        FindPropReaction(wall, base, staticLoads, staticCantilever, withoutSeismic);
    }
    supportReaction = reaction;
    supportReactionWithoutSeismic = withoutSeismic;
    if (reaction != 0.0) {
        const CRealPoint at = wall.GetPoint(CRetWall::POINT_LATERAL_SUPPORT);
        lateralSupportReaction.Set(reaction, 0.0, {at.x, at.y}, GetForceQuantity(TQ_CONCRETE_MASONRY_SHEAR_FORCE));
        stemForces.Add(new CPointForce2D(lateralSupportReaction));
    }
    return true;
}

bool CStemForces::FindPropReaction(const CRetWall& wall, const CPoint2D& base, const CForce2DCollection& loads,
                                   CLineElementInternalForceCalculator& cantilever, double& reaction) const
{
    const double supportHeight = wall.GetStemHeight() - wall.m_SupportTopOffset;
    if (wall.m_StemBaseIsPinned) {
        // A support at or below the base cannot prop the stem.
        if (supportHeight <= 0.0)
            return false;
        reaction = loads.SumMomentAbout(base) / supportHeight;
        return true;
    }
    CForce2DCollection fixedAtBase;
    CopyForces(loads, fixedAtBase);
    AddBaseReactions(fixedAtBase, base, loads.SumForceX(), loads.SumMomentAbout(base));
    cantilever.CalculateAlongY(&fixedAtBase, stemBaseElevation, stemBaseElevation + wall.GetStemHeight(), 0.0);
    if (supportHeight < 0.0)
        return false;
    // Both deflections on the gross section: compatibility needs one stiffness.
    const CDeflectionCalculator deflections(wall.GetStemHeight());
    const double loaded =
        deflections.CalculateDeflection(supportHeight, CHeightMoments(cantilever, stemBaseElevation), wall, FALSE);
    const double unit =
        deflections.CalculateDeflection(supportHeight, CUnitPointLoadMomentCalculator(supportHeight), wall, FALSE);
    if (unit == 0.0)
        return false;
    reaction = -loaded / unit;
    return true;
}

double CStemForces::GetMomentAt(double height) const
{
    return stemDiagram.GetResultAt(stemBaseElevation + height).moment;
}

double CStemForces::GetShearAt(double height) const
{
    double shear = 0.0;
    if (GetShearOnProp(height, shear))
        return shear;
    return stemDiagram.GetResultAt(stemBaseElevation + height).shear;
}

bool CStemForces::GetShearOnProp(double height, double& shear) const
{
    const int count = stemDiagram.GetResultCount();
    if (!hasLateralSupport || supportReaction == 0.0 || count == 0)
        return false;
    const double prop = lateralSupportReaction.location.y;
    if (std::fabs(stemBaseElevation + height - prop) > kOnProp)
        return false;
    // The first station that takes the reaction, and the last one below the prop.
    const TResultPt* const first = stemDiagram.GetResultPoint(0);
    const TResultPt* const last = first + count;
    const TResultPt* above =
        std::lower_bound(first, last, prop, [](const TResultPt& r, double p) { return r.position < p; });
    if (above == first || above == last)
        return false;
    const double below = (above - 1)->shear;
    shear = std::fabs(above->shear) > std::fabs(below) ? above->shear : below;
    return true;
}

double CStemForces::GetMomentBetweenStations(double height) const
{
    return GetResultBetweenStations(height).moment;
}

double CStemForces::GetShearBetweenStations(double height) const
{
    double shear = 0.0;
    if (GetShearOnProp(height, shear))
        return shear;
    return GetResultBetweenStations(height).shear;
}

TResultPt CStemForces::GetResultBetweenStations(double height) const
{
    const int count = stemDiagram.GetResultCount();
    if (count == 0)
        return TResultPt();
    const TResultPt* const first = stemDiagram.GetResultPoint(0);
    const TResultPt* const last = first + count;
    const double position = stemBaseElevation + height;
    const TResultPt* above =
        std::lower_bound(first, last, position, [](const TResultPt& r, double p) { return r.position < p; });
    if (above == last)
        return *(last - 1);
    if (above == first || above->position == position)
        return *above;
    const TResultPt& below = *(above - 1);
    const double t = (position - below.position) / (above->position - below.position);
    TResultPt result = below;
    result.position = position;
    result.moment += t * (above->moment - below.moment);
    result.shear += t * (above->shear - below.shear);
    result.axial += t * (above->axial - below.axial);
    return result;
}

const CLineElementInternalForceCalculator& CStemForces::GetMomentDiagram() const
{
    return hasLateralSupport ? cantileverDiagram : stemDiagram;
}

double CStemForces::GetMoment(double height) const
{
    return CHeightMoments(GetMomentDiagram(), stemBaseElevation).GetMomentAt(height);
}

void CStemForces::GetMoments(const std::vector<double>& heights, std::vector<double>& moments) const
{
    CHeightMoments(GetMomentDiagram(), stemBaseElevation).GetMomentsAt(heights, moments);
}

bool CStemForces::GetExtremeMomentInRange(bool positive, double fromHeight, double toHeight, double* moment,
                                          double* height) const
{
    return GetExtremeInRange(CLineElementInternalForceCalculator::componentMoment, positive, fromHeight, toHeight,
                             moment, height);
}

bool CStemForces::GetExtremeShearInRange(bool positive, double fromHeight, double toHeight, double* shear,
                                         double* height) const
{
    if (!GetExtremeInRange(CLineElementInternalForceCalculator::componentShear, positive, fromHeight, toHeight, shear,
                           height))
        return false;
    return *height >= fromHeight && *height <= toHeight;
}

bool CStemForces::GetExtremeInRange(int component, bool positive, double fromHeight, double toHeight, double* value,
                                    double* height) const
{
    if (toHeight < fromHeight || fromHeight < 0.0)
        return false;
    const double from = stemBaseElevation + fromHeight;
    const double to = stemBaseElevation + toHeight;
    double max = 0.0;
    double min = 0.0;
    double atMax = 0.0;
    double atMin = 0.0;
    double position = 0.0;
    if (stemDiagram.GetExtremesInRange(component, from, to, max, min, atMax, atMin)) {
        *value = positive ? std::max(max, 0.0) : (min < 0.0 ? -min : 0.0);
        position = positive ? FirstTie(stemDiagram, component, from, atMax, max)
                            : FirstTie(stemDiagram, component, from, atMin, min);
    } else {
        position = (from + to) / 2.0;
        const TResultPt nearest = stemDiagram.GetResultAt(position);
        const double found =
            component == CLineElementInternalForceCalculator::componentMoment ? nearest.moment : nearest.shear;
        *value = positive ? std::max(0.0, found) : -std::min(0.0, found);
    }
    *height = position - stemBaseElevation;
    return true;
}

bool CStemForces::GetHeightBelowTopCouple(double* height) const
{
    const int count = stemDiagram.GetResultCount();
    if (count < 2)
        return false;
    // What the top station adds to the one below it: the loads at the top, as the diagram takes them.
    const double top = stemDiagram.GetResultPoint(count - 1)->position;
    double couple = 0.0;
    for (int i = 0; i < stemForces.GetCount(); ++i) {
        TForceAction part;
        if (stemForces.GetAt(i)->GetPartAction(FALSE, top, top, CPoint2D(0.0, top), part))
            couple += part.moment;
    }
    if (couple == 0.0)
        return false;
    *height = stemDiagram.GetResultPoint(count - 2)->position - stemBaseElevation;
    return true;
}

bool CStemForces::FindHeightForMoment(double moment, double* height) const
{
    const int count = stemDiagram.GetResultCount();
    if (count == 0 || moment < minMoment || moment > maxMoment)
        return false;
    const TResultPt* previous = stemDiagram.GetResultPoint(0);
    for (int i = 0; i < count; ++i) {
        const TResultPt* station = stemDiagram.GetResultPoint(i);
        const double low = std::min(previous->moment, station->moment);
        const double high = std::max(previous->moment, station->moment);
        if (moment >= low && moment <= high) {
            const double elevation =
                station->moment == previous->moment
                    ? (previous->position + station->position) / 2.0
                    : previous->position + (moment - previous->moment) * (station->position - previous->position) /
                                               (station->moment - previous->moment);
            *height = elevation - stemBaseElevation;
            return true;
        }
        previous = station;
    }
    return false;
}
