#include "analysis/checks/CheckIds.h"
#include "analysis/checks/CheckValuePair.h"
#include "analysis/stem/StemChecks.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "model/criteria/BuildingCode.h"
#include "model/project/TzqConditions.h"
#include "model/units/TzqQuantityManager.h"
#include "model/wall/StemPiece.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <set>

namespace {

// Serves the values it was given, by identifier.
class CFixedCheckValues : public CEquationInputProvider {
public:
    double GetValue(int id) const override { return values.at(id); }
    std::map<int, double> values;
};

class StemChecksTest : public StemWallTest {
protected:
    void SetUp() override
    {
        StemWallTest::SetUp();
        for (int id = 0; id < 6; ++id)
            m_values.values[id] = 1.0;
        for (auto source : {&CStemChecks::momentResults, &CStemChecks::shearResults, &CStemChecks::maxSteelChecks,
                            &CStemChecks::minSteelChecks, &CStemChecks::baseDevelopmentCheck,
                            &CStemChecks::lapSpliceChecks, &CStemChecks::barCutoffChecks,
                            &CStemChecks::horizontalSteelChecks})
            m_checks.*source = &m_values;
        m_checks.quantityManager = GetTzqQuantityManager();
    }

    std::set<int> FilledIds()
    {
        CTzqConditions conditions;
        conditions.SetInputs(&Inputs(), &LoadSet());
        m_checks.Fill(0, "1.6H", conditions);
        CDesignCheckCollection checks;
        m_checks.AppendChecksTo(checks);
        std::set<int> ids;
        for (INT_PTR i = 0; i < checks.GetSize(); ++i) {
            EXPECT_EQ(checks[i]->groupId, CHECK_GROUP_STEM);
            ids.insert(checks[i]->checkId);
        }
        return ids;
    }

    void MakeSections(std::initializer_list<int> types)
    {
        EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
        EditField(Wall(), Wall().m_NumberOfStemSections, static_cast<int>(types.size()) - 1,
                  CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
        int i = 0;
        for (const int type : types)
            Wall().m_StemSections[i++]->m_Type = type;
        Wall().InvalidateCachedValues();
    }

    CFixedCheckValues m_values;
    CStemChecks m_checks;
};

} // namespace

TEST_F(StemChecksTest, TheChecksFollowTheConditionsOfTheWall)
{
    struct TCase {
        const char* name;
        std::function<void()> arrange;
        std::set<int> ids;
    };
    const std::set<int> aci = {230, 232, 233, 234, 235, 240, 242};
    const TCase cases[] = {
        {"default, ACI 318-14", [] {}, aci},
        {"CSA A23.3-04", [this] { SetBuildingCode(BUILDING_CODE_CSA_A23_3_04); },
         {230, 231, 232, 234, 235, 241, 242}},
        {"CSA A23.3-94", [this] { SetBuildingCode(BUILDING_CODE_CSA_A23_3_94); },
         {230, 232, 234, 235, 241, 242}},
        {"unreinforced single stem",
         [this] { Wall().m_ReinforcementLayout = LAYOUT_UNREINFORCED; }, {230, 232}},
        {"unreinforced single stem, CSA A23.3-04",
         [this] {
             Wall().m_ReinforcementLayout = LAYOUT_UNREINFORCED;
             SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
         },
         {230, 231, 232}},
        {"alternate bars cut off", [this] { Wall().m_CutOffAlternateBars = TRUE; },
         {230, 232, 233, 234, 235, 238, 239, 240, 242}},
        {"lapped with dowels", [this] { Wall().m_LapWithDowels = TRUE; },
         {230, 232, 233, 234, 235, 236, 240, 242}},
        {"without horizontal bars", [this] { Wall().m_HasHorizontalBars = FALSE; },
         {230, 232, 233, 234, 235}},
        {"concrete on concrete", [this] { MakeSections({STEM_CONCRETE, STEM_CONCRETE}); },
         {230, 232, 233, 234, 235, 236, 237, 240, 242}},
        {"masonry on concrete", [this] { MakeSections({STEM_CONCRETE, STEM_MASONRY}); },
         {230, 232, 233, 234, 235, 236, 240, 242}},
        {"all masonry", [this] { MakeSections({STEM_MASONRY, STEM_MASONRY}); },
         {230, 232, 235, 236}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange();
        Wall().InvalidateCachedValues();
        EXPECT_EQ(FilledIds(), c.ids);
    }
}

TEST_F(StemChecksTest, CapacityAndDemandArePairedAsForTheFooting)
{
    struct TCase {
        double capacity;
        double demand;
        TCheckValuePair paired;
    };
    const TCase cases[] = {
        {2.0, 1.0, {2.0, 1.0}},
        {2.0, -1.0, {2.0, -1.0}},  // partly reversed: kept
        {2.0, -2.0, {2.0, 2.0}},   // reversed by the capacity's size or more: ratio 1.0
        {2.0, -3.0, {2.0, 2.0}},
        {0.0, 1.0, {0.0, 1.0}},
        {0.0, 0.0, {0.0, 0.0}},
    };
    for (const TCase& c : cases) {
        const TCheckValuePair paired = PairCheckValues(c.capacity, c.demand);
        EXPECT_EQ(paired.capacity, c.paired.capacity) << c.capacity << ", " << c.demand;
        EXPECT_EQ(paired.demand, c.paired.demand) << c.capacity << ", " << c.demand;
    }

    // Through the checks: a moment reversed beyond its capacity passes at exactly 1.0.
    m_values.values[0] = 18830.5;
    m_values.values[1] = -20000.0;
    FilledIds();
    const CDesignCheck* moment = m_checks.FindCheck(CHECK_STEM_MOMENT);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->ratio, 1.0);
    EXPECT_TRUE(moment->passed);
}

TEST_F(StemChecksTest, WithoutAllItsInputsTheChecksStayAsTheyWere)
{
    FilledIds();
    const int before = m_checks.GetGroupCount();
    m_checks.lapSpliceChecks = nullptr;
    EXPECT_FALSE(m_checks.HasInputs());
    m_values.values[0] = 0.5;
    FilledIds();
    EXPECT_EQ(m_checks.GetGroupCount(), before);
    EXPECT_EQ(m_checks.FindCheck(CHECK_STEM_MOMENT)->ratio, 1.0);
}

TEST_F(StemChecksTest, ADemandWithoutCapacityFails)
{
    // Every family serves its capacity as value 1 and its demand as value 0, but for the
    // moment, shear and base development (capacity 0, demand 1): a point that needs steel, a
    // strain, a lap or an extension it lacks governs with an infinite ratio.
    m_values.values[0] = 1.5;
    m_values.values[1] = 0.0;
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_LapWithDowels = TRUE;
    Wall().InvalidateCachedValues();
    FilledIds();
    for (const int id : {CHECK_STEM_MAX_STEEL, CHECK_STEM_MIN_STEEL, CHECK_STEM_LAP_SPLICE_LENGTH,
                         CHECK_STEM_BAR_CUTOFF_EXTENSION, CHECK_STEM_HORZ_BAR_RHO}) {
        const CDesignCheck* check = m_checks.FindCheck(id);
        ASSERT_NE(check, nullptr) << id;
        EXPECT_FALSE(check->passed) << id;
        EXPECT_TRUE(std::isinf(check->ratio)) << id;
    }
    EXPECT_TRUE(m_checks.FindCheck(CHECK_STEM_MOMENT)->passed);
}
