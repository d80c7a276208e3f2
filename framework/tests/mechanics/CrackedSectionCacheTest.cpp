#include "framework/mechanics/CrackedSectionCache.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// M(x) = scale·(120 − x): a tip load of 1000·scale lb on a 120 in cantilever.
class CTipLoadMoments : public CDeflectionCalculator::CMomentProvider {
public:
    explicit CTipLoadMoments(double scale) : m_scale(scale) {}
    double GetMomentAt(double position) const override { return m_scale * 1000.0 * (120.0 - position); }

private:
    double m_scale;
};

// A 12 in strip, 12 in thick, tapering steel (As and d grow toward the base) so that each
// station has a section of its own; counts the cracked sections it works out.
class CCountedSection : public CDeflectionCalculator::CGeometryProvider {
public:
    double GetStiffness(double) const override { return 1e9; }
    void GetSectionChangePositions(CDoubleArray&) const override {}
    double GetModulus(double) const override { return 57000.0 * std::sqrt(4000.0); }
    double GetHalfThickness(double) const override { return 6.0; }
    void GetCrackedSectionInputs(double position, BOOL negativeMoment, double& As, double& As2, double& d,
                                 double& d2) const override
    {
        ++worked;
        As = negativeMoment ? 0.2 : 0.6 + 0.002 * (120.0 - position);
        As2 = 0.0;
        d = negativeMoment ? 2.0 : 10.0 - 0.01 * position;
        d2 = 0.0;
    }
    double GetGrossInertia(double) const override { return 1728.0; }
    double GetWidth() const override { return 12.0; }
    double GetConcreteStrength() const override { return 4000.0; }
    BOOL ConsiderCracking() const override { return TRUE; }

    mutable int worked = 0;
};

} // namespace

TEST(CrackedSectionCache, AnswersAsItsProviderAndWorksOutEachSectionOnce)
{
    const CCountedSection direct;
    const CCountedSection counted;
    const CCrackedSectionCache cache(counted);
    CDeflectionCalculator calculator(120.0);
    calculator.stepCount = 50;
    // Two load sets bending the same way, then one bending the other way.
    for (const double scale : {40.0, 55.0, -40.0}) {
        SCOPED_TRACE(scale);
        const CTipLoadMoments moments(scale);
        EXPECT_EQ(calculator.CalculateDeflection(120.0, moments, cache, TRUE),
                  calculator.CalculateDeflection(120.0, moments, direct, TRUE));
    }
    EXPECT_EQ(direct.worked, 3 * 51) << "each deflection works out all 51 stations";
    // The free end has no moment: it takes the positive section, already worked out.
    EXPECT_EQ(counted.worked, 51 + 50) << "once per station for each sign of the moment";
    EXPECT_EQ(cache.GetWidth(), 12.0);
    EXPECT_EQ(cache.GetStiffness(30.0), 1e9);
}
