/*
 * Checks the four ACI 318-11 equations for anchoring a wall's horizontal web bars, from creation
 * by identifier to the umbrella equation that shows them together. Each check builds a recording
 * provider with the input values, calculates one equation from it, and compares the verdict, the
 * printed text and, in places, the values written back. Numbers on both sides of a limit, and at
 * the limit itself, pin down which comparisons count equality as passing. The dispatcher test
 * takes another path: it registers four editions and creates equations through the edition groups.
 */
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_02/AxialStrengthEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationFactory.h"
#include "equations/aci318/aci318_08/ACI08EquationFactory.h"
#include "equations/aci318/aci318_11/ACI11EquationFactory.h"
#include "equations/aci318/aci318_11/WebBarAnchorageEqns.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/EquationDispatchers.h"
#include "equations/testkit/EquationTestKit.h"

#include <cmath>
#include <memory>

namespace {

class ACI11LibraryTest : public EnglishUnitsTest {};
class ACI11WebBarAnchorageTest : public EnglishUnitsTest {};
class ACI11DispatcherTest : public EquationLibrariesTest {};

// Names the ACI 318-11 factory directly, so the calculation tests need no registered library. The
// provider is taken by reference because the tests read the recorded writes from it after the
// call.
std::unique_ptr<CEquation> Calculated(int equationId, CRecordingProvider& values)
{
    return CalculateEquation(CreateACI11Equation, equationId, values);
}

// Hooked #4 web bars (fy 60 ksi, 4000 psi, covers meeting 12.5.3(a)): ldh = 0.02·60000/√4000·0.5
// = 9.487 in, × 0.7 = 6.641 in, above 8·db = 4 in and 6 in.
CRecordingProvider HookedWebBars(double provided)
{
    // These values with an end distance added are enough for the umbrella test: for hooked bars
    // the third part passes without Av, s or any tie data.
    return CRecordingProvider{{VAR_LDH_PROVIDED, provided}, {VAR_WEB_BARS_HOOKED, 1.0}, {VAR_HOOKED, 1.0},
                              {VAR_DB, 0.5},                {VAR_EPOXY_COATED, 0.0},   {VAR_FY, 60000.0},
                              {VAR_FC, 4000.0},             {VAR_HOOK_EXTENSION_COVER, 2.0}, {VAR_HOOK_SIDE_COVER, 2.5}};
}

} // namespace

TEST_F(ACI11LibraryTest, FourIdentifiers)
{
    for (int id = 0; id <= 3; ++id) {
        const std::unique_ptr<CEquation> equation = CreateEquation(CreateACI11Equation, id);
        // Stops the test on a missing row, since the lines below dereference the pointer.
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_NE(dynamic_cast<CACI11EquationsBase*>(equation.get()), nullptr);
        EXPECT_TRUE(equation->FitsOnOneLine());
        // None of the four has a title of its own, so each answers the placeholder text.
        EXPECT_EQ(equation->GetTitle(), "@EQN_NAME@");
    }
    // The nearest identifiers outside the range 0 to 3, one on each side.
    for (int id : {-1, 4})
        EXPECT_FALSE(IsACI11EquationId(id)) << id;
    EXPECT_EQ(CreateEquation(CreateACI11Equation, 4), nullptr);
    EXPECT_EQ(CreateEquation(CreateACI11Equation, -1), nullptr);
}

TEST_F(ACI11DispatcherTest, TheLaterEditionTakesTheSharedIdentifiers)
{
    RegisterACI02Equations();
    RegisterACI05Equations();
    RegisterACI08Equations();
    RegisterACI11Equations();
    const std::unique_ptr<CEquation> anchorage(CreateGroupEquationACI11(3));
    EXPECT_NE(dynamic_cast<C21_9_6_4eSBEHorzWebBarDevelopmentCheckEqn_ACI11*>(anchorage.get()), nullptr);
    const std::unique_ptr<CEquation> biaxial(CreateGroupEquationACI02(0));
    EXPECT_NE(dynamic_cast<CBiaxialBending1Eqn_ACI02*>(biaxial.get()), nullptr) << "ACI 318-02 projects keep theirs";
    // 2047 lies outside 0 to 3, so the ACI 318-11 group has to find it in another registered
    // library.
    const std::unique_ptr<CEquation> moment(CreateGroupEquationACI11(2047));
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->GetId(), 2047);
}

TEST_F(ACI11WebBarAnchorageTest, TheBarEndWithinSixInches)
{
    // The limit itself passes: 6.0 does not exceed 6 inches, 6.01 does.
    for (const auto& [distance, passes] : {std::pair{6.0, true}, std::pair{6.01, false}}) {
        CRecordingProvider values{{VAR_WEB_BAR_END_DISTANCE, distance}};
        const std::unique_ptr<CEquation> first = Calculated(0, values);
        EXPECT_EQ(first->IsSatisfied(), passes) << distance;
        // Both verdicts are checked because an equation can be neither satisfied nor violated, as
        // the umbrella is.
        EXPECT_EQ(first->IsViolated(), !passes) << distance;
        EXPECT_EQ(first->GetFormulaText(), passes ? "Actual distance does not exceed 6 inches" : "Actual distance exceeds 6 inches");
        // The 6 inch limit is the last value written, whether the check passes or fails.
        EXPECT_EQ(values.GetWrites().back(), (CRecordingProvider::TWrite{VAR_WEB_BAR_END_DISTANCE_MAX, 6.0}));
    }
}

TEST_F(ACI11WebBarAnchorageTest, TheBarsDevelopInTheConfinedCore)
{
    // Hooked: ldh 6.641 in against the embedment available; at equality "≥".
    const double ldh = 0.7 * 0.02 * 60000.0 / std::sqrt(4000.0) * 0.5;
    // The equality case uses the unrounded length, about 6.6408 in; the rounded 6.641 would lie
    // above it and not test equality.
    EXPECT_NEAR(ldh, 6.641, 0.0005);
    for (const auto& [provided, passes] : {std::pair{ldh, true}, std::pair{6.6, false}}) {
        CRecordingProvider values = HookedWebBars(provided);
        const std::unique_ptr<CEquation> second = Calculated(1, values);
        EXPECT_EQ(second->IsSatisfied(), passes) << provided;
        EXPECT_NE(second->GetFormulaText().Find(passes ? "    \xA7\xB3    " : "    <    "), -1);
        // The first write sets the excess reduction to 0, so the bars must develop the full
        // length, however much steel is provided.
        EXPECT_EQ(values.GetWrites()[0], (CRecordingProvider::TWrite{VAR_EXCESS_REDUCTION, 0.0}));
    }
}

TEST_F(ACI11WebBarAnchorageTest, HooksOrHeadsUnlessTheBoundaryTiesDevelopTheBars)
{
    // Av·fy/s = 0.2·60000/12 = 1,000 lb/in against Ash·fyt/st = 0.22·60000/6 = 2,200 lb/in.
    struct Case {
        double hooked, ash;
        bool passes;
        const char* line;
    };
    const Case cases[] = {
        {0.0, 0.22, true, "Hooks or heads are not required; fully developed straight bars OK"},
        {0.0, 0.1, true, "Hooks or heads are not required; fully developed straight bars OK"}, // 1,000 at equality
        {0.0, 0.09, false, "Hooks or heads are required"},
        {1.0, 0.0, true, "Bars are hooked, so the requirement for anchorage with hooks or heads is satisfied."},
    };
    // With 0.09 the ties give 0.09·60000/6 = 900 lb/in, below 1,000, and hooks are required. The
    // last case has no tie steel at all and still passes, because hooked bars meet the requirement
    // by themselves.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ash);
        CRecordingProvider values{{VAR_AV, 0.2}, {VAR_FY, 60000.0}, {VAR_S, 12.0}, {VAR_ASH_ACTUAL, c.ash},
                                  {VAR_FYT, 60000.0}, {VAR_ST, 6.0}, {VAR_WEB_BARS_HOOKED, c.hooked}};
        const std::unique_ptr<CEquation> third = Calculated(2, values);
        EXPECT_EQ(third->IsSatisfied(), c.passes);
        EXPECT_EQ(third->GetFormulaText(), c.line);
        const std::vector<CString> rows = ReportRows(*third);
        EXPECT_EQ(rows.size(), c.hooked == 1.0 ? 1u : 2u) << "the comparison only for straight bars";
    }
    CRecordingProvider equal{{VAR_AV, 0.2}, {VAR_FY, 60000.0}, {VAR_S, 12.0}, {VAR_ASH_ACTUAL, 0.1}, {VAR_FYT, 60000.0}, {VAR_ST, 6.0},
                             {VAR_WEB_BARS_HOOKED, 0.0}};
    // At equality both sides are 1,000 lb/in. The comparison is the first of the two rows and the
    // conclusion follows it.
    EXPECT_NE(ReportRows(*Calculated(2, equal))[0].Find("    \xA7\xA3    "), -1);
}

TEST_F(ACI11WebBarAnchorageTest, TheUmbrellaShowsNotesAndPartsInOrder)
{
    CRecordingProvider values = HookedWebBars(10.0);
    values.Give(VAR_WEB_BAR_END_DISTANCE, 4.0);
    const std::unique_ptr<CEquation> all = Calculated(3, values);
    const auto& items = all->GetDisplayedItems();
    // Fixes the count before the indexing below: notes at 0, 2 and 4, each followed by its part at
    // 1, 3 and 5.
    ASSERT_EQ(items.GetSize(), 6);
    EXPECT_EQ(items[0]->GetFormulaText(), "Check requirement for bars to extend to within 6 inches of wall end:");
    EXPECT_EQ(items[1]->GetId(), 0);
    EXPECT_EQ(items[2]->GetFormulaText(), "Check requirement for bars to be anchored to develop f\xBBy:");
    EXPECT_EQ(items[3]->GetId(), 1);
    // 2027 is outside this library's 0 to 3, so the second part shows an equation of another
    // library inside itself.
    EXPECT_EQ(items[3]->GetDisplayedItems()[0]->GetId(), 2027);
    EXPECT_EQ(items[4]->GetFormulaText(), "Check requirement for bars to be anchored using hooks or heads:");
    EXPECT_EQ(items[5]->GetId(), 2);
    for (int part : {1, 3, 5})
        EXPECT_TRUE(items[part]->IsSatisfied()) << part;
    // The umbrella gives no verdict of its own even with all three parts satisfied; a caller has
    // to look at the parts.
    EXPECT_FALSE(all->IsSatisfied() || all->IsViolated());
}
