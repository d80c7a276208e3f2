/*
 * Fills the heel's checks from a collection of design variables and reads the resulting shear,
 * spacing and moment checks. A test sets variables such as capacity and demand, points the checks
 * at them and calls Fill with a combination index, its label and the conditions. Each Fill starts
 * the group afresh. Variables that are missing either leave a check out or, for shear and moment,
 * make it fail as not calculable.
 */
#include "analysis/checks/CheckIds.h"
#include "analysis/footing/FootingChecks.h"
#include "analysis/tests/DefaultProject.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "model/project/TzqConditions.h"
#include "model/units/TzqQuantityManager.h"

#include <cfloat>
#include <cmath>

namespace {

// m_checks.values is not set here: a test that wants values points it at m_values before calling
// Fill.
class FootingChecksTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        m_conditions.SetInputs(&Inputs(), nullptr);
        m_checks.quantityManager = GetTzqQuantityManager();
    }

    CTzqConditions m_conditions;
    CHeelChecks m_checks;
    CSimpleVariableValueCollection m_values;
};

TEST_F(FootingChecksTest, CapacityAndDemandPairing)
{
    struct TPairingCase {
        const char* what;
        double capacity;
        double demand;
        double ratio;
        bool passed;
    };
    // A demand of opposite sign counts as none while it is smaller than the capacity: -400 against
    // 800 gives 0. At -800 it reaches the capacity's size and reads 1.0, which still passes.
    const TPairingCase cases[] = {
        {"demand within capacity", 800.0, 400.0, 0.5, true},
        {"demand above capacity", 800.0, 1000.0, 1.25, false},
        {"small demand the other way counts as none", 800.0, -400.0, 0.0, true},
        {"demand the other way of the capacity's size reads 1.0", 800.0, -800.0, 1.0, true},
        {"no capacity against a demand", 0.0, 10.0, INFINITY, false},
        {"neither", 0.0, 0.0, 0.0, true},
    };
    for (const TPairingCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_values.SetValue(VAR_PHI_VN_PER_LENGTH, c.capacity);
        m_values.SetValue(VAR_VU_PER_LENGTH, c.demand);
        m_checks.values = &m_values;
        m_checks.Fill(2, "1.2D + 1.6H", m_conditions);
        // Looked up again after every Fill, because the refill replaces the group that held the
        // previous check.
        const CDesignCheck* shear = m_checks.FindCheck(CHECK_HEEL_SHEAR);
        ASSERT_NE(shear, nullptr);
        EXPECT_EQ(shear->ratio, c.ratio);
        EXPECT_EQ(shear->passed, c.passed);
        EXPECT_EQ(shear->name, "Shear");
        EXPECT_EQ(shear->label, "1.2D + 1.6H");
        EXPECT_EQ(shear->groupId, CHECK_GROUP_HEEL);
        EXPECT_EQ(m_checks.GetGroupCount(), 1) << "a refill replaces the group";
    }
}

// The ratio is the provided spacing over the largest allowed one, 12/18, but the texts are
// swapped: the provided 12 in stands under capacity and the limit of 18 in under required.
TEST_F(FootingChecksTest, TransverseSpacingShowsTheProvidedSpacingAsCapacity)
{
    m_values.SetValue(VAR_S_ST_MAX, 18.0);
    m_values.SetValue(VAR_S_ST, 12.0);
    m_checks.values = &m_values;
    m_checks.Fill(0, "D", m_conditions);
    const CDesignCheck* spacing = m_checks.FindCheck(CHECK_HEEL_ST_MAX_SPACING);
    ASSERT_NE(spacing, nullptr);
    EXPECT_NEAR(spacing->ratio, 12.0 / 18.0, 1e-12);
    EXPECT_TRUE(spacing->passed);
    EXPECT_EQ(spacing->capacityDescription, "12 in");
    EXPECT_EQ(spacing->requiredDescription, "18 in");
}

// values is left unassigned. Shear and moment are still listed, so the result shows that they
// failed, while checks such as the spacing one are absent.
TEST_F(FootingChecksTest, WithoutTheGroupShearAndMomentCannotBeCalculated)
{
    m_checks.Fill(1, "D", m_conditions);
    CDesignCheckCollection checks;
    m_checks.AppendChecksTo(checks);
    ASSERT_EQ(checks.GetSize(), 2);
    EXPECT_EQ(checks[0]->checkId, CHECK_HEEL_SHEAR);
    EXPECT_EQ(checks[1]->checkId, CHECK_HEEL_MOMENT);
    for (INT_PTR i = 0; i < checks.GetSize(); ++i) {
        EXPECT_FALSE(checks[i]->passed);
        // DBL_MAX is the mark for a ratio that could not be calculated, and it goes with the
        // "Can't calc" text.
        EXPECT_EQ(checks[i]->ratio, DBL_MAX);
        EXPECT_EQ(checks[i]->requiredDescription, "Can't calc");
    }
}

} // namespace
