/*
 * Sums the loads on a straight member at a row of stations and keeps moment, shear and axial force
 * for each. Calculate gathers the load positions, builds stations around them, sums the loads at
 * each station and then takes the extremes; each step reads what the one before it stored, so the
 * order is fixed. The lookups search the stored results and count on their ascending positions,
 * while the plot methods read the same results and extremes. CalculateNearestStationAlongX shares
 * the steps for a single station and leaves the results alone, but overwrites loadPositions and
 * m_stations.
 */
#include "framework/mechanics/LineElementInternalForceCalculator.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Stations this far to either side of a concentrated load show its jump.
constexpr double kStationOffset = 1e-5;
// Sums below this are rounding noise.
constexpr double kZeroLimit = 1e-4;

using Calculator = CLineElementInternalForceCalculator;

struct TComponent {
    double TResultPt::*value;
    double Calculator::*max;
    double Calculator::*min;
    const char* title;
    const char* letter;
};

// The row index is the component number, so the order must match EComponent. StoreExtremes,
// CopyResultsOf, the range search and the plots all go through these member pointers.
constexpr TComponent kComponents[] = {
    {&TResultPt::moment, &Calculator::maxMoment, &Calculator::minMoment, "Moment", "M"},
    {&TResultPt::shear, &Calculator::maxShear, &Calculator::minShear, "Shear", "V"},
    {&TResultPt::axial, &Calculator::maxAxial, &Calculator::minAxial, "Axial Force", "P"},
};

// Gives null for a number outside the table. Callers must test for it: the range search fails, the
// plots fall back to defaults.
const TComponent* FindComponent(int component)
{
    if (component < 0 || component >= static_cast<int>(std::size(kComponents)))
        return nullptr;
    return &kComponents[component];
}

// Of the first at or above the position (or the end) and lower, the first of the equals of the
// one before it, the nearer to the position; lower on a tie.
template <class Station, class PositionOf>
const Station* NearerOf(const Station* lower, const Station* above, const Station* last, double position,
                        PositionOf positionOf)
{
    // The end test comes first because there is no station to read at last. With stations 2 and 4
    // and position 3 both distances are 1, and the <= picks 2.
    if (above == last || position - positionOf(*lower) <= positionOf(*above) - position)
        return lower;
    return above;
}

// Of ascending stations, not none, the nearest to the position, given the first at or above it
// (or the end): that one or the one before it, the first of its equals.
template <class Station, class PositionOf>
const Station* NearestGivenAbove(const Station* first, const Station* last, const Station* above, double position,
                                 PositionOf positionOf)
{
    // No station lies before the first, so reading above - 1 below would leave the array.
    if (above == first)
        return above;
    const auto below = [&](const Station& station, double value) { return positionOf(station) < value; };
    // Searching only up to above for the value just before it lands on the first of a run of equal
    // stations, not the last.
    return NearerOf(std::lower_bound(first, above, positionOf(*(above - 1)), below), above, last, position,
                    positionOf);
}

// The range must hold at least one station: for an empty one the end pointer comes back, which the
// caller may not dereference.
template <class Station, class PositionOf>
const Station* FindNearest(const Station* first, const Station* last, double position, PositionOf positionOf)
{
    const auto below = [&](const Station& station, double value) { return positionOf(station) < value; };
    return NearestGivenAbove(first, last, std::lower_bound(first, last, position, below), position, positionOf);
}

// A lambda, not a function: the searches inline it.
constexpr auto PositionOf = [](const TResultPt& result) { return result.position; };

// The limit itself is kept: 0.00005 and -0.00005 become 0, while 0.0001 stays.
double ZeroIfNoise(double value)
{
    return std::fabs(value) < kZeroLimit ? 0.0 : value;
}

} // namespace

void CLineElementInternalForceCalculator::ClearResults()
{
    results.RemoveAll();
}

void CLineElementInternalForceCalculator::CalculateAlongX(const CForce2DCollection* forces, double from, double to,
                                                          double fixedY)
{
    Calculate(TRUE, forces, from, to, fixedY);
}

void CLineElementInternalForceCalculator::CalculateAlongY(const CForce2DCollection* forces, double from, double to,
                                                          double fixedX)
{
    Calculate(FALSE, forces, from, to, fixedX);
}

void CLineElementInternalForceCalculator::Calculate(BOOL byX, const CForce2DCollection* forces, double from,
                                                    double to, double fixed)
{
    // Returning before ClearResults leaves the previous results, extremes and orientation in
    // place.
    if (to <= from)
        return;
    horizontal = byX;
    ClearResults();
    // Must run before GetStations, which places stations around the load positions found here.
    CollectLoadPositions(byX, forces, from, to);
    GetStations(from, to, m_stations);
    for (double station : m_stations)
        results.Add(CalculateStation(byX, forces, from, station, fixed));
    StoreExtremes();
}

// divisionCount, plotOffset and plotComponent are not copied, so the receiver can plot another
// component or shift of the same results.
void CLineElementInternalForceCalculator::CopyResultsOf(const CLineElementInternalForceCalculator& other)
{
    results.Copy(other.results);
    loadPositions.Copy(other.loadPositions);
    for (const TComponent& component : kComponents) {
        this->*component.max = other.*component.max;
        this->*component.min = other.*component.min;
    }
    horizontal = other.horizontal;
}

void CLineElementInternalForceCalculator::CollectLoadPositions(BOOL byX, const CForce2DCollection* forces,
                                                               double from, double to)
{
    // Emptied before the null test, so that a calculation without forces does not keep the load
    // positions of an earlier one.
    loadPositions.RemoveAll();
    if (forces == nullptr)
        return;
    TPoint2DArray points;
    forces->GetConcentratedLoadPoints(points);
    for (const CPoint2D& point : points) {
        const double position = byX ? point.x : point.y;
        // Loads exactly at an end are left out; GetStations adds a station just inside each end
        // anyway.
        if (from < position && position < to)
            loadPositions.Add(position);
    }
}

void CLineElementInternalForceCalculator::GetStations(double from, double to, std::vector<double>& stations) const
{
    // The ends exactly: interpolated, the last can fall short of to and miss a load there.
    const int count = std::max(divisionCount, 2);
    stations.clear();
    // Room for the even stations, the two beside the ends and two for each load, so the insertions
    // below need no reallocation.
    stations.reserve(static_cast<std::size_t>(count) + 2 + 2 * static_cast<std::size_t>(loadPositions.GetSize()));
    stations.push_back(from);
    // divisionCount counts stations, not intervals: from 0 to 10 with a count of 5 this adds 2.5,
    // 5 and 7.5 between the ends.
    for (int i = 1; i < count - 1; ++i)
        stations.push_back(from + (to - from) * i / (count - 1));
    stations.push_back(to);
    // Each before the first greater station, so that the stations keep ascending.
    auto insert = [&stations](double position) {
        stations.insert(std::find_if(stations.begin(), stations.end(), [&](double s) { return s > position; }),
                        position);
    };
    insert(from + kStationOffset);
    insert(to - kStationOffset);
    // A load at 50 gets stations at 49.99999 and 50.00001, so the sums before and after it both
    // appear in the results.
    for (double position : loadPositions) {
        insert(position - kStationOffset);
        insert(position + kStationOffset);
    }
    // Ascending, equal stations stand together: the last of each run stays.
    std::size_t kept = 0;
    // Compacts in place: kept never passes i, so no station is overwritten before it is read. From
    // 0, 1, 1, 2 it keeps 0, 1, 2. Only exact equals merge; stations a rounding error apart both
    // stay.
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (i + 1 == stations.size() || stations[i + 1] != stations[i])
            stations[kept++] = stations[i];
    }
    stations.resize(kept);
}

TResultPt CLineElementInternalForceCalculator::CalculateStation(BOOL byX, const CForce2DCollection* forces,
                                                                double from, double station, double fixed) const
{
    TResultPt result;
    result.position = station;
    // The section point doubles as the centre for moments: the station runs along the member and
    // fixed is its other coordinate.
    const CPoint2D section = byX ? CPoint2D(station, fixed) : CPoint2D(fixed, station);
    for (int i = 0; forces != nullptr && i < forces->GetCount(); ++i) {
        const CForce2D* force = forces->GetAt(i);
        if (force == nullptr)
            continue;
        // Declared inside the loop so that each force starts from a fresh action. A FALSE from
        // GetPartAction leaves the force out of all three sums.
        TForceAction part;
        if (!force->GetPartAction(byX, from, station, section, part))
            continue;
        // Axial force follows the member: the x component for a member along x, the y component
        // for one along y. Shear takes the other.
        result.axial += byX ? part.forceX : part.forceY;
        result.shear += byX ? part.forceY : part.forceX;
        result.moment += part.moment;
    }
    // Noise is cut from the totals, not from each force, so that many small loads still count:
    // twenty of 0.00001 add up to 0.0002 and stay.
    result.moment = ZeroIfNoise(result.moment);
    result.shear = ZeroIfNoise(result.shear);
    result.axial = ZeroIfNoise(result.axial);
    return result;
}

void CLineElementInternalForceCalculator::StoreExtremes()
{
    // Both start at 0, so moments between 2 and 8 store a maximum of 8 and a minimum of 0. Without
    // results both are 0.
    for (const TComponent& component : kComponents) {
        double max = 0.0;
        double min = 0.0;
        for (const TResultPt& result : results) {
            max = std::max(max, result.*component.value);
            min = std::min(min, result.*component.value);
        }
        this->*component.max = max;
        this->*component.min = min;
    }
}

BOOL CLineElementInternalForceCalculator::GetExtremesInRange(int component, double from, double to, double& max,
                                                             double& min, double& positionOfMax,
                                                             double& positionOfMin) const
{
    // These starting values remain when the call returns FALSE, so callers must check the return
    // before using max or min.
    max = -DBL_MAX;
    min = DBL_MAX;
    const TComponent* info = FindComponent(component);
    if (info == nullptr)
        return FALSE;
    BOOL found = FALSE;
    for (const TResultPt& result : results) {
        if (result.position < from || result.position > to)
            continue;
        found = TRUE;
        const double value = result.*info->value;
        // Two separate tests, because the first station in range must set both max and min. Unlike
        // the stored extremes these are not widened to 0: moments between 2 and 8 give a minimum
        // of 2.
        if (value > max) {
            max = value;
            positionOfMax = result.position;
        }
        if (value < min) {
            min = value;
            positionOfMin = result.position;
        }
    }
    return found;
}

TResultPt CLineElementInternalForceCalculator::GetResultAt(double position) const
{
    // FindNearest needs at least one station, so the empty case is answered here.
    if (results.IsEmpty())
        return TResultPt();
    const TResultPt* const first = results.GetData();
    return *FindNearest(first, first + results.GetSize(), position, PositionOf);
}

// Gives the same moments as GetResultAt at each position, but walks stations and positions
// together instead of searching anew each time.
void CLineElementInternalForceCalculator::GetMomentsAt(const std::vector<double>& positions,
                                                       std::vector<double>& moments) const
{
    moments.clear();
    const TResultPt* const first = results.GetData();
    const TResultPt* const last = first + results.GetSize();
    // Over finite ascending stations the first at or above each of ascending positions is found
    // by moving on from the last one; a position below the one before starts again.
    const bool ascending =
        std::all_of(first, last, [](const TResultPt& r) { return std::isfinite(r.position); }) &&
        std::is_sorted(first, last, [](const TResultPt& a, const TResultPt& b) { return a.position < b.position; });
    // The walk needs finite, ascending stations; otherwise each position is looked up singly,
    // which also yields zeros when there are no results.
    if (!ascending || first == last) {
        for (double position : positions)
            moments.push_back(GetResultAt(position).moment);
        return;
    }
    moments.reserve(positions.size());
    const TResultPt* above = first;
    // The first of the equals of the station before above, kept as above moves on.
    const TResultPt* runStart = first;
    double previous = -DBL_MAX;
    for (double position : positions) {
        // Written as a negation so that a NaN, either as this position or the one before, also
        // restarts the walk.
        if (!(position >= previous))
            above = first;
        previous = position;
        while (above != last && above->position < position) {
            // With stations 0, 1, 1, 2 and position 1.4, above stops at 2 and runStart at the
            // first 1. That is the station GetResultAt would choose.
            if (above == first || above->position != (above - 1)->position)
                runStart = above;
            ++above;
        }
        const TResultPt* nearest = above == first ? above : NearerOf(runStart, above, last, position, PositionOf);
        moments.push_back(nearest->moment);
    }
}

TResultPt CLineElementInternalForceCalculator::CalculateNearestStationAlongX(const CForce2DCollection* forces,
                                                                             double from, double to, double fixedY,
                                                                             double position)
{
    if (to <= from)
        return TResultPt();
    CollectLoadPositions(TRUE, forces, from, to);
    GetStations(from, to, m_stations);
    const double* const first = m_stations.data();
    // GetStations puts in both ends, so the search has stations to choose from.
    const double station = *FindNearest(first, first + m_stations.size(), position, [](double s) { return s; });
    return CalculateStation(TRUE, forces, from, station, fixedY);
}

// Appends to whatever points already holds. An unknown component plots as a line of zeros, and a
// vertical member swaps the pair: position 3 with value 50 becomes (50, 3).
void CLineElementInternalForceCalculator::GetPlotPoints(TPlotPointArray& points, int) const
{
    const TComponent* info = FindComponent(plotComponent);
    for (const TResultPt& result : results) {
        const double value = info != nullptr ? result.*info->value : 0.0;
        const double position = result.position + plotOffset;
        points.Add(horizontal ? CPlotPoint2D(position, value) : CPlotPoint2D(value, position));
    }
}

void CLineElementInternalForceCalculator::GetPlotExtents(double& xMin, double& xMax, double& yMin,
                                                         double& yMax) const
{
    // Without results the four extents keep the caller's values.
    if (results.IsEmpty())
        return;
    const TComponent* info = FindComponent(plotComponent);
    double valueMin = info != nullptr ? this->*info->min : -100.0;
    double valueMax = info != nullptr ? this->*info->max : 100.0;
    // A component that is 0 everywhere has equal extremes; widening them to -100 and 100 keeps the
    // value axis from having no height.
    if (valueMin == valueMax) {
        valueMin -= 100.0;
        valueMax += 100.0;
    }
    // The first and last results bound the positions only because the stations ascend.
    const double positionMin = plotOffset + results[0].position;
    const double positionMax = plotOffset + results[results.GetUpperBound()].position;
    xMin = horizontal ? positionMin : valueMin;
    xMax = horizontal ? positionMax : valueMax;
    yMin = horizontal ? valueMin : positionMin;
    yMax = horizontal ? valueMax : positionMax;
}

void CLineElementInternalForceCalculator::GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const
{
    const TComponent* info = FindComponent(plotComponent);
    const CString letter = info != nullptr ? info->letter : "";
    // For an unknown component title keeps the caller's text, while both axis titles are emptied.
    if (info != nullptr)
        title = info->title;
    xTitle = horizontal ? CString() : letter;
    yTitle = horizontal ? letter : CString();
}
