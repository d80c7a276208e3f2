#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>

using namespace aci318test;

namespace {

class DevelopmentFactorsTest : public ACI318EquationTest {};
class StraightDevelopmentTest : public ACI318EquationTest {};

// A bar of Grade 60 in 4000 psi concrete, vertical, uncoated.
CRecordingProvider Bar(double db, double cover, double spacing)
{
    return CRecordingProvider{{VAR_DB, db}, {VAR_CAST_BELOW_DEPTH, 0.0}, {VAR_HORIZONTAL_BARS, 0.0},
                              {VAR_EPOXY_COATED, 0.0}, {VAR_COVER, cover}, {VAR_S_CLEAR, spacing - db},
                              {VAR_S, spacing}, {VAR_FY, 60000.0}, {VAR_FC, 4000.0}};
}

// ACI 318-14 25.4.2.3 with λ 1 and Ktr 0.
double DevelopmentLength(double fy, double fc, double db, double psiProduct, double confinement)
{
    return 3.0 / 40.0 * fy / std::sqrt(fc) * psiProduct / confinement * db;
}

std::vector<CString> Qualifiers(const CEquation& equation)
{
    std::vector<CString> qualifiers;
    for (const CEquation* item : equation.GetDisplayedItems())
        qualifiers.push_back(item->GetQualifier());
    return qualifiers;
}

} // namespace

TEST_F(StraightDevelopmentTest, TheLengthsOfTheCode)
{
    struct Case {
        const char* what;
        double db, cover, spacing, fc, fy;
        bool horizontal, aci19;
        double ld;
    };
    const Case cases[] = {
        {"#6, cb 2.375: (cb + Ktr)/db = 3.17 limited at 2.5", 0.75, 2.0, 12.0, 4000.0, 60000.0, false, false,
         DevelopmentLength(60000.0, 4000.0, 0.75, 0.8, 2.5)},
        {"#6, more than 12 in cast below: ψt 1.3", 0.75, 2.0, 12.0, 4000.0, 60000.0, true, false,
         DevelopmentLength(60000.0, 4000.0, 0.75, 1.3 * 0.8, 2.5)},
        {"#8, cb 2.0: the normal form", 1.0, 1.5, 4.0, 4000.0, 60000.0, false, false,
         DevelopmentLength(60000.0, 4000.0, 1.0, 1.0, 2.0)},
        {"#4 at 5000 psi: 10.18 in, the 12 in minimum", 0.5, 1.5, 12.0, 5000.0, 60000.0, false, false, 12.0},
        {"#6 of Grade 80 in ACI 318-19 mode: ψg 1.15", 0.75, 2.0, 12.0, 4000.0, 80000.0, false, true,
         DevelopmentLength(80000.0, 4000.0, 0.75, 0.8 * 1.15, 2.5)},
    };
    const double expected[] = {17.08, 22.20, 35.58, 12.0, 26.18};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_NEAR(c.ld, expected[i], 0.005) << c.what;
        const CACI19ModeGuard mode(c.aci19);
        CRecordingProvider values = Bar(c.db, c.cover, c.spacing);
        values.Give(VAR_FC, c.fc);
        values.Give(VAR_FY, c.fy);
        values.Give(VAR_HORIZONTAL_BARS, c.horizontal ? 1.0 : 0.0);
        values.Give(VAR_CAST_BELOW_DEPTH, 18.0);
        const std::unique_ptr<CEquation> development = Calculated(4203, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.what;
        EXPECT_TRUE(development->IsCalculable()) << c.what;
    }
    EXPECT_NEAR(DevelopmentLength(60000.0, 5000.0, 0.5, 0.8, 2.5), 10.18, 0.005);
}

TEST_F(StraightDevelopmentTest, TheLinesOfTheCalculation)
{
    CRecordingProvider values = Bar(0.75, 2.0, 12.0);
    const std::unique_ptr<CEquation> development = Calculated(4203, values);
    EXPECT_EQ(ReportRows(*development), Texts({
        "\xA7y\xBBt = 1.0",
        "\xA7y\xBB" "e = 1.0",
        "\xA7y\xBBs = 0.80",
        "\xA7l = 1.0",
        "s/2 = (12 in)/2 = 6 in",
        "cover+d\xBB" "b/2 = (2 in)+(0.75 in)/2 = 2.38 in",
        "c\xBB" "b = 2.38 in",
        "K\xBBt\xBBr = 0.0",
        "{c\xBB" "b+K\xBBt\xBBr}\xF7" "d\xBB" "b = {(2.38 in)+(0.0)}\xF7(0.75 in) = 3.1667",
        "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs}\xF7" "2.5})*d\xBB" "b = "
        "[{3.\xF7" "40}*{(60000 psi)\xF7{(1.0)*\xA5(4000 psi)}}*{{(1.0)*(1.0)*(0.80)}\xF7" "2.5}]*(0.75 in) = 17.08 in",
    }));
    EXPECT_EQ(Qualifiers(*development),
              Texts({"(bars are not horizontal)", "", "", "(normal weight concrete)", "(lesser of half spacing, ctr to surface)",
                     "(no transverse reinforcement)", "", "", ""}));
    EXPECT_EQ(development->GetDisplayedItems()[1]->GetDisplayedItems()[0]->GetQualifier(), "(bar not epoxy coated)");
    EXPECT_EQ(development->GetDisplayedItems()[2]->GetDisplayedItems()[0]->GetQualifier(), "(bars are #6 or smaller)");
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PSI_T, VAR_PSI_E, VAR_PSI_E, VAR_PSI_S, VAR_PSI_S, VAR_LAMBDA, VAR_CB,
                                                         VAR_KTR, VAR_LD, VAR_LD, VAR_LD_UNMODIFIED, VAR_LD}))
        << "112 through the form, the modifiers, then 114 and 112 of its own";

    const CACI19ModeGuard mode(true);
    CRecordingProvider grade80 = Bar(0.75, 2.0, 12.0);
    grade80.Give(VAR_FY, 80000.0);
    const std::vector<CString> rows = ReportRows(*Calculated(4203, grade80));
    EXPECT_EQ(rows[3], "\xA7y\xBBg = 1.15");
    EXPECT_EQ(rows.back(), "l\xBB" "d=({3.\xF7" "40}*{f\xBBy\xF7{\xA7l*\xA5" "F'\xBB" "c}}*{{\xA7y\xBBt*\xA7y\xBB" "e*\xA7y\xBBs*\xA7y\xBBg}\xF7" "2.5})*d\xBB" "b = "
                           "[{3.\xF7" "40}*{(80000 psi)\xF7{(1.0)*\xA5(4000 psi)}}*{{(1.0)*(1.0)*(0.80)*(1.150)}\xF7" "2.5}]*(0.75 in) = 26.18 in");
}

TEST_F(StraightDevelopmentTest, TheConfinementTermChoosesTheFormAtTwoAndAHalf)
{
    // db 1 in, cover 5 in: cb is half the spacing.
    struct Case {
        double spacing;
        int form;
    };
    for (const Case& c : {Case{5.0, 4065}, Case{4.9998, 4064}}) {
        CRecordingProvider values = Bar(1.0, 5.0, c.spacing);
        const std::unique_ptr<CEquation> development = Calculated(4203, values);
        const auto& shown = development->GetDisplayedItems();
        EXPECT_EQ(shown[shown.GetSize() - 2]->GetId(), c.form) << c.spacing;
        EXPECT_EQ(shown.GetSize(), c.form == 4065 ? 9 : 8) << "the note of the ratio only for the limited form";
    }
}

TEST_F(StraightDevelopmentTest, TheExcessReinforcementRatioShortensTheLength)
{
    // 25.4.10: 17.08 × 0.8 = 13.66 in; a ratio of 1.0, or the reduction not allowed, leaves it.
    const double ld = DevelopmentLength(60000.0, 4000.0, 0.75, 0.8, 2.5);
    struct Case {
        double allowed, ratio;
        double ld;
    };
    for (const Case& c : {Case{1.0, 0.8, ld * 0.8}, Case{1.0, 1.0, ld}, Case{0.0, 0.8, ld}}) {
        CRecordingProvider values = Bar(0.75, 2.0, 12.0);
        values.Give(VAR_EXCESS_REDUCTION, c.allowed);
        values.Give(VAR_EXCESS_REINFORCEMENT_RATIO, c.ratio);
        const std::unique_ptr<CEquation> development = Calculated(4203, values);
        EXPECT_NEAR(values.GetValue(VAR_LD), c.ld, 1e-9) << c.allowed << " " << c.ratio;
        EXPECT_NEAR(values.GetValue(VAR_LD_UNMODIFIED), ld, 1e-9);
    }
    EXPECT_NEAR(ld * 0.8, 13.66, 0.005);

    CRecordingProvider reduced = Bar(0.75, 2.0, 12.0);
    reduced.Give(VAR_EXCESS_REDUCTION, 1.0);
    reduced.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.8);
    EXPECT_EQ(ReportRows(*Calculated(4203, reduced)).back(),
              "Factoring l\xBB" "d by the excess reinforcement ratio (0.8000) per 25.4.10:  l\xBB" "d = 13.66 in");

    CRecordingProvider wrapped = Bar(0.75, 2.0, 12.0);
    wrapped.Give(VAR_EXCESS_REDUCTION, 1.0);
    wrapped.Give(VAR_EXCESS_REINFORCEMENT_RATIO, 0.8);
    Calculated(4204, wrapped);
    EXPECT_NEAR(wrapped.GetValue(VAR_LD), ld, 1e-9) << "the wrapper switches the reduction off";
    const std::vector<int> written = wrapped.GetWrittenIds();
    EXPECT_EQ(std::vector<int>(written.begin(), written.begin() + 2),
              (std::vector<int>{VAR_EXCESS_REDUCTION, VAR_EXCESS_REINFORCEMENT_RATIO}));
    EXPECT_EQ(wrapped.GetWrites()[0].second, 0.0);
    EXPECT_EQ(wrapped.GetWrites()[1].second, 0.0);
}

TEST_F(StraightDevelopmentTest, TheRatioOfMomentsWhereTheReductionIsAllowed)
{
    CRecordingProvider values{{VAR_MU_PER_LENGTH, 20000.0}, {VAR_PHI_MN_PER_LENGTH, 25000.0}, {VAR_EXCESS_REDUCTION, 1.0}};
    const std::unique_ptr<CEquation> ratio = Calculated(4217, values);
    EXPECT_DOUBLE_EQ(values.GetValue(VAR_EXCESS_REINFORCEMENT_RATIO), 0.8);
    EXPECT_EQ(ratio->GetFormulaText(), "{M\xBBu~p~l\xF7\xA7" "fM\xBBn~p~l} = {(20 ft\xB7k/ft)\xF7(25 ft\xB7k/ft)} = 0.80");
    EXPECT_EQ(ratio->GetQualifier(), "(ratio to represent excess reinforcement)");

    CRecordingProvider off{{VAR_EXCESS_REDUCTION, 0.0}};
    const std::unique_ptr<CEquation> none = Calculated(4217, off);
    EXPECT_EQ(none->GetFormulaText(), "");
    EXPECT_EQ(off.GetWrites(), (std::vector<CRecordingProvider::TWrite>{{VAR_EXCESS_REINFORCEMENT_RATIO, 0.0}}));
    EXPECT_TRUE(none->IsCalculable()) << "the moments are not needed";
}

TEST_F(StraightDevelopmentTest, TheCheckPassesAtTheLengthAndFailsBelow)
{
    const double ld = DevelopmentLength(60000.0, 4000.0, 0.75, 0.8, 2.5);
    for (double provided : {ld, ld - 1e-9}) {
        CRecordingProvider values = Bar(0.75, 2.0, 12.0);
        values.Give(VAR_LD_PROVIDED, provided);
        const std::unique_ptr<CEquation> check = Calculated(4206, values);
        const CEquation& simple = *check->GetDisplayedItems()[1];
        EXPECT_EQ(simple.IsSatisfied(), provided == ld);
        EXPECT_EQ(simple.GetFormulaText(), provided == ld ? "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 17.08 in    \xA7\xB3    l\xBB" "d = 17.08 in"
                                                          : "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 17.08 in    <    l\xBB" "d = 17.08 in");
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_LD) << "nothing of the check";
    }
}

TEST_F(StraightDevelopmentTest, ALengthFromValuesItCannotTrustFailsTheCheck)
{
    struct Case {
        const char* what;
        int id;
        double value; // NaN: left out
    };
    const double out = std::nan("");
    const Case cases[] = {
        {"a coating flag neither 0 nor 1 (ψe would be 0 and ld the 12 in minimum)", VAR_EPOXY_COATED, 2.0},
        {"no bar diameter", VAR_DB, out},
        {"no spacing", VAR_S, out},
        {"no cover", VAR_COVER, out},
        {"no yield strength", VAR_FY, out},
        {"no concrete strength", VAR_FC, out},
        {"f'c 0: ld infinite", VAR_FC, 0.0},
        {"spacing 0: cb 0, ld infinite", VAR_S, 0.0},
        {"horizontal bars without the depth below them", VAR_CAST_BELOW_DEPTH, out},
    };
    for (const Case& c : cases) {
        const CRecordingProvider full = Bar(0.75, 2.0, 12.0);
        CRecordingProvider values;
        GiveAllBut(values, full, c.id);
        values.Give(VAR_LD_PROVIDED, 100.0);
        if (!std::isnan(c.value))
            values.Give(c.id, c.value);
        if (c.id == VAR_CAST_BELOW_DEPTH)
            values.Give(VAR_HORIZONTAL_BARS, 1.0);
        const std::unique_ptr<CEquation> check = Calculated(4206, values);
        const CEquation& simple = *check->GetDisplayedItems()[1];
        EXPECT_TRUE(simple.IsViolated()) << c.what;
        EXPECT_FALSE(check->IsCalculable()) << c.what;
        ASSERT_FALSE(simple.GetDisplayedItems().IsEmpty()) << c.what;
        EXPECT_EQ(simple.GetDisplayedItems()[0]->GetFormulaText().Left(16), "Not calculable: ") << c.what;
    }
}

TEST_F(DevelopmentFactorsTest, PsiTPsiEAndPsiSAtTheirBounds)
{
    struct PsiT {
        double horizontal, depth;
        double psi;
        const char* qualifier;
    };
    const PsiT psiT[] = {
        {0.0, 30.0, 1.0, "(bars are not horizontal)"},
        {1.0, 12.0, 1.0, "(12 inches or less cast below - 12.00 inches)"},
        {1.0, 12.01, 1.3, "(more than 12 inches cast below - 12.01 inches)"},
        {1.0, -1.0, 1.3, "(cannot assume 12 inches of fresh concrete cast below)"},
    };
    for (const PsiT& c : psiT) {
        CRecordingProvider values{{VAR_HORIZONTAL_BARS, c.horizontal}, {VAR_CAST_BELOW_DEPTH, c.depth}};
        const std::unique_ptr<CEquation> factor = Calculated(4202, values);
        EXPECT_EQ(values.GetValue(VAR_PSI_T), c.psi) << c.qualifier;
        EXPECT_EQ(factor->GetQualifier(), c.qualifier);
        EXPECT_EQ(factor->GetFormulaText(), c.psi == 1.0 ? "\xA7y\xBBt = 1.0" : "\xA7y\xBBt = 1.30");
    }

    for (double db : {0.8, 0.79999}) {
        CRecordingProvider values{{VAR_DB, db}};
        Calculated(4201, values);
        EXPECT_EQ(values.GetValue(VAR_PSI_S), db >= 0.8 ? 1.0 : 0.8) << db;
    }

    // Coated #6 bars: 3db = 2.25 in, 6db = 4.5 in.
    struct PsiE {
        double cover, clearSpacing;
        double psi;
        int shown; // the judgement displayed
        const char* line;
        const char* qualifier;
    };
    const PsiE psiE[] = {
        {2.0, 6.0, 1.5, 4195, "\xA7y\xBB" "e = 1.50", "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
        {3.0, 4.0, 1.5, 4196, "\xA7y\xBB" "e = 1.50", "(bar is epoxy coated, cover<3d\xBB" "b or s<6d\xBB" "b)"},
        {3.0, 6.0, 1.2, 4195, "\xA7y\xBB" "e = 1.20", "(bar is epoxy coated, cover\xA7\xB3" "3d\xBB" "b, s\xA7\xB3" "6d\xBB" "b)"},
    };
    for (const PsiE& c : psiE) {
        CRecordingProvider values{{VAR_DB, 0.75}, {VAR_EPOXY_COATED, 1.0}, {VAR_COVER, c.cover}, {VAR_S_CLEAR, c.clearSpacing}};
        const std::unique_ptr<CEquation> factor = Calculated(4198, values);
        EXPECT_EQ(values.GetValue(VAR_PSI_E), c.psi) << c.cover << " " << c.clearSpacing;
        const CEquation& coated = *factor->GetDisplayedItems()[0];
        ASSERT_EQ(coated.GetDisplayedItems().GetSize(), 1);
        const CEquation& judgement = *coated.GetDisplayedItems()[0];
        EXPECT_EQ(judgement.GetId(), c.shown);
        EXPECT_EQ(judgement.GetValue(), c.psi) << "the judgement answers the factor it chose";
        EXPECT_EQ(ReportRows(judgement), Texts({c.line}));
        EXPECT_EQ(judgement.GetDisplayedItems()[0]->GetQualifier(), c.qualifier);
    }
}
