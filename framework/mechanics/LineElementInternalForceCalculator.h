#pragma once
// CLineElementInternalForceCalculator: moment, shear and axial force along a straight member
// (the stem, the toe, the heel). At each station the loads between the member's start and the
// station are summed: moments counter-clockwise positive about the section point, shear and
// axial force as the components of those loads in the global frame.

#include "framework/drawing/PlotPointProvider.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/mechanics/DeflectionCalculator.h"

#include <vector>

// One station. Components: 0 moment (inch-pounds), 1 shear, 2 axial force (pounds).
struct TResultPt {
    double position = 0.0;
    double moment = 0.0;
    double shear = 0.0;
    double axial = 0.0;
};

class CLineElementInternalForceCalculator : public CPlotPointProvider, public CDeflectionCalculator::CMomentProvider {
public:
    enum EComponent { componentMoment = 0, componentShear = 1, componentAxial = 2 };

    CLineElementInternalForceCalculator() = default;
    CLineElementInternalForceCalculator(const CLineElementInternalForceCalculator&) = delete;
    CLineElementInternalForceCalculator& operator=(const CLineElementInternalForceCalculator&) = delete;

    void ClearResults();
    // A member on y = fixedY from x = from to x = to; nothing happens unless to > from.
    void CalculateAlongX(const CForce2DCollection* forces, double from, double to, double fixedY);
    // A member on x = fixedX from y = from to y = to; nothing happens unless to > from.
    void CalculateAlongY(const CForce2DCollection* forces, double from, double to, double fixedX);

    // The stations, load positions, extremes and orientation of the other's last calculation.
    void CopyResultsOf(const CLineElementInternalForceCalculator& other);

    // What CalculateAlongX and then GetResultAt(position) would give, working out that station
    // only: the results stay as they were, the load positions become this calculation's. Zeros
    // unless to > from.
    TResultPt CalculateNearestStationAlongX(const CForce2DCollection* forces, double from, double to, double fixedY,
                                            double position);

    // The largest and smallest value of a component over the stations from <= position <= to,
    // with the first position of each. FALSE when no station lies in the range or the component
    // is unknown; the positions are written only when a value is found.
    BOOL GetExtremesInRange(int component, double from, double to, double& max, double& min, double& positionOfMax,
                            double& positionOfMin) const;
    int GetResultCount() const { return static_cast<int>(results.GetSize()); }
    // Raises CInvalidArgException for an index out of range.
    const TResultPt* GetResultPoint(int index) const { return &results.GetAt(index); }
    // The nearest station, the lower of two equally near; zeros before any calculation.
    TResultPt GetResultAt(double position) const;
    double GetShearAt(double position) const { return GetResultAt(position).shear; }
    // The deflection calculator measures from the fixed end: it expects a member calculated from 0.
    double GetMomentAt(double position) const override { return GetResultAt(position).moment; }
    void GetMomentsAt(const std::vector<double>& positions, std::vector<double>& moments) const override;

    // The plot of plotComponent, positions shifted by plotOffset.
    int IsPlotAvailable() const override { return TRUE; }
    void GetPlotPoints(TPlotPointArray& points, int curve) const override;
    void GetPlotExtents(double& xMin, double& xMax, double& yMin, double& yMax) const override;
    void GetPlotTitles(CString& title, CString& xTitle, CString& yTitle) const override;
    BOOL IsHorizontal() const override { return horizontal; }
    BOOL IsVertical() const override { return !horizontal; }

    // Ascending positions.
    CArray<TResultPt, const TResultPt&> results;
    int divisionCount = 100;
    // Positions of the concentrated loads inside the member, of the last calculation.
    CDoubleArray loadPositions;
    // Of the last calculation, widened to include 0.
    double maxMoment = 0.0;
    double minMoment = 0.0;
    double maxShear = 0.0;
    double minShear = 0.0;
    double maxAxial = 0.0;
    double minAxial = 0.0;
    double plotOffset = 0.0;
    int plotComponent = componentMoment;
    BOOL horizontal = TRUE;

private:
    void Calculate(BOOL byX, const CForce2DCollection* forces, double from, double to, double fixed);
    void CollectLoadPositions(BOOL byX, const CForce2DCollection* forces, double from, double to);
    void GetStations(double from, double to, std::vector<double>& stations) const;
    TResultPt CalculateStation(BOOL byX, const CForce2DCollection* forces, double from, double station,
                               double fixed) const;
    void StoreExtremes();

    // Kept between calculations for its room.
    std::vector<double> m_stations;
};
