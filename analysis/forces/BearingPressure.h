#pragma once
// CBearingPressure: the soil's reaction under the footing for one load set, unfactored: every
// load that bears on the soil as a contribution tagged with its load sources, their sums, the
// resultant on the footing bottom and the linear pressure under it (a trapezoid inside the
// middle third, a triangle otherwise). Its value 0 is the net vertical force for friction.

#include "analysis/forces/BearingContributorForce.h"
#include "framework/equations/ValueProvider.h"
#include "framework/forces/Force2DCollection.h"
#include "framework/forces/LineForce2D.h"

class CAppliedLoadCombination;
class CCriteria;
class CForceCalcs;
class CRetWall;

// The linear soil pressure under a footing from a resultant: from the toe end to the heel end,
// a trapezoid inside the middle third, a triangle otherwise.
struct TBearingDistribution {
    // Unless the reaction is upward and lies strictly inside the footing.
    bool invalid = true;
    double verticalForce = 0.0;
    // From the toe end, and from the footing's middle toward the heel positive.
    double resultantOffset = 0.0;
    double eccentricity = 0.0;
    double toeEnd = 0.0;
    double heelEnd = 0.0;
    double toeSidePressure = 0.0;
    double heelSidePressure = 0.0;
    // Infinite when invalid.
    double maxPressure = 0.0;
};

// The pressure as a line load under the footing, from its heel end to its toe end.
void SetPressureLoad(CLineForce2D& load, const TBearingDistribution& distribution);

class CBearingPressure : public CEquationInputProvider {
public:
    enum EValue { VALUE_NET_VERTICAL_FORCE = 0 };

    CBearingPressure();
    CBearingPressure(const CBearingPressure&) = delete;
    CBearingPressure& operator=(const CBearingPressure&) = delete;

    // The forms are those of the concrete and stability combination sets.
    void Calculate(const CForceCalcs& forces, const CRetWall& wall, const CCriteria& criteria, int concreteForm,
                   int stabilityForm);
    void CalculateBearingContributions(const CForceCalcs& forces, const CRetWall& wall, const CCriteria& criteria,
                                       int concreteForm, int stabilityForm);
    // The contributions' factors weighted by their vertical forces; 0 when they have none.
    double GetAverageVerticalLoadFactor(const CAppliedLoadCombination& combination, bool useStabilitySources,
                                        bool includeSurcharges) const;
    // That average by the stability sources with the seismic contributions' factor taken as 0,
    // their vertical forces still weighing: as under the same combination without its seismic factor.
    double GetAverageVerticalLoadFactorWithoutSeismic(const CAppliedLoadCombination& combination,
                                                      bool includeSurcharges) const;

    // The pressure under one combination: each contribution's vertical force and moment taken
    // with the factors of its own sources, so that a load the combination leaves out moves the
    // resultant no more than it adds to it. In strength the toe's passive pressure, which
    // resists, takes at most 0.9 of its earth factor.
    TBearingDistribution GetFactoredDistribution(const CAppliedLoadCombination& combination, bool useStabilitySources,
                                                 double footingWidth) const;

    double GetValue(int id) const override { return id == VALUE_NET_VERTICAL_FORCE ? m_netVerticalForce : 0.0; }

    // Downward negative.
    double sumVertForces = 0.0;
    double sumMoments = 0.0;
    double resultantOffset = 0.0;
    CLineForce2D pressureDistribution;
    // The soil's upward reaction at the resultant.
    CPointForce2D bearingResultant;
    // Each lists one of the two; owns nothing.
    CForce2DCollection distributions;
    CForce2DCollection resultants;
    // Until a distribution is formed; its pressures are then 0 and the maximum infinite.
    bool distributionInvalid = true;
    double maxBearingPressure = 0.0;
    // From the footing's middle, toward the heel positive.
    double bearingEccentricity = 0.0;
    CBearingContributorForceCollection contributions;
    double toeSidePressure = 0.0;
    double heelSidePressure = 0.0;
    // In the contributions; NULL when absent.
    CBearingContributorForce* uniformSurchargeContribution = nullptr;
    CBearingContributorForce* lineStripContribution = nullptr;
    CBearingContributorForce* passiveContribution = nullptr;

    // The linear pressure under a footing of that width from the bearing resultant and its
    // offset; invalid, with an infinite maximum, unless the reaction is upward and lies
    // strictly inside the footing.
    void FormDistribution(double footingWidth);

private:
    void MarkInvalid();
    double AverageVerticalLoadFactor(const CAppliedLoadCombination& combination, bool useStabilitySources,
                                     bool includeSurcharges, bool withoutSeismic) const;

    double m_netVerticalForce = 0.0;
    // False when a restrained stem's reactions could not be found.
    bool m_stemReactionsFound = true;
};
