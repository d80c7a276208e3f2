#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_02/HookDevelopmentEqns.h"
#include "equations/aci318/aci318_02/AxialStrengthEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationsBase.h"
#include "equations/aci318/aci318_05/DevelopmentLengthEqns.h"
#include "equations/aci318/aci318_05/tests/ACI05TestSupport.h"
#include "equations/common/groups/EquationDispatchers.h"

using namespace aci05test;

namespace {

class ACI05LibraryTest : public ACI05EquationTest {};
class ACI05DispatcherTest : public EquationLibrariesTest {};

} // namespace

TEST_F(ACI05LibraryTest, TheFactoryMakesTheClassOfEachIdentifierInsideItsBlockOnly)
{
    for (int id = 1000; id <= 1033; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_NE(dynamic_cast<CACI05EquationsBase*>(equation.get()), nullptr) << id;
        EXPECT_TRUE(equation->FitsOnOneLine()) << id;
        EXPECT_FALSE(equation->IsLongFormula()) << id;
    }
    for (int id : {0, 253, 999, 1034, 2000})
        EXPECT_EQ(Create(id), nullptr) << id;
    EXPECT_FALSE(IsACI05EquationId(999));
    EXPECT_TRUE(IsACI05EquationId(1000));
    EXPECT_TRUE(IsACI05EquationId(1033));
    EXPECT_FALSE(IsACI05EquationId(1034));
}

TEST_F(ACI05LibraryTest, EightClassesHaveTitlesTheOthersThePlaceholder)
{
    const std::pair<int, const char*> titled[] = {
        {1000, "2_1 Rho T Definition"},
        {1001, "11_5_7_2 Steel Shear Capacity"},
        {1002, "11_12_2_1a Punching Shear Capacity Eqn 1"},
        {1003, "12_2_3 Straight Development Length Normal"},
        {1004, "12_2_3 Straight Development Length Limited"},
        {1005, "12_5_2 Hook Development Length Eqn"},
        {1006, "21_5_4_2 Development Length Ch 21"},
        {1007, "21_7_4_1 Wall Max Shear Capacity Ch 21"},
    };
    for (const auto& [id, title] : titled)
        EXPECT_EQ(Create(id)->GetTitle(), title);
    for (int id = 1008; id <= 1033; ++id)
        EXPECT_EQ(Create(id)->GetTitle(), "@EQN_NAME@") << id;
}

TEST_F(ACI05DispatcherTest, TheEditionsDispatcherAsksACI318_02First)
{
    RegisterACI02Equations();
    RegisterACI05Equations();
    const std::unique_ptr<CEquation> first(CreateGroupEquationACI05(0));
    EXPECT_NE(dynamic_cast<CBiaxialBending1Eqn_ACI02*>(first.get()), nullptr);
    const std::unique_ptr<CEquation> hookCheck(CreateGroupEquationACI05(253));
    EXPECT_NE(dynamic_cast<CHookDevelopmentLengthCheckEqn_ACI02*>(hookCheck.get()), nullptr);
    const std::unique_ptr<CEquation> check(CreateGroupEquationACI05(1011));
    EXPECT_NE(dynamic_cast<C12GeneralDevelopmentCheckEqn_ACI05*>(check.get()), nullptr);
    for (int id : {255, 2000})
        EXPECT_EQ(std::unique_ptr<CEquation>(CreateGroupEquationACI05(id)), nullptr) << id;
}
