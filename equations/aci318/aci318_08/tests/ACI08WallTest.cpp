#include "equations/aci318/aci318_08/tests/ACI08TestSupport.h"

using namespace aci08test;

namespace {

class ACI08WallTest : public ACI08EquationTest {};
class ACI08SpecialWallTest : public ACI08EquationTest {};

// Acv 1200 in² of 4000 psi concrete: λ·Acv·√f'c = 75,894.7 lb.
const double kAcvRootFc = 1200.0 * kRootFc;

} // namespace

TEST_F(ACI08WallTest, TwoCurtainsAboveTenInches)
{
    // 14.3.4: more than 10 in thick, two curtains.
    struct Case {
        double thickness, provided;
        double required;
        bool passes;
    };
    const Case cases[] = {{10.0, 1.0, 1.0, true}, {10.01, 1.0, 2.0, false}, {10.01, 2.0, 2.0, true}, {8.0, 2.0, 1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.thickness << " " << c.provided);
        CRecordingProvider values{{VAR_CURTAINS_PROVIDED, c.provided}, {VAR_T_WALL, c.thickness}};
        const std::unique_ptr<CEquation> check = Calculated(2036, values);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_LAYERS_REQUIRED, c.required}}));
        EXPECT_EQ(check->IsSatisfied(), c.passes);
        EXPECT_EQ(check->IsViolated(), !c.passes);
        EXPECT_EQ(check->GetFormulaText(), c.required == 2.0 ? "Wall thickness is greater than 10 inches; 2 curtains required."
                                                             : "Wall thickness not greater than 10 inches; 1 curtain required.");
    }
}

TEST_F(ACI08WallTest, TheWallSteelNotesNameTheClausesOf2008)
{
    // Vu 10,000 lb below φVc/2 = 15,000 lb: chapter 14; a special wall with Vu,s above Acv·√f'c: 21.9.2.1.
    CRecordingProvider low{{VAR_SPECIAL_WALL, 0.0}, {VAR_VU, 10000.0}, {VAR_PHI_VC, 30000.0}, {VAR_FY, kFy},
                           {VAR_DB_HORZ, 0.625},    {VAR_DB_VERT, 0.625}};
    EXPECT_TRUE(Shows(*Calculated(2045, low), "V\xBBu < \xA7" "fV\xBB" "c/2, so Ch 14 provisions apply (see ACI 11.9.8)"));
    CRecordingProvider seismic{{VAR_SPECIAL_WALL, 1.0}, {VAR_VU_SEISMIC, kAcvRootFc + 1.0}, {VAR_ACV, 1200.0}, {VAR_FC, 4000.0}};
    const std::unique_ptr<CEquation> ratios = Calculated(2045, seismic);
    EXPECT_TRUE(Shows(*ratios, "V\xBBu > A\xBB" "c\xBBv*{\xA5" "F'\xBB" "c}, so 21.9.2.1 applies (see ACI 21.9.2.1)"));
    EXPECT_EQ(seismic.GetValue(VAR_RHO_H_MIN), 0.0025);
    CRecordingProvider spacing{{VAR_VU, 20000.0}, {VAR_PHI_VC, 30000.0}, {VAR_LW, 120.0}, {VAR_H, 10.0}};
    EXPECT_TRUE(Shows(*Calculated(2046, spacing), "V\xBBu \xA7\xB3 \xA7" "fV\xBB" "c/2, so Ch 11 provisions apply (see ACI 11.9.8)"));
    EXPECT_EQ(spacing.GetValue(VAR_S2_MAX), 18.0) << "lesser of 120/5, 30, 18";
}

TEST_F(ACI08SpecialWallTest, TwoCurtainsAboveTwiceLambdaAcvRootFc)
{
    // 21.9.2.2: two curtains where Vu > 2·λ·Acv·√f'c = 151,789.3 lb; at equality one, "<=".
    const double limit = 2.0 * kAcvRootFc;
    struct Case {
        double vu, provided;
        double required;
        bool passes;
    };
    const Case cases[] = {{limit, 1.0, 1.0, true}, {limit + 1.0, 1.0, 2.0, false}, {limit + 1.0, 2.0, 2.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vu);
        CRecordingProvider values{{VAR_VU, c.vu}, {VAR_CURTAINS_PROVIDED, c.provided}, {VAR_ACV, 1200.0}, {VAR_FC, 4000.0},
                                  {VAR_SPECIAL_WALL, 1.0}};
        const std::unique_ptr<CEquation> check = Calculated(2037, values);
        EXPECT_EQ(values.GetWrites().back(), (TWrite{VAR_CURTAINS_REQUIRED, c.required}));
        EXPECT_EQ(check->IsSatisfied(), c.passes);
        EXPECT_EQ(check->GetFormulaText(), c.required == 2.0 ? "(two curtains required per 21.9.2.2)" : "(two curtains not required per 21.9.2.2)");
        EXPECT_EQ(ShownIds(*check), (std::vector<int>{2019}));
        EXPECT_NE(ReportRows(*check)[1].Find(c.required == 2.0 ? "    >    " : "    <=    "), -1);
    }
    EXPECT_NEAR(limit, 151789.3, 0.05);
    CRecordingProvider ordinary{{VAR_SPECIAL_WALL, 0.0}};
    const std::unique_ptr<CEquation> off = Calculated(2037, ordinary);
    EXPECT_EQ(ordinary.GetWrites(), (std::vector<TWrite>{{VAR_CURTAINS_REQUIRED, 0.0}}));
    EXPECT_TRUE(ReportRows(*off).empty());
    EXPECT_FALSE(off->IsSatisfied() || off->IsViolated());
}

TEST_F(ACI08SpecialWallTest, TheTieSpacingOfSpecialBoundaryElements)
{
    // so = 4 + (14 − hx)/3 within 4 and 6 in (21.6.4.3(c)); the least of a third of the least
    // dimension, 6·db and so (21.9.6.4(c)).
    const std::pair<double, double> so[] = {{14.0, 4.0}, {8.0, 6.0}, {17.0, 4.0}, {2.0, 6.0}, {11.0, 5.0}};
    for (const auto& [hx, expected] : so) {
        CRecordingProvider values{{VAR_HX_LEGS, hx}};
        EXPECT_EQ(Calculated(2013, values)->GetValue(), expected) << hx;
    }
    CRecordingProvider noHx;
    EXPECT_FALSE(Calculated(2013, noHx)->IsCalculable()) << "no hx, no so (the formula alone would give 8.67 in)";
    struct Case {
        double least, db, so;
        double sMax;
        const char* qualifier;
    };
    const Case cases[] = {
        {18.0, 1.0, 6.0, 6.0, "(s\xBBo, controlled over 1/3 least dimension and 6d\xBB" "b)"},
        {18.0, 1.0, 7.0, 6.0, "(6d\xBB" "b, controlled over 1/3 least dimension and s\xBBo)"},
        {12.0, 1.0, 6.0, 4.0, "(1/3 least dimension, controlled over 6d\xBB" "b and s\xBBo)"},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_LEAST_DIMENSION, c.least}, {VAR_DB, c.db}, {VAR_SO, c.so}};
        const std::unique_ptr<CEquation> tie = Calculated(2038, values);
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{{VAR_S_TIE_MAX, c.sMax}}));
        EXPECT_EQ(tie->GetQualifier(), c.qualifier);
    }
}

TEST_F(ACI08SpecialWallTest, BoundariesWithoutSpecialElements)
{
    // 21.9.6.5(a): ρwb = 6·1.0/900 = 1/150 equals 400/60000 and needs no detailing; 7 bars do.
    struct Case {
        double bars;
        double detailing;
        std::vector<int> shown;
        const char* sign;
    };
    const Case cases[] = {
        {6.0, 0.0, {2014, 2015, 2041}, "    \xA7\xA3    "},
        {7.0, 1.0, {2014, 2015, 2040, 221, 225, 213, 214, 2041}, "    >    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bars);
        CRecordingProvider values{{VAR_ST, 8.0},       {VAR_N_BARS, c.bars},     {VAR_AB, 1.0},        {VAR_AWB, 900.0},
                                  {VAR_FY, kFy},       {VAR_HX_LEGS, 12.0},      {VAR_C_NA, 30.0},     {VAR_LW, 120.0},
                                  {VAR_L_BE, 20.0},    {VAR_VU_SEISMIC, 1000.0}, {VAR_ACV, 1200.0},    {VAR_FC, 4000.0},
                                  {VAR_WEB_BARS_HOOKED, 0.0}};
        const std::unique_ptr<CEquation> provisions = Calculated(2042, values);
        EXPECT_EQ(ShownIds(*provisions), c.shown);
        EXPECT_EQ(values.GetValue(VAR_BOUNDARY_DETAILING_REQUIRED), c.detailing);
        EXPECT_EQ(Shows(*provisions, "Therefore 21.6.4.2 and 21.9.6.4(a) need not be satisfied"), c.detailing == 0.0);
        const std::vector<CString> rows = ReportRows(*provisions);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const CString& row) { return row.Find("\xA7r\xBBw\xBB" "b = ") == 0 && row.Find(c.sign) != -1; }));
    }
    // 21.9.6.5(a) spacing: 8 in at most.
    for (const auto& [st, passes] : {std::pair{8.0, true}, std::pair{8.01, false}}) {
        CRecordingProvider values{{VAR_ST, st}};
        EXPECT_EQ(Calculated(2040, values)->IsSatisfied(), passes) << st;
    }
}

TEST_F(ACI08SpecialWallTest, HorizontalBarsEndInHooksFromLambdaAcvRootFc)
{
    // 21.9.6.5(b): Vu,s ≥ λ·Acv·√f'c restricts the termination; only hooked bars (315 = 1) meet it.
    struct Case {
        double vuSeismic, hooked;
        double restricted;
        bool passes;
    };
    const Case cases[] = {{kAcvRootFc, 1.0, 1.0, true}, {kAcvRootFc, 0.0, 1.0, false}, {kAcvRootFc - 1.0, 0.0, 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vuSeismic << " " << c.hooked);
        CRecordingProvider values{{VAR_VU_SEISMIC, c.vuSeismic}, {VAR_ACV, 1200.0}, {VAR_FC, 4000.0}, {VAR_WEB_BARS_HOOKED, c.hooked}};
        const std::unique_ptr<CEquation> termination = Calculated(2041, values);
        EXPECT_EQ(values.GetValue(VAR_HOOKS_REQUIRED), c.restricted);
        EXPECT_EQ(termination->IsSatisfied(), c.passes);
        EXPECT_EQ(ShownIds(*termination), (std::vector<int>{94})) << "λ worked out, not shown";
    }
    CRecordingProvider outside{{VAR_VU_SEISMIC, kAcvRootFc}, {VAR_ACV, 1200.0}, {VAR_FC, 4000.0}, {VAR_WEB_BARS_HOOKED, 2.0}};
    EXPECT_FALSE(Calculated(2041, outside)->IsCalculable()) << "a hooked flag outside {0, 1}";
}

TEST_F(ACI08SpecialWallTest, VnAgainstEquation21_7WithLambda)
{
    // Eqn 21-7: hw/lw = 2.5 gives αc 2.0, ρt = 0.24/96 = 0.0025: 1200·(2.0·1.0·√4000 + 0.0025·60000)
    // = 1200·(126.49 + 150.0) = 331,789 lb.
    const double limit = 1200.0 * (2.0 * kRootFc + 150.0);
    EXPECT_NEAR(limit, 331789.0, 0.5);
    struct Case {
        double specialWall, vn;
        double limited;
        const char* qualifier;
    };
    const Case cases[] = {
        {1.0, 400000.0, limit, "(limit of ACI 21.9.4.1 controlled)"},
        {1.0, 300000.0, 300000.0, "(upper limit of ACI 21.9.4.1, did not control)"},
        {0.0, 400000.0, 400000.0, "(limit of ACI 21.9.4.1 not applied)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualifier);
        CRecordingProvider values{{VAR_VN, c.vn},        {VAR_SPECIAL_WALL, c.specialWall}, {VAR_LW, 120.0}, {VAR_HW, 300.0},
                                  {VAR_AS_TRANS, 0.24},  {VAR_AG_TRANS, 96.0},             {VAR_ACV, 1200.0}, {VAR_LAMBDA, 1.0},
                                  {VAR_FC, 4000.0},      {VAR_FY, kFy}};
        const std::unique_ptr<CEquation> limited = Calculated(2043, values);
        EXPECT_EQ(limited->GetQualifier(), c.qualifier);
        EXPECT_EQ(ShownIds(*limited), (std::vector<int>{203, 1000, 2016}));
        EXPECT_NEAR(values.GetValue(VAR_VN_MAX), limit, 1e-6);
        EXPECT_NEAR(values.GetValue(VAR_VN), c.limited, 1e-6);
    }
}

TEST_F(ACI08SpecialWallTest, TheWholeWallShearShowsLambdaFirst)
{
    // An ordinary wall: λ, d = 0.8·120 = 96 in, 11-27 (240,434 lb) and 11-28 at Mu/Vu = 120 in
    // (225,862.5 lb), the lesser as Vc; Vs = 0.31·60000·96/12 = 148,800 lb.
    CRecordingProvider values{{VAR_CHAPTER_11_WITH_SEISMIC, 0.0}, {VAR_SPECIAL_WALL, 0.0}, {VAR_MU_CRITICAL, 1.2e6}, {VAR_MU, 1.2e6},
                              {VAR_LW, 120.0},   {VAR_FC, 4000.0}, {VAR_H, 12.0},      {VAR_NU, 0.0},       {VAR_VU_CRITICAL, 1.0e4},
                              {VAR_AV, 0.31},    {VAR_FY, kFy},    {VAR_S2, 12.0},     {VAR_SEISMIC_SHEAR_FIRST, 0.0},
                              {VAR_SEISMIC_SHEAR_SECOND, 0.0}};
    const std::unique_ptr<CEquation> shear = Calculated(2049, values);
    const std::vector<int> shown = ShownIds(*shear);
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ((std::vector<int>(shown.begin(), shown.begin() + 5)), (std::vector<int>{2019, 38, 2006, 2023, 2025}));
    EXPECT_NEAR(values.GetValue(VAR_VC), 225862.5, 0.1);
    EXPECT_EQ(values.GetWrittenIds().back(), VAR_VC);
}
