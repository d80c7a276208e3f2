/*
 * Checks the rows and the published values of the line and strip surcharge equations. Each test
 * fills a CRecordingProvider with inputs by identifier, creates an equation by number and calls
 * Calculate, then reads the rows from the equation and the writes from the provider. The
 * composites 13048 and 13049 are checked for what they show and publish, the single factors 13038
 * and 13039 for their angles at a depth other than zero.
 */
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>

using namespace retwalltest;

namespace {

class LineAndStripSurchargeTest : public EnglishUnitsTest {};

const char kHeading[] = "The horizontal stress \xA7s at depth z is given by:";
const char kIntegration[] = "Integrating this over the height of the backfill gives the pressure distribution shown above.";
const char kFarForm[] = "{{4*q~l}\xF7{\xA7p*H}}*{{a^2*b}\xF7{(a^2+b^2)^2}}";
// This is nearly the far form with a held at 0.4: 4·0.4²/π is about 0.204, and 0.4² = 0.16.
const char kNearForm[] = "{q~l\xF7H}*{{0.203*b}\xF7{(0.16+b^2)^2}}";

} // namespace

TEST_F(LineAndStripSurchargeTest, TheLineLoadsExpressionFollowsItsFactor)
{
    struct Case {
        double offset, height;
        const char* form;
        const char* aLine;
    };
    // The forms change at a = 0.4, which itself takes the near one: 8/20 does, 8.00002/20 =
    // 0.400001 does not. With H zero, 10/0 is infinite and takes the far form, while 0/0 is NaN,
    // which is not greater than 0.4, and takes the near form; both print INF.
    const Case cases[] = {
        {10.0, 20.0, kFarForm, "a={b'\xF7H} = {(0.83 ft)\xF7(1.67 ft)} = 0.50"},
        {8.0, 20.0, kNearForm, "a={b'\xF7H} = {(0.67 ft)\xF7(1.67 ft)} = 0.40"},
        {8.00002, 20.0, kFarForm, "a={b'\xF7H} = {(0.67 ft)\xF7(1.67 ft)} = 0.40"},
        {10.0, 0.0, kFarForm, "a={b'\xF7H} = {(0.83 ft)\xF7(0 ft)} = INF"},
        {0.0, 0.0, kNearForm, "a={b'\xF7H} = {(0 ft)\xF7(0 ft)} = INF"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{RWV_Q_LINE, 100.0}, {RWV_H, c.height}, {RWV_LOAD_OFFSET, c.offset}};
        const std::unique_ptr<CEquation> line = Create(13048);
        line->Calculate(&values);
        EXPECT_EQ(ShownItems(*line), Texts({kHeading, c.form, "where b is z/H", "where 'a' is given by:",
                                           "Line Surcharge a Factor", kIntegration}))
            << c.offset << " / " << c.height;
        // Row 4 is the factor, after the heading, the expression and the two "where" notes.
        EXPECT_EQ(ReportRows(*line)[4], c.aLine);
        EXPECT_EQ(line->GetValue(), 0.0);
    }

    CRecordingProvider values{{RWV_Q_LINE, 100.0}, {RWV_H, 20.0}, {RWV_LOAD_OFFSET, 10.0}};
    Create(13048)->Calculate(&values);
    // The comparison covers the order of the writes as well as their values; b is published as 0,
    // with no depth among the inputs.
    const std::vector<CRecordingProvider::TWrite> published = {
        {RWV_LINE_FACTOR_A, 0.5}, {RWV_PI, std::numbers::pi}, {RWV_LINE_FACTOR_B, 0.0}};
    EXPECT_EQ(values.GetWrites(), published);
}

TEST_F(LineAndStripSurchargeTest, TheStripFactorsAreShownAtTheTopOfTheBackfill)
{
    struct Case {
        double offset;
        const char* alphaLine;
        const char* betaLine;
    };
    // With an offset of 5 ft both quotients are infinite at z = 0, so α = ½·(90° + 90°) = 90° and
    // β = 90° − 90° = 0°. Without an offset atan(0/0) is NaN, which prints as INF. The literals
    // are split where a hex digit follows an escape, because the compiler would otherwise read it
    // as part of the escape.
    const Case cases[] = {
        {Feet(5.0), "\xA7" "a={1\xF7" "2}*{atan({b'+a'}\xF7z)+atan(b'\xF7z)} = {1\xF7" "2}*{arctan [{(5 ft)+(10 ft)}\xF7(0 ft)]+"
                    "arctan [(5 ft)\xF7(0 ft)]} = 90\xB0",
         "\xA7" "b=atan({b'+a'}\xF7z)-atan(b'\xF7z) = arctan [{(5 ft)+(10 ft)}\xF7(0 ft)]-arctan [(5 ft)\xF7(0 ft)] = 0\xB0"},
        {0.0, "\xA7" "a={1\xF7" "2}*{atan({b'+a'}\xF7z)+atan(b'\xF7z)} = {1\xF7" "2}*{arctan [{(0 ft)+(10 ft)}\xF7(0 ft)]+"
              "arctan [(0 ft)\xF7(0 ft)]} = INF",
         "\xA7" "b=atan({b'+a'}\xF7z)-atan(b'\xF7z) = arctan [{(0 ft)+(10 ft)}\xF7(0 ft)]-arctan [(0 ft)\xF7(0 ft)] = INF"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{RWV_Q, Psf(500.0)}, {RWV_STRIP_WIDTH, Feet(10.0)}, {RWV_LOAD_OFFSET, c.offset}};
        const std::unique_ptr<CEquation> strip = Create(13049);
        strip->Calculate(&values);
        EXPECT_EQ(ShownItems(*strip),
                  Texts({kHeading, "{{2*q}\xF7\xA7p}*(\xA7" "b-sin{\xA7" "b}*cos{2*\xA7" "a})", "where \xA7" "a and \xA7" "b are given by:",
                         "Strip Surcharge Alpha Factor", "Strip Surcharge Beta Factor", kIntegration}));
        EXPECT_EQ(ReportRows(*strip)[3], c.alphaLine);
        EXPECT_EQ(ReportRows(*strip)[4], c.betaLine);
        EXPECT_TRUE(strip->IsCalculable()) << "an illustration at z = 0";
        // RWV_Z is written although no depth was given, and it comes after both factors.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{RWV_ALPHA, RWV_BETA, RWV_PI, RWV_Z}));
    }
}

TEST_F(LineAndStripSurchargeTest, TheStripFactorsAtDepth)
{
    // b' 5 ft, a' 10 ft, z 10 ft: atan(1.5) = 56.31°, atan(0.5) = 26.57°.
    CRecordingProvider values{{RWV_STRIP_WIDTH, Feet(10.0)}, {RWV_LOAD_OFFSET, Feet(5.0)}, {RWV_Z, Feet(10.0)}};
    const std::unique_ptr<CEquation> alpha = Create(13038);
    const std::unique_ptr<CEquation> beta = Create(13039);
    alpha->Calculate(&values);
    beta->Calculate(&values);
    // Half the sum is 41.44° and the difference 29.74°, compared in radians. The tolerance is
    // about 6e-7 degree, enough for arctangents rounded to six decimals.
    EXPECT_NEAR(alpha->GetValue(), Degrees((56.309932 + 26.565051) / 2), 1e-8);
    EXPECT_NEAR(beta->GetValue(), Degrees(56.309932 - 26.565051), 1e-8);
}
