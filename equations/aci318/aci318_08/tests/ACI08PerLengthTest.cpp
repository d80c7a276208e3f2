#include "equations/aci318/aci318_08/tests/ACI08TestSupport.h"

#include <limits>

using namespace aci08test;

namespace {

class ACI08PerLengthTest : public ACI08EquationTest {};

// A 12 in section per inch of wall in 4000 psi concrete: #5 at 12 in (As 0.31/12 in²/in) at d 9 in,
// S = 12²/6 = 24 in³/in; reinforced (303 = 0) or plain (303 = 1), not cast against soil.
CRecordingProvider Section(double unreinforced)
{
    return CRecordingProvider{{VAR_UNREINFORCED, unreinforced}, {VAR_AS_PER_LENGTH, 0.31 / 12.0}, {VAR_FY, kFy},
                              {VAR_D, 9.0},                     {VAR_SM, 24.0},                   {VAR_H, 12.0},
                              {VAR_CAST_AGAINST_SOIL, 0.0},     {VAR_FC, 4000.0}};
}

} // namespace

TEST_F(ACI08PerLengthTest, ThePlainRoadUsesThePhiOfTheEdition)
{
    // 22.5.1: Mn = min(5·√4000·24, 0.85·4000·24) = 7589.5 lb·in/in (tension), φ 0.60 of 9.3.5:
    // φMn = 4553.7 lb·in/in. Reinforced: a = 0.025833·60000/3400 = 0.45588 in, φMn =
    // 0.9·0.025833·60000·(9 − 0.22794) = 1395·8.77206 = 12,237.0 lb·in/in, φ 0.9 worked out but not shown.
    struct Case {
        double unreinforced;
        std::vector<int> shown;
        double phiMn;
    };
    const double as = 0.31 / 12.0;
    const double a = as * kFy / (0.85 * 4000.0);
    const Case cases[] = {
        {0.0, {26, 11}, 0.9 * as * kFy * (9.0 - a / 2.0)},
        {1.0, {234, 2021, 91}, 0.6 * 5.0 * kRootFc * 24.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unreinforced);
        CRecordingProvider values = Section(c.unreinforced);
        const std::unique_ptr<CEquation> capacity = Calculated(2047, values);
        EXPECT_EQ(ShownIds(*capacity), c.shown);
        EXPECT_NEAR(values.GetValue(VAR_PHI_MN_PER_LENGTH), c.phiMn, 1e-6);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_MN_PER_LENGTH);
        EXPECT_EQ(Shows(*capacity, "Unreinforced, use plain concrete provisions:  ACI 22.5.1"), c.unreinforced == 1.0);
        EXPECT_EQ(Shows(*capacity, "\xA7" "f~u = 0.60"), c.unreinforced == 1.0);
    }
    EXPECT_NEAR(0.9 * as * kFy * (9.0 - a / 2.0), 12237.0, 0.05);
}

TEST_F(ACI08PerLengthTest, TheMomentCheckComparesPhiMnWithMu)
{
    // Plain: φMn = 0.6·5·√4000·24 = 4553.7 lb·in/in against Mu; a strength that is not a number fails.
    struct Case {
        double fc, mu;
        bool passes;
        const char* sign;
    };
    const Case cases[] = {
        {4000.0, 4553.0, true, "    \xA7\xB3    "},
        {4000.0, 4554.0, false, "    <    "},
        {std::numeric_limits<double>::quiet_NaN(), 1.0, false, "    <    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mu);
        CRecordingProvider values = Section(1.0);
        values.Give(VAR_FC, c.fc);
        values.Give(VAR_MU_PER_LENGTH, c.mu);
        const std::unique_ptr<CEquation> check = Calculated(2048, values);
        EXPECT_EQ(check->IsSatisfied(), c.passes);
        EXPECT_EQ(check->IsViolated(), !c.passes);
        EXPECT_NE(check->GetFormulaText().Find(c.sign), -1) << check->GetFormulaText().GetString();
        EXPECT_EQ(ShownIds(*check), (std::vector<int>{234, 2021, 91}));
    }
}

TEST_F(ACI08PerLengthTest, TheShearClassesShowLambda)
{
    // 11.2.1 per length: φVn = 0.75·2·1.0·√4000·9 = 853.815 lb/in; plain 22.5.4: 0.60·(4/3)·√4000·12
    // = 607.16 lb/in. The check shows λ first on both roads, the full calculation on the
    // reinforced road only (the plain road works λ out inside its Vn).
    struct Case {
        int id;
        double unreinforced;
        std::vector<int> shown;
        double phiVn;
    };
    const double reinforced = 0.75 * (2.0 * 1.0 * kRootFc * 9.0);
    const double plain = 0.6 * (4.0 / 3.0 * kRootFc * 12.0);
    const Case cases[] = {
        {2051, 0.0, {2019, 2002, 32}, reinforced},
        {2051, 1.0, {2044, 2021, 93}, plain},
        {2050, 0.0, {2019, 2002, 32}, reinforced},
        {2050, 1.0, {2019, 2044, 2021, 93}, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.unreinforced);
        CRecordingProvider values = Section(c.unreinforced);
        values.Give(VAR_VU_PER_LENGTH, c.phiVn);
        const std::unique_ptr<CEquation> shear = Calculated(c.id, values);
        EXPECT_EQ(ShownIds(*shear), c.shown);
        EXPECT_NEAR(values.GetValue(VAR_PHI_VN_PER_LENGTH), c.phiVn, 1e-9);
        if (c.id == 2050) {
            EXPECT_TRUE(shear->IsSatisfied()) << "capacity equal to demand";
            EXPECT_NE(shear->GetFormulaText().Find("    \xA7\xB3    "), -1);
        }
    }
    EXPECT_NEAR(reinforced, 853.815, 0.001);
    EXPECT_NEAR(plain, 607.16, 0.005);

    CRecordingProvider values = Section(0.0);
    values.Give(VAR_FC, std::numeric_limits<double>::quiet_NaN());
    values.Give(VAR_VU_PER_LENGTH, 1.0);
    const std::unique_ptr<CEquation> check = Calculated(2050, values);
    EXPECT_TRUE(check->IsViolated());
    EXPECT_NE(check->GetFormulaText().Find("    <    "), -1);
}
