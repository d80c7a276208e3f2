#include "analysis/forces/BearingContributorForce.h"
#include "analysis/stability/StabilityForceRecords.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/tests/PageExpectations.h"
#include "framework/core/Hints.h"
#include "testsupport/HintLog.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

namespace {

using K = ETShownKind;
using THeard = std::vector<std::pair<int, int>>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
const char kRecordKey[] = "Software\\ZvTest\\Record";

class StabilityRecordsTest : public IsolatedRegistryTest {};

// What a grid does with a list of records: pages in and out of range, a new record (hint 18
// with it), an edit (hint 19 with the index), removing a known page (hint 20) and a foreign one.
template <class TCollection, class TRecord>
void ExpectGridFace()
{
    TCollection records;
    CHintLog log;
    records.Attach(&log);
    CPropertyProvider2* first = records.AddNew();
    CPropertyProvider2* second = records.AddNew();
    ASSERT_EQ(records.GetCount(), 2);
    EXPECT_EQ(records.GetProvider(0), first);
    EXPECT_EQ(records.GetProvider(1), second);
    EXPECT_EQ(records.GetProvider(2), nullptr);
    EXPECT_EQ(records.GetProvider(-1), nullptr);
    const auto address = [](const void* record) { return static_cast<int>(reinterpret_cast<INT_PTR>(record)); };
    const int firstRecord = address(records.GetAt(0));
    const int secondRecord = address(records.GetAt(1));

    records.ElementChanged(1);
    TRecord foreign;
    EXPECT_FALSE(records.Remove(foreign.GetPropertyPage()));
    EXPECT_TRUE(records.Remove(first));
    ASSERT_EQ(records.GetCount(), 1);
    EXPECT_EQ(records.GetProvider(0), second);
    EXPECT_EQ(log.m_heard, (THeard{{HINT_ELEMENT_ADDED, firstRecord},
                                   {HINT_ELEMENT_ADDED, secondRecord},
                                   {HINT_ELEMENT_CHANGED, 1},
                                   {HINT_ELEMENT_REMOVED, firstRecord}}));
}

} // namespace

TEST(StabilityForceRecords, PagesShowTheFieldsUnderTheirLabels)
{
    ExpectPageItems(*COverturningMoment().GetPropertyPage(),
                    {{"Name", K::Text}, {"Force", K::Double}, {"Distance", K::Double}, {"Moment", K::Double},
                     {"Seismic", K::Checkbox}},
                    "");
    ExpectPageItems(*CSlidingForce().GetPropertyPage(), {{"Name", K::Text}, {"Force", K::Double}, {"Seismic", K::Checkbox}},
                    "");
    ExpectPageItems(*CBearingContributorForce().GetPropertyPage(),
                    {{"Name", K::Text}, {"Source (Strength)", K::Int}, {"Source (Strength)", K::Int},
                     {"Source (Stability)", K::Int}, {"Source (Stability)", K::Int}, {"HorzForce", K::Double},
                     {"VertForce", K::Double}, {"HorzForceOffset", K::Double}, {"VertForceOffset", K::Double},
                     {"Moment", K::Double}},
                    "");
    const K d = K::Double;
    ExpectPageItems(*CStabilityResults().GetPropertyPage(),
                    {{"Name", K::Text}, {"OTM", d}, {"OTM_W_SEISMIC", d}, {"ResM", d}, {"SF", d},
                     {"SF_W_SEISMIC", d}, {"RF", d}, {"OFS", d}, {"OFS", d}, {"AFS", d}, {"AFS", d},
                     {"R OFS", d}, {"R OFS", d}, {"R AFS", d}, {"R AFS", d}, {"blah....", K::Checkbox},
                     {"blah....", K::Checkbox}, {"blah....", K::Checkbox}, {"blah....", K::Checkbox},
                     {"MaxBearingPressure", d}, {"AllowableBearingPressure", d},
                     {"BearingResultantEccentricity", d}, {"MaxBearingResultantEccentricity", d}},
                    "");
}

TEST(StabilityForceRecords, ABearingContributorTakesItsMomentAboutTheToeCorner)
{
    // V x - H y: 1000 x 3 - 200 x 2.
    const CBearingContributorForce force("Load", LS_DEAD, LS_EARTH, LS_DEAD, LS_EARTH, 1000.0, 200.0, 3.0, 2.0);
    EXPECT_EQ(force.moment, 2600.0);
    EXPECT_EQ(force.GetValue(0), 0.0);
    EXPECT_EQ(CBearingContributorForce().moment, 0.0);
}

TEST(StabilityForceRecords, ListsShowTheirRecordsToTheGrid)
{
    ExpectGridFace<COverturningMomentCollection, COverturningMoment>();
    ExpectGridFace<CSlidingForceCollection, CSlidingForce>();
    ExpectGridFace<CBearingContributorForceCollection, CBearingContributorForce>();
}

TEST(StabilityResultsCollection, ShowsEachResultsPageAndAddsANewOne)
{
    CStabilityResultsCollection results;
    CHintLog log;
    results.Attach(&log);
    CPropertyProvider2* page = results.AddNew();
    ASSERT_EQ(results.GetCount(), 1);
    EXPECT_EQ(page, results.GetAt(0)->GetPropertyPage());
    EXPECT_EQ(results.GetProvider(1), nullptr);
    EXPECT_EQ(results.GetProvider(-1), nullptr);
    EXPECT_EQ(log.m_heard, (THeard{{HINT_ELEMENT_ADDED, static_cast<int>(reinterpret_cast<INT_PTR>(results.GetAt(0)))}}));
}

TEST_F(StabilityRecordsTest, RecordsKeepTheirFieldsInTheRegistryUnderTheirLabels)
{
    COverturningMoment moment;
    moment.name = "Backfill pressure (horz)";
    moment.force = 138.9;
    moment.distance = 40.0;
    moment.moment = 5556.0;
    moment.seismic = TRUE;
    moment.SaveDefaultsTo(HKEY_CURRENT_USER, kRecordKey);
    COverturningMoment read;
    read.LoadDefaultsFrom(HKEY_CURRENT_USER, kRecordKey);
    EXPECT_EQ(read.name, moment.name);
    EXPECT_EQ(read.force, 138.9);
    EXPECT_EQ(read.distance, 40.0);
    EXPECT_EQ(read.moment, 5556.0);
    EXPECT_EQ(read.seismic, TRUE);

    // The two sources of a kind share their name: the vertical one, written last, comes back
    // into both.
    CBearingContributorForce force("Backfill", LS_EARTH_VERTICAL, LS_EARTH_HORIZONTAL, LS_DEAD, LS_EARTH, 10.0,
                                         -20.0, 30.0, 40.0);
    force.SaveDefaultsTo(HKEY_CURRENT_USER, "Software\\ZvTest\\Contributor");
    CBearingContributorForce contributor;
    contributor.LoadDefaultsFrom(HKEY_CURRENT_USER, "Software\\ZvTest\\Contributor");
    EXPECT_EQ(contributor.name, "Backfill");
    EXPECT_EQ(contributor.horizontalSourceStrength, LS_EARTH_VERTICAL);
    EXPECT_EQ(contributor.verticalSourceStrength, LS_EARTH_VERTICAL);
    EXPECT_EQ(contributor.horizontalSourceStability, LS_DEAD);
    EXPECT_EQ(contributor.verticalSourceStability, LS_DEAD);
    EXPECT_EQ(contributor.moment, force.moment);

    // A key that does not open changes nothing.
    CSlidingForce untouched;
    untouched.force = 7.0;
    untouched.LoadDefaultsFrom(HKEY_CURRENT_USER, "Software\\ZvTest\\None");
    EXPECT_EQ(untouched.force, 7.0);
}

TEST_F(StabilityRecordsTest, StabilityResultsShareTheirRepeatedRegistryNames)
{
    CStabilityResults results;
    results.name = "1.0D + 1.0H";
    results.OTM = 5556.0;
    results.OFS = 8.5;
    results.OFSWithSeismic = kInfinity;
    results.AFS = 3.2;
    results.AFSWithSeismic = 2.9;
    results.requiredOFS = 1.5;
    results.requiredOFSSeismic = 1.1;
    results.overturningApplies = TRUE;
    results.slidingApplies = TRUE;
    results.overturningPasses = TRUE;
    results.slidingPasses = FALSE;
    results.maxBearingPressure = kInfinity;
    results.SaveDefaultsTo(HKEY_CURRENT_USER, kRecordKey);

    CStabilityResults read;
    read.LoadDefaultsFrom(HKEY_CURRENT_USER, kRecordKey);
    EXPECT_EQ(read.name, "1.0D + 1.0H");
    EXPECT_EQ(read.OTM, 5556.0);
    // Of each pair under one name the later one stays, an infinite one as well.
    EXPECT_EQ(read.OFS, kInfinity);
    EXPECT_EQ(read.OFSWithSeismic, kInfinity);
    EXPECT_EQ(read.AFS, 2.9);
    EXPECT_EQ(read.AFSWithSeismic, 2.9);
    EXPECT_EQ(read.requiredOFS, 1.1);
    for (const BYTE flag : {read.overturningApplies, read.slidingApplies, read.overturningPasses, read.slidingPasses})
        EXPECT_EQ(flag, FALSE);
    EXPECT_EQ(read.maxBearingPressure, kInfinity);
}
