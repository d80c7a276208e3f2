/*
 * Checks how ACI 318-08 equations are made and found, and what the plain factors publish. The
 * factory is tried on each identifier of its block and on some outside it. The dispatchers are
 * tried after the three libraries are registered, oldest edition first, since a group equation of
 * a later edition may come from an earlier library.
 */
#include "equations/aci318/aci318_02/ACI02EquationFactory.h"
#include "equations/aci318/aci318_02/AxialStrengthEqns.h"
#include "equations/aci318/aci318_05/ACI05EquationFactory.h"
#include "equations/aci318/aci318_05/DevelopmentLengthEqns.h"
#include "equations/aci318/aci318_08/ACI08EquationsBase.h"
#include "equations/aci318/aci318_08/DevelopmentEqns.h"
#include "equations/aci318/aci318_08/tests/ACI08TestSupport.h"
#include "equations/common/groups/EquationDispatchers.h"

using namespace aci08test;

namespace {

class ACI08LibraryTest : public ACI08EquationTest {};
class ACI08DispatcherTest : public EquationLibrariesTest {};

} // namespace

TEST_F(ACI08LibraryTest, TheFactoryMakesTheClassOfEachIdentifierInsideItsBlockOnly)
{
    // The block runs from 2000 to 2051 without gaps, so a new identifier at its end means moving
    // this bound and the ones tested below together.
    for (int id = 2000; id <= 2051; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_NE(dynamic_cast<CACI08EquationsBase*>(equation.get()), nullptr) << id;
        EXPECT_TRUE(equation->FitsOnOneLine()) << id;
        EXPECT_FALSE(equation->IsLongFormula()) << id;
    }
    // 1999 and 2052 are the direct neighbours of the block and catch a bound that is off by one.
    for (int id : {0, 253, 1000, 1033, 1999, 2052})
        EXPECT_EQ(Create(id), nullptr) << id;
    EXPECT_FALSE(IsACI08EquationId(1999));
    EXPECT_TRUE(IsACI08EquationId(2000));
    EXPECT_TRUE(IsACI08EquationId(2051));
    EXPECT_FALSE(IsACI08EquationId(2052));
}

TEST_F(ACI08LibraryTest, TheFactorsShowTheirValues)
{
    // 8.6.1 λ of normal-weight concrete; 9.3.2.2(a) φ of spirals is 0.75 from ACI 318-08 on (0.70 before); 9.3.5.
    const std::tuple<int, TWrite, const char*> factors[] = {
        {2019, {VAR_LAMBDA, 1.0}, "\xA7l = 1.0"},
        {2020, {VAR_PHI_CS, 0.75}, "\xA7" "f~cs = 0.750"},
        {2021, {VAR_PHI_U, 0.60}, "\xA7" "f~u = 0.60"},
    };
    for (const auto& [id, published, line] : factors) {
        CRecordingProvider values;
        const std::unique_ptr<CEquation> factor = Calculated(id, values);
        // Comparing the whole list of writes also proves that a factor publishes its own variable
        // and nothing else.
        EXPECT_EQ(values.GetWrites(), (std::vector<TWrite>{published})) << id;
        EXPECT_EQ(factor->GetFormulaText(), line);
    }
    CRecordingProvider values;
    EXPECT_EQ(Calculated(2019, values)->GetQualifier(), "(normal weight concrete)");
}

TEST_F(ACI08DispatcherTest, TheEditionsDispatchersKeepTheLastLibraryThatClaimsAnIdentifier)
{
    RegisterACI02Equations();
    RegisterACI05Equations();
    RegisterACI08Equations();
    const std::unique_ptr<CEquation> first(CreateGroupEquationACI08(0));
    // Through the one ACI 318-08 dispatcher, 0 leads to an ACI 318-02 class, 1030 to an ACI 318-05
    // class and 2033 to one of ACI 318-08. The casts check the class, which the identifier alone
    // would not show.
    EXPECT_NE(dynamic_cast<CBiaxialBending1Eqn_ACI02*>(first.get()), nullptr);
    const std::unique_ptr<CEquation> lap(CreateGroupEquationACI08(1030));
    EXPECT_NE(dynamic_cast<C12_15_2TensionLapSpliceLengthCheckEqn_ACI05*>(lap.get()), nullptr);
    const std::unique_ptr<CEquation> check(CreateGroupEquationACI08(2033));
    EXPECT_NE(dynamic_cast<C12GeneralDevelopmentCheckEqn_ACI08*>(check.get()), nullptr);
    EXPECT_EQ(std::unique_ptr<CEquation>(CreateGroupEquationACI08(2052)), nullptr);
    // The reach goes one way: the later dispatcher finds earlier equations, but the ACI 318-05 one
    // gives null for 2033 even with all three libraries registered.
    EXPECT_EQ(std::unique_ptr<CEquation>(CreateGroupEquationACI05(2033)), nullptr) << "ACI 318-05 projects never reach it";
}
