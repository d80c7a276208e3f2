#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>

using namespace aci318test;

namespace {

class BoundaryProvisionsTest : public ACI318EquationTest {};

// No. 6 web bars of Grade 60 in 4000 psi concrete, uncoated, cover 2 in at 12 in, hooks with side
// cover 2.5 in and extension cover 2 in: ld = 3/40·60000/√4000·0.8/2.5·0.75 = 17.08 in
// (25.4.2.3, ψs 0.8, (cb + Ktr)/db limited to 2.5); ldh = 0.02·0.7·60000/√4000·0.75 = 9.96 in.
CRecordingProvider WebBars(double hooked, double ldProvided, double ldhProvided)
{
    return CRecordingProvider{{VAR_HOOKED, hooked},         {VAR_DB, 0.75},           {VAR_CAST_BELOW_DEPTH, 0.0},
                              {VAR_HORIZONTAL_BARS, 0.0},    {VAR_EPOXY_COATED, 0.0},  {VAR_COVER, 2.0},
                              {VAR_S_CLEAR, 11.25},          {VAR_S, 12.0},            {VAR_FY, 60000.0},
                              {VAR_FC, 4000.0},              {VAR_HOOK_EXTENSION_COVER, 2.0}, {VAR_HOOK_SIDE_COVER, 2.5},
                              {VAR_WEB_BARS_HOOKED, hooked}, {VAR_LD_PROVIDED, ldProvided}, {VAR_LDH_PROVIDED, ldhProvided},
                              {VAR_WEB_BAR_END_DISTANCE, 4.0}, {VAR_AV, 0.44},         {VAR_ASH_ACTUAL, 0.6},
                              {VAR_FYT, 60000.0},            {VAR_ST, 4.0}};
}

const double kLd = 3.0 / 40.0 * 60000.0 / std::sqrt(4000.0) * 0.8 / 2.5 * 0.75;
const double kLdh = 0.02 * 0.7 * 60000.0 / std::sqrt(4000.0) * 0.75;

} // namespace

TEST_F(BoundaryProvisionsTest, WebBarsDevelopInTheConfinedCore)
{
    EXPECT_NEAR(kLd, 17.08, 0.005);
    EXPECT_NEAR(kLdh, 9.96, 0.005);
    struct Case {
        double hooked, ldProvided, ldhProvided;
        bool passes;
    };
    const Case cases[] = {{0.0, 17.1, 0.0, true}, {0.0, 17.0, 30.0, false}, {1.0, 0.0, 10.0, true}, {1.0, 30.0, 9.9, false}};
    for (const Case& c : cases) {
        CRecordingProvider values = WebBars(c.hooked, c.ldProvided, c.ldhProvided);
        const std::unique_ptr<CEquation> part = Calculated(4146, values);
        EXPECT_EQ(part->IsSatisfied(), c.passes) << c.hooked << " " << c.ldProvided << " " << c.ldhProvided;
        EXPECT_NEAR(values.GetValue(c.hooked == 1.0 ? VAR_LDH : VAR_LD), c.hooked == 1.0 ? kLdh : kLd, 1e-9);
    }

    CRecordingProvider values = WebBars(0.0, 24.0, 0.0);
    const std::unique_ptr<CEquation> check = Calculated(4144, values);
    const CEquationList& shown = check->GetDisplayedItems();
    ASSERT_EQ(shown.GetSize(), 6);
    EXPECT_EQ(shown[0]->GetFormulaText(), "Check requirement for bars to extend to within 6 inches of wall end:");
    EXPECT_TRUE(shown[1]->IsSatisfied()) << "4 in from the wall end";
    EXPECT_TRUE(shown[3]->IsSatisfied()) << "24 in against ld 17.08 in";
    EXPECT_TRUE(shown[5]->IsSatisfied()) << "0.6·60000/4 = 9,000 ≥ 0.44·60000/12 = 2,200 lb/in";
    EXPECT_FALSE(check->IsSatisfied());
}

TEST_F(BoundaryProvisionsTest, BoundariesWithoutSpecialElements)
{
    // ρwb = 1·0.79/192 = 0.0041 ≤ 400/60000 = 0.0067: no 18.7.5.2 detailing; 4·0.79/192 = 0.0165
    // exceeds it: the extent, the detailing and the tie spacing are checked.
    for (double bars : {1.0, 4.0}) {
        CRecordingProvider values{{VAR_ST, 6.0},      {VAR_N_BARS, bars},   {VAR_AB, 0.79},    {VAR_AWB, 192.0},
                                  {VAR_FY, 60000.0},  {VAR_L_BE, 15.0},     {VAR_C_NA, 30.0},  {VAR_LW, 120.0},
                                  {VAR_DB, 1.0},      {VAR_D_TIE, 0.5},     {VAR_HX, 8.0},     {VAR_T_BE, 12.0},
                                  {VAR_SECTION_HEIGHT, 60.0}, {VAR_MU, 6.0e6}, {VAR_VU, 50000.0}, {VAR_HW, 480.0},
                                  {VAR_VU_SEISMIC, 1000.0}, {VAR_ACV, 960.0}, {VAR_FC, 4000.0}, {VAR_WEB_BARS_HOOKED, 0.0}};
        const std::unique_ptr<CEquation> provisions = Calculated(4148, values);
        EXPECT_EQ(values.GetValue(VAR_BOUNDARY_DETAILING_REQUIRED), bars == 4.0 ? 1.0 : 0.0);
        std::vector<int> subs;
        for (int i = 0; i < provisions->GetSubEquations().GetSize(); ++i)
            subs.push_back(provisions->GetSubEquations()[i]->GetId());
        EXPECT_EQ(subs, bars == 4.0 ? (std::vector<int>{4037, 4038, 4138, 4117, 4149, 4150}) : (std::vector<int>{4037, 4038, 4150}));
        const std::vector<CString> rows = ReportRows(*provisions);
        EXPECT_EQ(rows.front(), "18.10.6.5(a):");
        EXPECT_EQ(std::count(rows.begin(), rows.end(), CString("Therefore 18.7.5.2(a) through (e) need not be satisfied")), bars == 1.0 ? 1 : 0);
        EXPECT_TRUE(provisions->IsCalculable()) << bars;
    }
}

TEST_F(BoundaryProvisionsTest, EveryIdentifierOfTheEditionMakesItsClass)
{
    for (int id = 4000; id <= 4236; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
    }
    EXPECT_EQ(Create(4080)->GetTitle(), "12_5 Required Dowel Ld Unratioed Tension Hooked");
    EXPECT_EQ(Create(4081)->GetTitle(), "@EQN_NAME@");
    EXPECT_EQ(Create(3999), nullptr);
    EXPECT_EQ(Create(4237), nullptr);
}
