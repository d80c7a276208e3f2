/*
 * Runs whole cantilever wall calculations on a default project and compares the outcome with
 * figures worked out by hand. A test edits the project's inputs, passes them to the Calculate of a
 * results object, and then reads combination counts, names, governing checks and table cells back
 * from it; one test goes through the project and its installed factory instead. Edits have to
 * precede the run they are meant to affect, since the results describe the inputs as they were at
 * Calculate. The current units, the equation factory and the ACI mode live outside the results
 * object, so tests that depend on them set them first.
 */
#include "analysis/checks/CheckIds.h"
#include "analysis/checks/CheckSummaryReportItem.h"
#include "analysis/forces/AnalysisEquationGroupFactory.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "equations/common/ACI19Mode.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/core/Hints.h"
#include "framework/core/Observer.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/units/TzqQuantityManager.h"

#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps the hints in the order they arrive, so comparing the whole vector checks how many
// notifications came as well as which ones.
class CHintCounter : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// Copies the descriptor texts in the order the group holds them. Comparing the copy with a literal
// list therefore fails on a missing, extra or reordered check, not just on a wrong ratio.
std::vector<std::string> Descriptors(const CCheckGroup& group)
{
    std::vector<std::string> texts;
    for (int i = 0; i < group.GetCheckDescriptorCount(); ++i)
        texts.emplace_back(static_cast<const char*>(group.GetCheckDescriptor(i)->text));
    return texts;
}

// Each test starts from the default project under IBC 2015, which the hand values and load factors
// below assume. A test for another code sets it again itself.
class ResultsCIPTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        // The base builds the project first; the building code is then set on top of it. The earth
        // pressure test also calls this directly to get a fresh project between its cases.
        DefaultProjectTest::SetUp();
        SetBuildingCode(BUILDING_CODE_IBC_2015);
    }
    // The value a summary or table cell shows, as the number it reads.
    static double Shown(const IDisplayResultsProvider& provider, int id)
    {
        CString text;
        provider.GetDisplayValue(text, id);
        // atof stops at the first character that is not part of a number and gives 0 when there is
        // none, so a cell reading "ERROR" comes back as 0 and misses a nonzero expected value.
        return std::atof(text);
    }
    // The hand value in the quantity's current unit.
    static double InUnit(ETTzqQuantity quantity, double internal)
    {
        // Converts with the unit in force at the moment of the call, so a test that switches
        // systems must do so before asking for its expected value.
        return GetTzqQuantityManager()->GetQuantity(quantity)->ToDisplayUnits(internal);
    }
};

} // namespace

TEST_F(ResultsCIPTest, DefaultProjectGovernsItsStabilityChecks)
{
    CResultsCIP results;
    CHintCounter counter;
    // Attached before Calculate, or the notification sent during the run would go unseen.
    results.Attach(&counter);
    results.Calculate(Inputs());
    EXPECT_TRUE(results.IsCalculated());
    EXPECT_EQ(counter.hints, std::vector<int>{HINT_RESULTS_RECALCULATED});
    // Fatal rather than merely recorded, because result 0 is dereferenced just below.
    ASSERT_GT(results.GetStabilityResultsCount(), 0);
    EXPECT_EQ(results.GetForceCalcsCount(), 1);
    // With a single load set the name is the bare combination text; with several, the load set's
    // name is put in front, as the later tests check.
    EXPECT_EQ(results.GetStabilityResults(0)->name, results.GetStabilityCombinationTexts()[0]) << "one load set";

    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_GE(governing.GetCheckGroupCount(), 1);
    EXPECT_EQ(governing.GetCheckGroup(0)->name, "Stability Checks");
    // 1.5 / 9.545, 1.5 / 3.288, 6.64859 / 20.8333, 1.3731 / 19.667; all combinations alike, so
    // the first governs.
    EXPECT_EQ(Descriptors(*governing.GetCheckGroup(0)),
              (std::vector<std::string>{"0.157 - Overturning", "0.456 - Sliding", "0.319 - Bearing Pressure",
                                        "0.070 - Bearing Eccentricity"}));
    // Walks the stability checks as a run of consecutive ids from overturning to bearing
    // eccentricity. An id inserted between them would be looked up here too.
    for (int id = CHECK_OVERTURNING; id <= CHECK_BEARING_ECCENTRICITY; ++id) {
        EXPECT_TRUE(governing.FindGoverningCheck(id)->IsStabilityCheck());
        EXPECT_EQ(governing.FindGoverningCheck(id)->combinationIndex, 0);
    }
}

TEST_F(ResultsCIPTest, SummaryAndStabilityTablesOfTheDefaultProject)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CGenericResultsContainer& summary = *results.GetSummaryTable();
    // The hand cases below are matched to these columns by position, so the count must agree
    // before any column is indexed.
    ASSERT_EQ(summary.GetValueColumns().size(), 9u);
    EXPECT_TRUE(summary.GetCombinationColumns().empty());
    struct TCase {
        ETTzqQuantity quantity;
        double byHand;
    };
    // Heel plane Ka g 120, stem face Ka g 108, their resultants, Kp g 48, its resultant,
    // friction 0.35 x 733.333, the heel-side pressure and the reaction.
    const TCase cases[] = {
        {TQ_APPLIED_LATERAL_PRESSURE, 100.0 / 1728.0 * 120.0 / 3.0},
        {TQ_APPLIED_LATERAL_PRESSURE, 100.0 / 1728.0 * 108.0 / 3.0},
        {TQ_APPLIED_LATERAL_PRESSURE_RESULTANT, 138.888889},
        {TQ_APPLIED_LATERAL_PRESSURE_RESULTANT, 112.5},
        {TQ_APPLIED_LATERAL_PRESSURE, 100.0 / 1728.0 * 48.0 * 3.0},
        {TQ_APPLIED_LATERAL_PRESSURE_RESULTANT, 200.0},
        {TQ_APPLIED_LATERAL_PRESSURE_RESULTANT, 0.35 * 733.333333},
        {TQ_SOIL_PRESSURE, 6.64859},
        {TQ_SOIL_PRESSURE_RESULTANT, 733.333333},
    };
    // Case i belongs to column i: inserting or moving a summary column means changing the table
    // above in the same way.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TResultColumn& column = summary.GetValueColumns()[i];
        SCOPED_TRACE(static_cast<const char*>(column.text));
        // Shown to four significant figures.
        const double expected = InUnit(cases[i].quantity, cases[i].byHand);
        // Rounding to four significant figures moves a value by at most half a unit in the fourth
        // figure, which is 5e-4 of it in the worst case, near 1000. For 333.33 the cell shows
        // 333.3, off by 0.03 against an allowance of 0.17.
        EXPECT_NEAR(Shown(results.GetSummaryValues(), column.id), expected, 5e-4 * expected);
        const CQuantity* quantity = GetTzqQuantityManager()->GetQuantity(cases[i].quantity);
        EXPECT_EQ(column.unit, quantity->GetUnitName(quantity->GetUnit()));
    }
    EXPECT_EQ(summary.GetValueColumns()[0].text, "Backfill Pressure-Max");
    // Pins the conversion itself, which the loop applies to its expected values: 100 / 1728 x 120
    // / 3 = 2.3148 lb/in^2, and times 144 that is 333.33 psf.
    EXPECT_NEAR(InUnit(TQ_APPLIED_LATERAL_PRESSURE, 100.0 / 1728.0 * 120.0 / 3.0), 333.33, 0.01) << "psf";

    const CGenericResultsContainer& stability = *results.GetStabilityTable();
    ASSERT_EQ(stability.GetCombinationColumns().size(), 15u);
    ASSERT_EQ(stability.GetRows().size(), static_cast<std::size_t>(results.GetStabilityResultsCount()));
    const ILoadCaseDisplayResultsProvider& row = *stability.GetRows()[0];
    CString text;
    // The same factor of safety that gives the overturning ratio in the test above: 1.5 / 9.545 =
    // 0.157.
    EXPECT_EQ(row.GetDisplayValue(text, stability.GetCombinationColumns()[2].id), "9.545") << "overturning F.S.";
    EXPECT_EQ(row.GetLoadCaseName(text), results.GetStabilityResults(0)->name);
    // An id the row cannot resolve yields the text "ERROR" instead of an empty cell or another
    // column's value. The test on id ownership further down relies on this answer.
    EXPECT_EQ(row.GetDisplayValue(text, 100), "ERROR");
}

TEST_F(ResultsCIPTest, VariantsOfTheStabilityTable)
{
    // Both edits in this test go to the same project and the first is not undone, so the
    // restrained run below still has the USACE sliding method switched on.
    Edit(Criteria(), Criteria().m_UseUsaceSlidingMethod, TRUE);
    CResultsCIP usace;
    usace.Calculate(Inputs());
    const CGenericResultsContainer& table = *usace.GetStabilityTable();
    CString text;
    EXPECT_EQ(table.GetCombinationColumns()[7].text, "Sliding\nF.S.");
    // An unbounded sliding factor of safety is shown as the word "inf", so code reading this cell
    // cannot count on digits.
    EXPECT_EQ(table.GetRows()[0]->GetDisplayValue(text, table.GetCombinationColumns()[7].id), "inf");

    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    CResultsCIP restrained;
    restrained.Calculate(Inputs());
    // Lateral support shortens the table from the default 15 combination columns to 9 and puts the
    // sliding force first. Column positions used for a free wall therefore do not carry over; look
    // columns up again for each run.
    EXPECT_EQ(restrained.GetStabilityTable()->GetCombinationColumns().size(), 9u);
    EXPECT_EQ(restrained.GetStabilityTable()->GetCombinationColumns()[0].text, "Sliding\nForce");
}

TEST_F(ResultsCIPTest, TheWallTopDeflectionReadsToATenthOfAMillimetreInMetres)
{
    const struct {
        int system;
        const char* unit;
    } systems[] = {{UNITS_ENGLISH, "in"}, {UNITS_METRIC, "m"}};
    for (const auto& c : systems) {
        SCOPED_TRACE(c.unit);
        // Switched before the run, so that the column's unit, the shown text and the expected
        // value all use the same system.
        GetTzqQuantityManager()->SwitchSystem(c.system);
        CResultsCIP results;
        results.Calculate(Inputs());
        const CGenericResultsContainer& table = *results.GetStabilityTable();
        // The deflection is taken as the last column; the check of its heading stops the test if
        // another column is ever appended after it.
        const TResultColumn& column = table.GetCombinationColumns().back();
        ASSERT_EQ(column.text, "Wall Top Actual\nDeflection");
        EXPECT_EQ(column.unit, c.unit);
        const TWallTopDisplacement& top = *results.GetStabilityResults(0)->wallTopDisplacement;
        // The shown deflection is the sum of the stem's bending and the wall's rotation, added in
        // internal units and converted once.
        const double shown = InUnit(TQ_WALL_DEFLECTION, top.flexural + top.rotation);
        // About a millimetre, which two decimals of a metre would show as 0.
        ASSERT_GT(top.flexural + top.rotation, 0.04);
        // Half a unit in the fourth decimal, the largest error rounding to 0.0001 can leave. The
        // limit above, 0.04 in, is 1.016 mm or about 0.0010 m, so in metres the cell still has
        // digits to compare.
        EXPECT_NEAR(Shown(*table.GetRows()[0], column.id), shown, 0.5e-4);
    }
}

TEST_F(ResultsCIPTest, SeveralLoadSetsRunOnAndRegistriesStayWithTheirObjects)
{
    Inputs().AddLoadSet("Second");
    CResultsCIP first;
    first.Calculate(Inputs());
    // Both load sets use the same combinations and results are stored one load set after the
    // other, so half the count is also the index of the second set's first result.
    const int perLoadSet = first.GetStabilityResultsCount() / 2;
    ASSERT_GT(perLoadSet, 0);
    EXPECT_EQ(first.GetForceCalcsCount(), 2);
    EXPECT_EQ(first.GetStabilityResults(0)->name.Find("Load Case 1:  "), 0);
    EXPECT_EQ(first.GetStabilityResults(perLoadSet)->name.Find("Second:  "), 0);
    const CStabilityResults& later = *first.GetStabilityResults(perLoadSet);
    // The combination index counts through the whole run and does not restart for each load set,
    // so it can be used directly as an index into the stability results.
    EXPECT_EQ(later.checks.FindCheck(CHECK_BEARING_PRESSURE)->combinationIndex, perLoadSet) << "indices run on";

    const int firstLastId = first.GetStabilityTable()->GetCombinationColumns().back().id;
    CResultsCIP second;
    // The first object is kept alive through this run on purpose: the checks that follow read both
    // objects' tables side by side.
    second.Calculate(Inputs());
    const TResultColumn& column = second.GetStabilityTable()->GetCombinationColumns().front();
    EXPECT_GT(column.id, firstLastId) << "ids go on growing";
    // Both objects still resolve their own tables; neither holds the other's ids.
    CString text;
    const auto& firstColumns = first.GetStabilityTable()->GetCombinationColumns();
    EXPECT_NE(first.GetStabilityTable()->GetRows()[0]->GetDisplayValue(text, firstColumns[0].id), "ERROR");
    EXPECT_NE(second.GetStabilityTable()->GetRows()[0]->GetDisplayValue(text, column.id), "ERROR");
    // Asks each object for an id of the other. Since ids are not reused between these objects, a
    // stale id gives "ERROR" and not a plausible number from the wrong table.
    EXPECT_EQ(second.GetStabilityTable()->GetRows()[0]->GetDisplayValue(text, firstColumns[0].id), "ERROR");
    EXPECT_EQ(first.GetSummaryValues().GetDisplayValue(text, column.id), "ERROR");
}

TEST_F(ResultsCIPTest, EachObjectsEquationsKeepTheModeTheyRanIn)
{
    // The straight development length names ψg in its line under ACI 318-19 (25.4.2.4), worded
    // when the line is shown: an IBC 2021 run shows it after an IBC 2015 run, which does not.
    const auto namesPsiG = [](const CResultsCIP& results) {
        const CDisplayGroupedEquationCollection& toe = results.GetStrengthResults(0)->GetToeResults().GetDisplayCollection();
        for (int g = 0; g < toe.GetGroupCount(); ++g) {
            for (int e = 0; e < toe.GetGroup(g)->GetEquationCount(); ++e) {
                for (const CString& row : ReportRows(*toe.GetGroup(g)->GetEquation(e))) {
                    // The letters after the hex escapes are not hex digits, so each escape ends
                    // where it should. A letter from a to f in that place would be read as part of
                    // the escape and change the bytes searched for.
                    if (row.Find("*\xA7y\xBBg") >= 0)
                        return true;
                }
            }
        }
        return false;
    };
    // Holds the process-wide mode at false while the lines are worded, so the ACI 318-19 wording
    // found in the first object has to come from the mode kept with that object.
    const CACI19ModeGuard processWide(false);
    SetBuildingCode(BUILDING_CODE_IBC_2021);
    CResultsCIP aci19;
    aci19.Calculate(Inputs());
    SetBuildingCode(BUILDING_CODE_IBC_2015);
    CResultsCIP aci14;
    aci14.Calculate(Inputs());
    // Both objects are read only after both runs. Reading the first one straight after its own run
    // would not show whether the later IBC 2015 run had changed its wording.
    EXPECT_TRUE(namesPsiG(aci19));
    EXPECT_FALSE(namesPsiG(aci14));
    EXPECT_FALSE(IsACI19ModeForACI14()) << "a run sets no process-wide mode";
}

TEST_F(ResultsCIPTest, LoadSetWithoutStabilityCombinationsFailsItsBearing)
{
    // Emptied before the run, which then has a load set but no combination to check its stability
    // with.
    Criteria().m_StabilityLoadCombinations.RemoveAllCombinations();
    CResultsCIP results;
    results.Calculate(Inputs());
    EXPECT_EQ(results.GetStabilityResultsCount(), 0);
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_GE(governing.GetCheckGroupCount(), 1);
    // The missing calculation shows up as a failed bearing check with "NO CALC" where the ratio
    // would stand, so an empty result list cannot be mistaken for a wall that passes.
    EXPECT_EQ(Descriptors(*governing.GetCheckGroup(0)), std::vector<std::string>{"NO CALC - Bearing Pressure"});
    const CExtremeCheck& check = *governing.FindGoverningCheck(CHECK_BEARING_PRESSURE);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.requiredDescription, "Can't calc");
    EXPECT_EQ(check.label, "Load Case 1");
    // No combination lies behind this check, so the index is -1 and the label names the load set.
    // Code that uses the index to fetch a result has to test for -1 first.
    EXPECT_EQ(check.combinationIndex, -1);
}

// An earth pressure coefficient without a value leaves the thrust unknown, not zero, and no
// check may pass on it. Rankine's Ka under a slope alpha has the root of cos^2 alpha - cos^2 phi:
// negative for phi-sat 0.3 under a slope of 0.4 (0.8484 - 0.9127), and for the backfill's own phi
// of 30 deg under 45 deg (0.5 - 0.75), which the page refuses; the calculation must not pass it
// either. A seismic friction angle of -0.3 (the field has no lower limit) leaves the static
// Coulomb Ka of the seismic increment without a value under the default wall friction of 25 deg:
// sin(phi + delta) sin(phi - alpha) = sin(0.1363) sin(-0.3) < 0.
TEST_F(ResultsCIPTest, EarthPressureWithoutAValueCannotPass)
{
    const double pi = std::numbers::pi;
    struct TCase {
        const char* what;
        int analysis;
        double slope;
        double saturatedPhi; // under a water table 48 in below the surface; 0 for no water
        double seismicPhi; // with kh 0.2; 0 for no seismic load
        bool calculable;
    };
    // The last two cases sit exactly on the limit, with the slope equal to the friction angle. The
    // root is then zero, which is still a value, so only slopes beyond the limit may be refused.
    const TCase cases[] = {
        {"slope 0.4 rad over the submerged soil's phi-sat 0.3", BACKFILL_RANKINE_ACTIVE, 0.4, 0.3, 0.0, false},
        {"Rankine, slope 45 over phi 30", BACKFILL_RANKINE_ACTIVE, pi / 4.0, 0.0, 0.0, false},
        {"Coulomb, slope 45 over phi 30", BACKFILL_COULOMB_ACTIVE, pi / 4.0, 0.0, 0.0, false},
        {"seismic phi -0.3", BACKFILL_RANKINE_ACTIVE, 0.0, 0.0, -0.3, false},
        {"Rankine, slope equal to phi: Ka = cos 30", BACKFILL_RANKINE_ACTIVE, pi / 6.0, 0.0, 0.0, true},
        {"slope 0.3 rad over phi-sat 0.3", BACKFILL_RANKINE_ACTIVE, 0.3, 0.3, 0.0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the project by hand between cases, or the water table or seismic load of one
        // case would carry over into the next. The framework's own SetUp and TearDown enclose the
        // loop, so the calls stay paired.
        TearDown();
        SetUp();
        Edit(LoadSet(), LoadSet().m_BackfillAnalysisType, c.analysis);
        Edit(LoadSet(), LoadSet().m_BackfillSlope, c.slope);
        // Zero marks a case without water, and likewise without seismic load below, so an actual
        // angle of zero cannot be tested through this table. The test is for inequality because
        // the seismic angle is negative.
        if (c.saturatedPhi != 0.0) {
            Edit(LoadSet(), LoadSet().m_HasWater, TRUE);
            Edit(LoadSet(), LoadSet().m_WaterTableDepth, 48.0);
            Edit(LoadSet(), LoadSet().m_SaturatedPhi, c.saturatedPhi);
        }
        if (c.seismicPhi != 0.0) {
            Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
            Edit(LoadSet(), LoadSet().m_Kh, 0.2);
            Edit(LoadSet(), LoadSet().m_SeismicPhi, c.seismicPhi);
        }
        CResultsCIP results;
        results.Calculate(Inputs());
        const CExtremeCheckManager& governing = results.GetGoverningChecks();
        // Without this, an empty list of governing checks would let the loop below finish without
        // testing anything.
        ASSERT_GT(governing.GetGoverningCheckCount(), 0);
        if (c.calculable) {
            EXPECT_GT(results.GetStabilityResultsCount(), 0);
            EXPECT_TRUE(governing.FindGoverningCheck(CHECK_OVERTURNING)->passed);
            continue;
        }
        // An unknown thrust stops strength as well as stability, because both take the earth
        // pressure as load.
        EXPECT_EQ(results.GetStabilityResultsCount(), 0);
        EXPECT_EQ(results.GetStrengthResultsCount(), 0);
        // Goes through every governing check rather than bearing alone: a single passed one would
        // let the wall look adequate.
        for (int i = 0; i < governing.GetGoverningCheckCount(); ++i) {
            const CExtremeCheck& check = *governing.GetGoverningCheck(i);
            EXPECT_FALSE(check.passed) << check.checkId;
            EXPECT_EQ(check.requiredDescription, "Can't calc") << check.checkId;
        }
        EXPECT_EQ(Descriptors(*governing.GetCheckGroup(0)), std::vector<std::string>{"NO CALC - Bearing Pressure"});
    }
}

// Only the load set whose earth pressure has no value goes uncalculated; the others still run.
TEST_F(ResultsCIPTest, AnUncalculableLoadSetLeavesTheOthersCalculated)
{
    CLoadSet& second = *Inputs().AddLoadSet("Second");
    // Over the backfill's own phi of 30 deg this slope would still have a value (0.8484 - 0.75 is
    // positive). The water edits below bring in phi-sat 0.3, for which the root is negative.
    Edit(second, second.m_BackfillSlope, 0.4);
    Edit(second, second.m_HasWater, TRUE);
    Edit(second, second.m_WaterTableDepth, 48.0);
    Edit(second, second.m_SaturatedPhi, 0.3);
    CResultsCIP results;
    results.Calculate(Inputs());
    const int perLoadSet = results.GetStabilityResultsCount();
    ASSERT_GT(perLoadSet, 0);
    // All stability results come from the first load set, yet their names keep its prefix: that
    // depends on how many load sets the inputs hold, not on how many could be calculated.
    for (int i = 0; i < perLoadSet; ++i)
        EXPECT_EQ(results.GetStabilityResults(i)->name.Find("Load Case 1:  "), 0);
    EXPECT_GT(results.GetStrengthResultsCount(), 0);
    // The first load set has a calculated bearing check of its own, but the one that could not be
    // calculated outranks it and governs.
    const CExtremeCheck& bearing = *results.GetGoverningChecks().FindGoverningCheck(CHECK_BEARING_PRESSURE);
    EXPECT_FALSE(bearing.passed);
    EXPECT_EQ(bearing.requiredDescription, "Can't calc");
    EXPECT_EQ(bearing.label, "Second");
    EXPECT_TRUE(results.GetGoverningChecks().FindGoverningCheck(CHECK_OVERTURNING)->passed) << "of the first";
}

namespace {

// Fails as soon as it is calculated, to stand for an error in the middle of a run. The fill
// methods add nothing to the display.
class CThrowingGroup : public CLogicalEquationGroup {
public:
    void Calculate(CVariableValueProvider*) override { throw std::runtime_error("group failed"); }
    bool FillDisplayGroup(int, CEquationDisplayGroup*) override { return false; }
    void FillDisplayCollection(CDisplayGroupedEquationCollection*) override {}
};

// Gives every request for a retaining wall group a new throwing one, so a calculation that uses
// this factory is cut short by an exception.
class CThrowingFactory : public CEquationGroupFactory {
public:
    CLogicalEquationGroup* CreateRetainingWallEquationGroup(int, int) override { return new CThrowingGroup; }
    CLogicalEquationGroup* CreateConcreteEquationGroup(int, int) override { return nullptr; }
    CLogicalEquationGroup* CreateMasonryEquationGroup(int, int) override { return nullptr; }
};

} // namespace

TEST_F(ResultsCIPTest, ProjectCalculatesThroughTheInstalledFactory)
{
    InstallAnalysisResultsFactory();
    // Calculate is not called here: once the edit is made, the project is expected to hold results
    // from the factory installed above.
    Edit(LoadSet(), LoadSet().m_BackfillUnitWeight, 110.0 / 1728.0);
    // The cast yields null both when there are no results and when they are of another type, so
    // the next line covers both.
    const auto* results = dynamic_cast<const CResultsCIP*>(Project().GetResults());
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->IsCalculated());
    EXPECT_GT(results->GetStabilityResultsCount(), 0);

    {
        CThrowingFactory throwing;
        // Declared after the factory it refers to, so it is destroyed first and never outlives it.
        // The inner block ends the replacement before the rest of the test goes on.
        const CScopedEquationGroupFactory inPlace(throwing);
        // The exception has to reach the caller; the project must not swallow it. The next line
        // then checks that the results from the earlier successful run are not left standing
        // either.
        EXPECT_THROW(Project().Calculate(), std::runtime_error);
        EXPECT_EQ(Project().GetResults(), nullptr) << "a partial object is discarded";
    }
    // The installed factory belongs to the process, not to this fixture, so it is taken out again
    // before other tests run.
    SetProjectResultsFactory(nullptr);
}

namespace {

// The texts of the concrete set as the run prepares it for the default load set.
std::vector<std::string> PreparedConcreteTexts(const CUserInputsCIP& inputs, const CLoadSet& loadSet)
{
    const CCriteria& criteria = inputs.m_Criteria;
    CAppliedLoadCombinationSet set(criteria.m_ConcreteLoadCombinations, criteria.m_ApplySdsForEv != FALSE,
                                   criteria.m_Sds);
    // The set is built from the criteria alone; this step fits it to the load set. The texts must
    // be read after it to match those of a real run.
    PrepareAppliedLoadCombinations(set, loadSet, criteria);
    std::vector<std::string> texts;
    for (int i = 0; i < set.GetCount(); ++i)
        texts.emplace_back(static_cast<const char*>(set.GetCombination(i)->GetText()));
    return texts;
}

std::vector<std::string> Texts(const CStringArray& array)
{
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        texts.emplace_back(static_cast<const char*>(array[i]));
    return texts;
}

} // namespace

TEST_F(ResultsCIPTest, AllConcreteWallWithoutMasonryCombinationsHasAStrengthResultPerConcreteOne)
{
    Criteria().m_MasonryLoadCombinations.RemoveAllCombinations();
    CResultsCIP results;
    results.Calculate(Inputs());
    const std::vector<std::string> expected = PreparedConcreteTexts(Inputs(), LoadSet());
    ASSERT_FALSE(expected.empty());
    // Fatal, because the loop below uses the same index for the results and for the expected
    // texts.
    ASSERT_EQ(results.GetStrengthResultsCount(), static_cast<int>(expected.size()));
    CStringArray names;
    // A leftover entry shows whether the call replaces the array's contents: if it only appended,
    // "stale" would come first and the comparison fail.
    names.Add("stale");
    results.GetStrengthCombinationNames(names);
    EXPECT_EQ(Texts(names), expected);
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        EXPECT_EQ(strength.name, expected[i].c_str()) << "one load set, no masonry: the concrete text alone";
        EXPECT_EQ(strength.loadSetIndex, 0);
        EXPECT_EQ(strength.concreteCombination.GetText(), expected[i].c_str());
    }
    CString text;
    EXPECT_EQ(results.GetStrengthResultsCollection().GetString(text, 0), expected[0].c_str());
}

TEST_F(ResultsCIPTest, MasonryStemWithoutMasonryCombinationsCannotPassItsStrength)
{
    EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    // Sets the last stem section to masonry by writing the field directly, after the stem has
    // become multi-section. Such a write bypasses the edit helper, so the wall's cached values are
    // invalidated explicitly afterwards.
    Wall().m_StemSections[Wall().m_StemSections.GetCount() - 1]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    Criteria().m_MasonryLoadCombinations.RemoveAllCombinations();
    CResultsCIP results;
    results.Calculate(Inputs());
    // With masonry in the stem a strength result needs a masonry combination beside the concrete
    // one. The all-concrete wall in the test above gets by without.
    EXPECT_EQ(results.GetStrengthResultsCount(), 0);
    EXPECT_GT(results.GetStabilityResultsCount(), 0) << "stability is still checked";
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    ASSERT_EQ(governing.GetCheckGroupCount(), 2);
    EXPECT_EQ(governing.GetCheckGroup(1)->name, "Stem Checks");
    // As with missing stability combinations, the gap is reported as a failed check, here the stem
    // moment, so the wall cannot pass on stability alone.
    EXPECT_EQ(Descriptors(*governing.GetCheckGroup(1)), std::vector<std::string>{"NO CALC - Moment"});
    const CExtremeCheck& check = *governing.FindGoverningCheck(CHECK_STEM_MOMENT);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(check.groupId, CHECK_GROUP_STEM);
    EXPECT_EQ(check.label, "Load Case 1");
    EXPECT_EQ(check.combinationIndex, -1);
    EXPECT_EQ(check.checkMode, CExtremeCheck::MODE_STRENGTH);
}

TEST_F(ResultsCIPTest, StrengthLabelsOfAMasonryStemAndOfSeveralLoadSets)
{
    EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    Wall().m_StemSections[Wall().m_StemSections.GetCount() - 1]->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    Inputs().AddLoadSet("Second");
    CResultsCIP results;
    results.Calculate(Inputs());
    const int count = results.GetStrengthResultsCount();
    ASSERT_GT(count, 0);
    // Two load sets with the same combinations give equal halves; the loop relies on this to tell
    // which set a result belongs to.
    ASSERT_EQ(count % 2, 0);
    for (int i = 0; i < count; ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        CString expected;
        // GetString passes plain character pointers, as %s expects from a variable argument list.
        expected.Format("%s:  %s (concrete)    %s (masonry)", i < count / 2 ? "Load Case 1" : "Second",
                        strength.concreteCombination.GetText().GetString(),
                        strength.masonryCombination.GetText().GetString());
        EXPECT_EQ(strength.name, expected);
        EXPECT_EQ(strength.loadSetIndex, i < count / 2 ? 0 : 1);
        // Stem and toe checks carry the position in the whole strength list, so the index leads
        // back to the right result in the second load set too.
        EXPECT_EQ(strength.stem.GetStemChecks().FindCheck(CHECK_STEM_MOMENT)->combinationIndex, i) << "runs on";
        EXPECT_EQ(strength.toe.GetChecks().FindCheck(CHECK_TOE_SHEAR)->combinationIndex, i);
    }
}

namespace {

// The default stem by hand: backfill 108 in over the stem base, Ka 1/3, 100 pcf; its base
// shear 0.5 Ka g h^2 = 112.5 lb/in and moment 112.5 x 108 / 3 = 4050 lb.in/in per unit Earth
// factor; phi Vc = 0.75 x 2 sqrt(3000) x 7.5625 = 621.33 lb/in.
constexpr double kStemBaseShear = 112.5;
constexpr double kStemBaseMoment = 4050.0;
constexpr double kStemPhiVc = 0.75 * 2.0 * 54.772256 * 7.5625;

// The base shear and moment above are per unit of this factor, so multiplying by it gives a
// combination's hand values.
double EarthFactor(const CStrengthResults& strength)
{
    return strength.concreteCombination.GetEffectiveFactor(LS_EARTH);
}

} // namespace

TEST_F(ResultsCIPTest, EveryStrengthResultCarriesItsStemAndTheLargestEarthFactorGoverns)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 1);
    const CStrengthResults* largest = nullptr;
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        const double gammaH = EarthFactor(strength);
        SCOPED_TRACE(static_cast<const char*>(strength.name));
        // For the largest factor, 1.6 x 112.5 / 621.33 = 0.2897, the "0.290" that the governing
        // check shows below.
        EXPECT_NEAR(strength.stem.GetStemChecks().GetCheckRatio(CHECK_STEM_SHEAR), gammaH * kStemBaseShear / kStemPhiVc,
                    1e-3);
        // The moment is read at height 0, the stem base, and is negative for this cantilever, so
        // the hand value is negated.
        EXPECT_NEAR(strength.GetStemResults().GetMomentNearest(0.0), -gammaH * kStemBaseMoment, 1e-6 * kStemBaseMoment);
        // The strict comparison keeps the first of several combinations with the same factor. The
        // pointer comparisons below therefore also require the results object to settle ties in
        // favour of the first.
        if (largest == nullptr || gammaH > EarthFactor(*largest))
            largest = &strength;
    }
    ASSERT_DOUBLE_EQ(EarthFactor(*largest), 1.6) << "1.2D + 1.6H";
    const CExtremeCheck& shear = *results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_SHEAR);
    EXPECT_EQ(CCheckSummaryReportItem::RatioText(shear.ratio), "0.290");
    EXPECT_EQ(shear.checkMode, CExtremeCheck::MODE_STRENGTH);

    // Compares addresses, not values: the lookup must return the stem results held in the list and
    // not a copy.
    EXPECT_EQ(results.FindGoverningMomentResults(), &largest->GetStemResults());
    EXPECT_EQ(results.FindGoverningStrengthResults(CHECK_STEM_MOMENT), largest);
    // phi Mn is at least 4/3 Mu everywhere, so no minimum steel is required.
    EXPECT_EQ(results.FindGoverningStrengthResults(CHECK_STEM_MIN_STEEL), nullptr);
    // When no combination requires minimum steel, this lookup falls back on the governing moment
    // results, so the caller still gets a stem to work with. The lookup by check id above returns
    // null in the same situation.
    EXPECT_EQ(results.FindGoverningMinSteelResults(), results.FindGoverningMomentResults());
    EXPECT_EQ(results.GetStemExtreme(), 0.0);
}

TEST_F(ResultsCIPTest, FreshStemCalculationsFollowTheBarsOfTheInputs)
{
    CResultsCIP results;
    results.Calculate(Inputs());
    const CStemResultsFace& stem = *results.FindGoverningMomentResults();
    // The demand comes from the stem results of the earlier run, the capacity from the bars in the
    // inputs passed now. This lets a bar change be tried without a new Calculate.
    const TStemFlexureDemands flexure = results.CalculateStemFlexure(Inputs(), stem);
    // The demand is a magnitude, 1.6 x 4050 = 6480 lb.in/in, although the stem results hold the
    // moment as negative.
    EXPECT_NEAR(flexure.negative.demand, 1.6 * kStemBaseMoment, 1.0);
    EXPECT_FALSE(flexure.negative.IsExceeded());
    EXPECT_EQ(flexure.positive.demand, 0.0) << "a cantilever bends one way";
    const TDesignDemand minSteel = results.CalculateStemMinSteel(Inputs(), stem);
    EXPECT_NEAR(minSteel.capacity, 0.6 / 12.0, 1e-4) << "#7 at 12 in";
    // No minimum is demanded because the flexural strength is ample: with 0.05 in^2/in, a = 1.176
    // and phi Mn is about 18830, well over 4/3 x 6480 = 8640.
    EXPECT_EQ(minSteel.demand, 0.0);

    // Bars spaced four times as far: As = 0.0125 in^2/in, a = 0.0125 x 60000 / (0.85 x 3000) =
    // 0.2941, phi Mn = 0.9 x 750 x (7.5625 - 0.1471) = 5005.4 < 6480.
    Edit(Wall(), Wall().m_VerticalBarSpacing, 48.0);
    // Uses the same stem results as before the edit, so the demand stays at 6480 and only the
    // capacity drops. The difference of about 1475 is far beyond the tolerance of 5 below.
    const TStemFlexureDemands weaker = results.CalculateStemFlexure(Inputs(), stem);
    EXPECT_NEAR(weaker.negative.capacity, 5005.4, 5.0);
    EXPECT_TRUE(weaker.negative.IsExceeded());
}
