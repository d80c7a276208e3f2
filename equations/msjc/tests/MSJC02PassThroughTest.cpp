#include "equations/msjc/tests/MSJC02TestSupport.h"

using namespace msjc02test;

namespace {

class MSJC02PassThroughTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02PassThroughTest, CopiesRenameTheirInputAndOnlyVuIsItsOwnValue)
{
    struct Case {
        int equationId;
        int inputId;
        int outputId;
        bool valueIsCopy;
    };
    const Case cases[] = {
        {7065, MVAR_D_TOTAL, MVAR_DV, false},        {7066, MVAR_AV_PROVIDED, MVAR_AV, false},
        {7067, MVAR_P, MVAR_PU, false},              {7068, MVAR_P_PER_LENGTH, MVAR_PU_PER_LENGTH, false},
        {7069, MVAR_M, MVAR_MU, false},              {7070, MVAR_M_PER_LENGTH, MVAR_MU_PER_LENGTH, false},
        {7071, MVAR_V, MVAR_VU, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equationId);
        CRecordingProvider given{{c.inputId, 12500.0}};
        const std::unique_ptr<CEquation> copy = Calculated(c.equationId, given);
        EXPECT_EQ(given.GetWrites(), (std::vector<TWrite>{{c.outputId, 12500.0}}));
        EXPECT_EQ(copy->GetValue(), c.valueIsCopy ? 12500.0 : 0.0);
        EXPECT_EQ(copy->GetFormulaText(), "");
        CRecordingProvider missing;
        Calculated(c.equationId, missing);
        EXPECT_EQ(missing.GetWrites(), (std::vector<TWrite>{{c.outputId, 0.0}})) << "a missing input is published as 0";
    }
}

TEST_F(MSJC02PassThroughTest, EchoesShowTheirValueAndSourceAndPublishNothing)
{
    CRecordingProvider given{{MVAR_PHI_MN, 1.0}, {MVAR_M_ALLOW, kInf}, {MVAR_FR, 250.0}};
    const std::unique_ptr<CEquation> moment = Calculated(7072, given);
    EXPECT_EQ(moment->GetFormulaText(), "M\xBB" "a\xBBl\xBBl\xBBo\xBBw = INF");
    EXPECT_EQ(moment->GetQualifier(), "(from interaction diagram given P)");
    const std::unique_ptr<CEquation> rupture = Calculated(7117, given);
    EXPECT_EQ(rupture->GetFormulaText(), "f\xBBr = 250 psi");
    EXPECT_EQ(rupture->GetQualifier(), "(from MSJC-02 table 3.1.7.2.1)");
    const std::unique_ptr<CEquation> inPlane = Calculated(7118, given);
    EXPECT_EQ(inPlane->GetFormulaText(), "");
    EXPECT_TRUE(given.GetWrites().empty());
}

TEST_F(MSJC02PassThroughTest, ThePiAndTheFactorsPublishTheirConstants)
{
    const std::pair<int, TWrite> constants[] = {{7064, {MVAR_PI, 3.14159}},
                                                {7113, {MVAR_PHI_REINFORCED, 0.9}},
                                                {7114, {MVAR_PHI_UNREINFORCED, 0.6}},
                                                {7115, {MVAR_PHI_SHEAR, 0.8}},
                                                {7116, {MVAR_PHI_DEVELOPMENT, 0.8}}};
    for (const auto& [id, write] : constants) {
        CRecordingProvider values;
        EXPECT_EQ(Calculated(id, values)->GetValue(), write.second) << id;
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{write})) << id;
    }
}
