#include "equations/aci318/tests/ACI14TestSupport.h"

using namespace aci318test;

namespace {

class DowelDevelopmentTest : public ACI318EquationTest {};

// Pub 100,000 lb on φPnc 80,000 lb leaves Pus 20,000 lb; φPns = 0.65·1.2·60000 = 46,800 lb;
// ratio 20,000/46,800 = 0.42735. No. 6 dowels.
CRecordingProvider Dowels(double barCase, double ldReq)
{
    return CRecordingProvider{{VAR_PUB, 100000.0}, {VAR_PUT, 0.0},          {VAR_PHI_PNC, 80000.0}, {VAR_PHI_PNS, 46800.0},
                              {VAR_DOWEL_CASE, barCase}, {VAR_LD_REQ, ldReq}, {VAR_DB, 0.75}};
}

} // namespace

TEST_F(DowelDevelopmentTest, TheRatioedLengthKeepsTheLeastOfItsCase)
{
    // ACI 318-14 25.4.10.1 with the least lengths of 25.4.2.1, 25.4.3.1 and 25.4.9.1: straight
    // 17.08·0.42735 = 7.30 → 12 in; hooked 9.96·0.42735 = 4.26 → max(8·0.75, 6) = 6 in;
    // compression 18.97·0.42735 = 8.11 in.
    const double ratio = 20000.0 / 46800.0;
    struct Case {
        double barCase, ldReq;
        double required;
        const char* qualifier;
    };
    const Case cases[] = {
        {0.0, 17.08, 12.0, "\xA7\xB3 12 in"},
        {1.0, 9.96, 6.0, "\xA7\xB3 6 in"},
        {2.0, 18.97, 18.97 * ratio, "\xA7\xB3 8 in"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values = Dowels(c.barCase, c.ldReq);
        const std::unique_ptr<CEquation> required = Calculated(4235, values);
        EXPECT_NEAR(values.GetValue(VAR_DOWEL_BEARING_RATIO), ratio, 1e-12);
        EXPECT_NEAR(values.GetValue(VAR_LD_REQ_DOWEL), c.required, 1e-9) << c.barCase;
        EXPECT_TRUE(required->IsCalculable()) << c.barCase;
        const std::vector<int> written = values.GetWrittenIds();
        EXPECT_EQ(std::vector<int>(written.end() - 2, written.end()), (std::vector<int>{VAR_DOWEL_BEARING_RATIO, VAR_LD_REQ_DOWEL}));
        const CEquation& byCase = *required->GetDisplayedItems()[2];
        EXPECT_EQ(byCase.GetId(), 4233);
        EXPECT_EQ(byCase.GetSubEquations()[0]->GetQualifier(), c.qualifier);
    }
    EXPECT_NEAR(17.08 * ratio, 7.30, 0.005);
    EXPECT_NEAR(9.96 * ratio, 4.26, 0.005);
    EXPECT_NEAR(18.97 * ratio, 8.11, 0.005);

    // A ratio above 1 takes the full length; exactly 1 the ratioed one.
    for (double phiPns : {20000.0, 10000.0}) {
        CRecordingProvider values = Dowels(2.0, 18.97);
        values.Give(VAR_PHI_PNS, phiPns);
        const std::unique_ptr<CEquation> required = Calculated(4235, values);
        EXPECT_EQ(required->GetDisplayedItems()[2]->GetId(), phiPns == 20000.0 ? 4233 : 4234);
        EXPECT_NEAR(values.GetValue(VAR_LD_REQ_DOWEL), 18.97, 1e-9);
    }
}

TEST_F(DowelDevelopmentTest, TheCheckFailsOnACaseOrCapacityItCannotUse)
{
    CRecordingProvider values = Dowels(0.0, 17.08);
    values.Give(VAR_LD, 12.0);
    Calculated(4235, values);
    EXPECT_TRUE(Calculated(4236, values)->IsSatisfied()) << "12 in against 12 in";

    for (int badInput : {0, 1}) {
        CRecordingProvider bad = Dowels(badInput == 0 ? 3.0 : 0.0, 17.08);
        if (badInput == 1)
            bad.Give(VAR_PHI_PNS, 0.0);
        bad.Give(VAR_LD, 60.0);
        const std::unique_ptr<CEquation> required = Calculated(4235, bad);
        EXPECT_FALSE(required->IsCalculable()) << badInput;
        const std::unique_ptr<CEquation> check = Calculated(4236, bad);
        EXPECT_TRUE(check->IsViolated()) << badInput;
    }
    CRecordingProvider ratio{{VAR_PU_DOWEL, 20000.0}, {VAR_PHI_PNS, 0.0}};
    EXPECT_EQ(Calculated(4074, ratio)->GetFormulaText().Right(6), " = INF");
}
