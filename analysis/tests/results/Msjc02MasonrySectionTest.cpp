#include "analysis/results/ResultsCIP.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "equations/common/MasonryVariables.h"
#include "equations/msjc/MSJC02EquationFactory.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/criteria/BuildingCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The default wall with its stem in sections, the top one of masonry, to IBC 2003 (MSJC 2002)
// by allowable stresses.
class Msjc02MasonrySectionTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterMSJC02Equations();
        SetBuildingCode(BUILDING_CODE_IBC_2003);
        EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
        Wall().m_StemSections[Wall().m_StemSections.GetCount() - 1]->m_Type = STEM_MASONRY;
        Wall().InvalidateCachedValues();
    }

    // The masonry development groups of the stem's bar ends.
    static std::vector<CStemEqnMgr*> MasonryDevelopments(const CResultsCIP& results)
    {
        std::vector<CStemEqnMgr*> managers;
        const CStemDevLengthCalcs& calcs = results.GetStemDevLengthCalcs();
        for (int i = 0; i < calcs.GetCount(); ++i) {
            for (CStemEqnMgr* manager : {&calcs.GetAt(i)->GetBottomManager(), &calcs.GetAt(i)->GetTopManager()}) {
                if (manager->GetMasonryGroup() != nullptr)
                    managers.push_back(manager);
            }
        }
        return managers;
    }
};

} // namespace

TEST_F(Msjc02MasonrySectionTest, MasonryBarEndsTakeTheirDevelopmentLengthFromTheAllowableStressEquation)
{
    ASSERT_TRUE(Criteria().m_UseAsdForMasonry);
    CResultsCIP results;
    results.Calculate(Inputs());
    const std::vector<CStemEqnMgr*> managers = MasonryDevelopments(results);
    ASSERT_FALSE(managers.empty());
    int masonryBars = 0;
    for (CStemEqnMgr* manager : managers) {
        CSimpleVariableValueCollection& values = manager->GetMasonryGroup()->GetValues();
        const double db = values.GetValue(MVAR_DB), fs = values.GetValue(MVAR_FS);
        if (fs == 24000.0 && db == 0.625)
            ++masonryBars;
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LD), 0.0015 * db * fs) << "ld = 0.0015·db·Fs";
        CEquationDisplayGroup* display = manager->BuildDisplayGroup();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetTitle(), "Development Length Calculation (MSJC-02 2.1.10.2)");
        ASSERT_EQ(display->GetEquationCount(), 1);
        EXPECT_TRUE(display->GetEquation(0)->IsCalculable());
    }
    // The masonry section's own #5 bars at the stem piece's Fs of 24,000 psi: 0.0015 × 0.625 × 24000 = 22.5 in;
    // bars of the concrete section below develop into the masonry at their fy.
    EXPECT_GT(masonryBars, 0);
}
