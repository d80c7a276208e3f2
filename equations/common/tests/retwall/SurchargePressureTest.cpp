/*
 * Runs the surcharge pressure equation, 13045, on inputs held in a recording provider, then checks
 * what it shows, what it writes and which variables it names as not calculable. The tests start
 * from one common soil and load, override single values where they need to, and calculate a fresh
 * equation before reading any result. Shown items and report rows come from the equation, numbers
 * from the provider's log of writes.
 */
#include "equations/common/retwall/RetainingWallVariables.h"
#include "equations/common/tests/retwall/RetainingWallTestSupport.h"

#include <map>

using namespace retwalltest;

namespace {

class SurchargePressureTest : public EnglishUnitsTest {};

// q 100 psf on a soil of φ 30° behind a vertical back with δ 20° under a level fill; γ 120 pcf,
// γfluid 35 pcf.
CRecordingProvider Surcharge(double theory)
{
    return CRecordingProvider{{RWV_Q, Psf(100.0)},        {RWV_SURCHARGE_FROM_DEPTH, 0.0}, {RWV_THEORY, theory},
                              {RWV_ALPHA, 0.0},           {RWV_PHI, Degrees(30.0)},        {RWV_DELTA, Degrees(20.0)},
                              {RWV_BETA, Degrees(90.0)},  {RWV_GAMMA, Pcf(120.0)},         {RWV_GAMMA_FLUID, Pcf(35.0)}};
}

// The results the equation writes last, in this order. Earlier writes, such as RWV_K under the
// equivalent fluid theory, are not listed.
const std::vector<int> kSurchargeResults = {RWV_KA, RWV_KO, RWV_SIGMA_SURCHARGE, RWV_SIGMA_H, RWV_ALPHA_P};

} // namespace

TEST_F(SurchargePressureTest, TheSurchargePressureIsTheTheorysCoefficientTimesQ)
{
    struct Case {
        double theory;
        double coefficient;
        int coefficientId;
        std::vector<CString> shown;
    };
    // With φ 30° Rankine gives (1 − 0.5)/(1 + 0.5) = 1/3 and at rest 1 − 0.5 = 0.5; the fluid
    // weights give 35/120, about 0.2917. Coulomb comes out below Rankine because δ 20° brings in
    // wall friction.
    const Case cases[] = {
        {0.0, 1.0 / 3.0, RWV_KA, Texts({"Rankine Active Earth Pressure Theory", "Rankine Ka No Slope", "Rankine Surcharge Pressure"})},
        {2.0, 0.297314, RWV_KA, Texts({"Coulomb Active Earth Pressure Theory", "Coulomb Surcharge Pressure"})},
        {4.0, 0.5, RWV_KO, Texts({"At-Rest Earth Pressure Theory", "At Rest Surcharge Pressure"})},
        {5.0, 35.0 / 120.0, RWV_K, Texts({"Equivalent Fluid Pressure", "EFP Back Calculated K", "EFP Surcharge Pressure"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Surcharge(c.theory);
        const std::unique_ptr<CEquation> surcharge = Create(13045);
        surcharge->Calculate(&values);

        EXPECT_EQ(ShownItems(*surcharge), c.shown) << c.theory;
        const std::vector<int> written = values.GetWrittenIds();
        // Comparing only the tail leaves room for values that a theory writes beforehand; the
        // iterator arithmetic needs at least five writes.
        EXPECT_EQ(std::vector<int>(written.end() - 5, written.end()), kSurchargeResults);
        const std::map<int, double> kept = Kept(values);
        EXPECT_NEAR(kept.at(c.coefficientId), c.coefficient, 1e-6) << c.theory;
        EXPECT_NEAR(kept.at(RWV_SIGMA_SURCHARGE), c.coefficient * Psf(100.0), 1e-6) << c.theory;
        EXPECT_EQ(kept.at(RWV_SIGMA_H), kept.at(RWV_SIGMA_SURCHARGE));
        EXPECT_EQ(kept.at(RWV_ALPHA_P), 0.0);
        EXPECT_EQ(kept.at(c.coefficientId == RWV_KO ? RWV_KA : RWV_KO), 0.0) << "the other coefficient stays 0";
        EXPECT_TRUE(surcharge->IsCalculable());
    }
}

TEST_F(SurchargePressureTest, AnAddedDepthOfSoilReplacesQ)
{
    CRecordingProvider values = Surcharge(4.0);
    // This q stays in place to show that it is ignored: if used, it would give 0.5·100 = 50
    // instead of 0.5·1.2 = 0.6.
    values.Give(RWV_Q, 100.0);
    values.Give(RWV_SURCHARGE_FROM_DEPTH, 1.0);
    values.Give(RWV_GAMMA, 0.05);
    values.Give(RWV_H_SURCHARGE, 24.0);
    const std::unique_ptr<CEquation> surcharge = Create(13045);
    surcharge->Calculate(&values);

    EXPECT_EQ(ShownItems(*surcharge),
              Texts({"Surcharge q From Addl Depth", "At-Rest Earth Pressure Theory", "At Rest Surcharge Pressure"}));
    const std::map<int, double> kept = Kept(values);
    EXPECT_NEAR(kept.at(RWV_Q_FROM_DEPTH), 1.2, 1e-15) << "0.05·24";
    EXPECT_NEAR(kept.at(RWV_SIGMA_SURCHARGE), 0.5 * 1.2, 1e-15);
}

TEST_F(SurchargePressureTest, APassiveTheoryIsRefusedAndAnUnknownOneCalculatesNothing)
{
    struct Case {
        double theory;
        std::vector<CString> shown;
        double sigmaH;
    };
    // Theories 3 and 1 show the refusal and put a huge finite number in RWV_SIGMA_H; theory 6
    // shows nothing and leaves it at 0.
    const Case cases[] = {
        {3.0, Texts({"Error: Can't use a passive earth pressure theory in this situation"}), 999999999999.0},
        {1.0, Texts({"Error: Can't use a passive earth pressure theory in this situation"}), 999999999999.0},
        {6.0, {}, 0.0},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Surcharge(c.theory);
        const std::unique_ptr<CEquation> surcharge = Create(13045);
        surcharge->Calculate(&values);
        EXPECT_EQ(ShownItems(*surcharge), c.shown) << c.theory;
        const std::vector<CRecordingProvider::TWrite> published = {
            {RWV_KA, 0.0}, {RWV_KO, 0.0}, {RWV_SIGMA_SURCHARGE, 0.0}, {RWV_SIGMA_H, c.sigmaH}, {RWV_ALPHA_P, 0.0}};
        // The whole log is compared, so the five results must be written once each and in order
        // even when nothing could be calculated.
        EXPECT_EQ(values.GetWrites(), published) << c.theory;
        EXPECT_EQ(surcharge->GetNotCalculableVariables(), Texts({"theory"})) << c.theory;
    }
}

TEST_F(SurchargePressureTest, TheLineShowsTheCoefficientAndQ)
{
    CRecordingProvider values = Surcharge(0.0);
    values.Give(RWV_Q, Psf(100.0));
    const std::unique_ptr<CEquation> surcharge = Create(13045);
    surcharge->Calculate(&values);
    // The literal is split before the a because a hex escape takes in every hex digit that follows
    // it, so the a would become part of the number.
    EXPECT_EQ(ReportRows(*surcharge).back(), "\xA7s\xBBs\xBBu\xBBr=K\xBB" "a*q = (0.3333)*(100 psf) = 33.33 psf");

    CRecordingProvider withoutQ = Surcharge(0.0);
    withoutQ.RemoveAll();
    // Only the theory and φ are given back. Just q may be named as missing, so the absent slope,
    // wall angles and depth flag must not be reported.
    withoutQ.Give(RWV_THEORY, 0.0);
    withoutQ.Give(RWV_PHI, Degrees(30.0));
    const std::unique_ptr<CEquation> missing = Create(13045);
    missing->Calculate(&withoutQ);
    EXPECT_EQ(missing->GetNotCalculableVariables(), Texts({"q"}));
}
