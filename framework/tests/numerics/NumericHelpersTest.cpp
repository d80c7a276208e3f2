#include "framework/numerics/FunctionSampling.h"
#include "framework/numerics/LabelNumber.h"
#include "framework/numerics/Quadratic.h"

#include <gtest/gtest.h>

TEST(IntegrateFunction, MidpointRuleWithCentroid)
{
    const IntensityFunction line = [](double x) { return x; };
    double centroid = -1.0;
    // Integral of x over 0..1 is 0.5 exactly under the midpoint rule; the first moment is
    // sum ((i + 0.5) / 100)^2 / 100 = 0.333325, so the centroid is 0.66665 (2/3 exactly would
    // need infinitely many slices).
    EXPECT_NEAR(IntegrateFunction(line, 0, 1, &centroid, 100), 0.5, 1e-12);
    EXPECT_NEAR(centroid, 0.66665, 1e-12);
    centroid = -1.0;
    EXPECT_NEAR(IntegrateFunction(line, 1, 0, &centroid, 100), 0.5, 1e-12);
    EXPECT_NEAR(centroid, 0.66665, 1e-12);

    // Constant 3 over 2..5: area 9, centroid in the middle.
    EXPECT_NEAR(IntegrateFunction([](double) { return 3.0; }, 2, 5, &centroid, 7), 9.0, 1e-12);
    EXPECT_NEAR(centroid, 3.5, 1e-12);
}

TEST(IntegrateFunction, DegenerateInputs)
{
    double centroid = -1.0;
    EXPECT_EQ(IntegrateFunction(nullptr, 0, 1, &centroid, 100), 0.0);
    EXPECT_EQ(centroid, -1.0);
    EXPECT_EQ(IntegrateFunction([](double) { return 1.0; }, 0, 1, &centroid, 0), 0.0);
    EXPECT_EQ(centroid, 0.0);
    EXPECT_EQ(IntegrateFunction([](double) { return 1.0; }, 2, 2, nullptr, 10), 0.0);
}

TEST(FindFunctionMaximum, SamplesBothEndsAndKeepsTheFirstOfEqualValues)
{
    double position = -1.0;
    // Peak 4 of 4 - (x - 3)^2 at x = 3, the 31st of 101 samples over 0..10.
    EXPECT_NEAR(FindFunctionMaximum([](double x) { return 4.0 - (x - 3) * (x - 3); }, 0, 10, &position, 100), 4.0,
                1e-12);
    EXPECT_NEAR(position, 3.0, 1e-12);
    // Rising to the end: the last sample, x = to.
    EXPECT_EQ(FindFunctionMaximum([](double x) { return x; }, 0, 10, &position, 100), 10.0);
    EXPECT_EQ(position, 10.0);

    EXPECT_EQ(FindFunctionMaximum([](double) { return 7.0; }, 2, 9, &position, 100), 7.0);
    EXPECT_EQ(position, 2.0);
    EXPECT_EQ(FindFunctionMaximum([](double x) { return x; }, 2, 9, &position, 0), 2.0);
    EXPECT_EQ(FindFunctionMaximum([](double x) { return x; }, 2, 9, nullptr, -1), 2.0);
    EXPECT_EQ(FindFunctionMaximum(nullptr, 2, 9, nullptr, 10), 0.0);
}

TEST(SolveQuadratic, RootsAndTheirKinds)
{
    double r1 = 0.0;
    double r2 = 0.0;
    // (x - 3)(x - 2)
    EXPECT_TRUE(SolveQuadratic(1, -5, 6, r1, r2));
    EXPECT_EQ(r1, 3.0);
    EXPECT_EQ(r2, 2.0);
    // (x - 1)^2: a double root is not two roots.
    EXPECT_FALSE(SolveQuadratic(1, -2, 1, r1, r2));
    EXPECT_EQ(r1, 1.0);
    EXPECT_EQ(r2, 1.0);
    // x^2 + 1: D = -4, the roots use sqrt|D|.
    EXPECT_FALSE(SolveQuadratic(1, 0, 1, r1, r2));
    EXPECT_EQ(r1, 1.0);
    EXPECT_EQ(r2, -1.0);
    EXPECT_FALSE(SolveQuadratic(0, 1, 1, r1, r2));
    EXPECT_EQ(r1, 1.0);
}

TEST(ScaleNumberInLabel, ScalesOnlyTheLeadingNumber)
{
    struct Case {
        const char* label;
        double factor;
        const char* scaled;
    };
    const Case cases[] = {
        {"12.5 kips", 2.0, "25.0 kips"},
        {"12.5 kips", 1.5, "18.75 kips"}, // one more decimal for a fractional factor
        {"1.5 k", 2.5, "3.75 k"},
        {"150 psf", -1.0, "-150 psf"},
        {"3 kips @ H/3", 2.0, "6 kips @ H/3"}, // digits later in the label are not the number
        {".5", 3.0, "1.5"},
        {"Self-wt 12", 2.0, "Self-wt 12"},
        {"", 2.0, ""},
    };
    for (const Case& c : cases) {
        CString label = c.label;
        ScaleNumberInLabel(label, c.factor);
        EXPECT_EQ(label, c.scaled) << c.label << " x " << c.factor;
    }
}
