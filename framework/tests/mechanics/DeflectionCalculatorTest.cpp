#include "framework/mechanics/DeflectionCalculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

class CMoments : public CDeflectionCalculator::CMomentProvider {
public:
    explicit CMoments(std::function<double(double)> moment) : m_moment(std::move(moment)) {}
    double GetMomentAt(double position) const override
    {
        m_positions.insert(position);
        return m_moment(position);
    }
    const std::set<double>& Positions() const { return m_positions; }

private:
    std::function<double(double)> m_moment;
    mutable std::set<double> m_positions;
};

// A 12 in strip, 12 in thick, d = 10, As = 0.6 of f'c 4000 concrete (the hand section of the
// cracked-section tests), with an uncracked EI that is set apart on purpose.
class CSection : public CDeflectionCalculator::CGeometryProvider {
public:
    double GetStiffness(double position) const override
    {
        if (!changes.IsEmpty() && position > changes[0])
            return upperStiffness;
        return stiffness;
    }
    void GetSectionChangePositions(CDoubleArray& positions) const override { positions.Append(changes); }
    double GetModulus(double) const override { return 57000.0 * std::sqrt(4000.0); }
    double GetHalfThickness(double) const override { return 6.0; }
    void GetCrackedSectionInputs(double, BOOL negativeMoment, double& As, double& As2, double& d,
                                 double& d2) const override
    {
        negativeAsked = negativeAsked || negativeMoment;
        As = 0.6;
        As2 = 0.0;
        d = depth;
        d2 = 0.0;
    }
    double GetGrossInertia(double) const override { return 1728.0; }
    double GetWidth() const override { return 12.0; }
    double GetConcreteStrength() const override { return 4000.0; }
    BOOL ConsiderCracking() const override { return cracking; }

    double stiffness = 1e9;
    double upperStiffness = 1e9;
    double depth = 10.0;
    BOOL cracking = TRUE;
    CDoubleArray changes;
    mutable bool negativeAsked = false;
};

} // namespace

TEST(DeflectionCalculator, CantileverWithATipLoad)
{
    // P = 1000 lb at the free end of a 120 in cantilever, EI = 1e9: M(x) = P (L - x).
    const CMoments moments([](double x) { return 1000.0 * (120.0 - x); });
    const CSection section;
    const CDeflectionCalculator calculator(120.0);
    // Tip: P L^3 / 3EI = 1000 x 1,728,000 / 3e9 = 0.576 in.
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moments, section, FALSE), 0.576, 1e-6);
    // Midheight: P a^2 (3L - a) / 6EI = 1000 x 3600 x 300 / 6e9 = 0.18 in.
    EXPECT_NEAR(calculator.CalculateDeflection(60.0, moments, section, FALSE), 0.18, 1e-6);
    // 30 in past the tip: 0.576 + tip slope (P L^2 / 2EI = 0.0072) x 30 = 0.792 in.
    EXPECT_NEAR(calculator.CalculateDeflection(150.0, moments, section, FALSE), 0.792, 1e-6);
    EXPECT_EQ(calculator.CalculateDeflection(0.0, moments, section, FALSE), 0.0);
    EXPECT_EQ(CDeflectionCalculator().CalculateDeflection(60.0, moments, section, FALSE), 0.0);
}

TEST(DeflectionCalculator, ALengthThatIsNotFiniteIsRefused)
{
    const CMoments moments([](double) { return 1000.0; });
    const CSection section;
    for (double length : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_THROW(CDeflectionCalculator(length).CalculateDeflection(60.0, moments, section, FALSE), std::invalid_argument)
            << length;
}

TEST(DeflectionCalculator, UniformLoadOverTwoSections)
{
    // w = 10 lb/in, M(x) = w (L - x)^2 / 2, EI 2e9 up to 48 in and 1e9 above:
    // tip = w / (8 EI1) (L^4 - 72^4) + w / (8 EI2) 72^4 = 0.11280384 + 0.03359232 = 0.14639616 in.
    // The slice just above the joint averages both stiffnesses, about 7e-5 in of the total.
    const CMoments moments([](double x) { return 10.0 * (120.0 - x) * (120.0 - x) / 2.0; });
    CSection section;
    section.stiffness = 2e9;
    section.changes.Add(48.0);
    const CDeflectionCalculator calculator(120.0);
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moments, section, FALSE), 0.14639616, 1e-4);
}

TEST(DeflectionCalculator, EachSectionGetsItsShareOfTheSteps)
{
    CSection section;
    section.changes.Add(48.0);
    const CMoments evenSplit([](double) { return 1.0; });
    CDeflectionCalculator(120.0).CalculateDeflection(120.0, evenSplit, section, FALSE);
    // 48 / 120 of 1000 steps below the joint and 600 above: one spacing of 0.12 in.
    const std::vector<double> stations(evenSplit.Positions().begin(), evenSplit.Positions().end());
    ASSERT_EQ(stations.size(), 1001u);
    for (std::size_t i = 1; i < stations.size(); ++i)
        ASSERT_NEAR(stations[i] - stations[i - 1], 0.12, 1e-9) << i;

    // At 50 in the shares round up: 417 steps below, 584 above.
    section.changes[0] = 50.0;
    const CMoments roundedUp([](double) { return 1.0; });
    CDeflectionCalculator(120.0).CalculateDeflection(120.0, roundedUp, section, FALSE);
    EXPECT_EQ(roundedUp.Positions().size(), 1002u);
    EXPECT_EQ(roundedUp.Positions().count(50.0), 1u);
    EXPECT_NEAR(*std::next(roundedUp.Positions().begin()), 50.0 / 417.0, 1e-12);
}

TEST(DeflectionCalculator, CrackedStiffnessUsesTheModulusForTheModularRatio)
{
    // Constant Ma = 300,000 lb-in over 120 in, so tip = Ma L^2 / (2 E Ie) exactly.
    // n = 29e6 / E with E = 57000 sqrt(4000) = 3,604,996.5 gives Ie = 360.7726 in^4 (see the
    // cracked-section tests): tip = 300,000 x 14,400 / (2 x 3,604,996.5 x 360.7726) = 1.660792 in.
    CSection section;
    const CMoments moments([](double) { return 300000.0; });
    const CDeflectionCalculator calculator(120.0);
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moments, section, TRUE), 1.660792, 1e-5);
    EXPECT_NEAR(calculator.GetEffectiveStiffness(30.0, moments, section, TRUE), 3604996.53 * 360.7726, 1e3);
    EXPECT_FALSE(section.negativeAsked);

    // The opposite sign asks for the steel of the other face and mirrors the deflection.
    const CMoments negative([](double) { return -300000.0; });
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, negative, section, TRUE), -1.660792, 1e-5);
    EXPECT_TRUE(section.negativeAsked);

    // Without cracking, the uncracked EI of the provider: 300,000 x 14,400 / 2e9 = 2.16 in.
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moments, section, FALSE), 2.16, 1e-9);
    section.cracking = FALSE;
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moments, section, TRUE), 2.16, 1e-9);
}

TEST(DeflectionCalculator, AStationWithoutANeutralAxisKeepsTheUncrackedStiffness)
{
    CSection section;
    section.depth = -10.0; // no real neutral-axis depth
    const CMoments moments([](double) { return 300000.0; });
    testing::internal::CaptureStderr();
    EXPECT_EQ(CDeflectionCalculator(120.0).GetEffectiveStiffness(30.0, moments, section, TRUE), 1e9);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: No real solutions for the neutral axis depth 'c'\n");
}
