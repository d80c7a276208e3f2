#include "equations/common/groups/EquationDispatchers.h"
#include "equations/msjc/MSJC02EquationsBase.h"
#include "equations/msjc/tests/MSJC02TestSupport.h"
#include "equations/testkit/LibraryDoubles.h"

using namespace msjc02test;

namespace {

class MSJC02LibraryTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02LibraryTest, TheFactoryMakesTheClassOfEachIdentifierInsideItsBlockOnly)
{
    for (int id = 7000; id <= 7147; ++id) {
        const std::unique_ptr<CEquation> equation = Create(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id) << "the row makes the class of its identifier";
        EXPECT_NE(dynamic_cast<CMSJC02EquationsBase*>(equation.get()), nullptr) << id;
        EXPECT_TRUE(equation->FitsOnOneLine() != equation->IsLongFormula()) << id;
    }
    for (int id : {6999, 7148})
        EXPECT_EQ(Create(id), nullptr) << id;
    EXPECT_FALSE(IsMSJC02EquationId(6999));
    EXPECT_TRUE(IsMSJC02EquationId(7000));
    EXPECT_TRUE(IsMSJC02EquationId(7147));
    EXPECT_FALSE(IsMSJC02EquationId(7148));
}

TEST_F(MSJC02LibraryTest, ValueEquationsSpellTheirTitlesTheOthersThePlaceholder)
{
    EXPECT_EQ(Create(7005)->GetTitle(), "2_1_10_2 ld");
    EXPECT_EQ(Create(7013)->GetTitle(), "2_2_3_1a Fa Eqn 2_12");
    EXPECT_EQ(Create(7000)->GetTitle(), "Modular Ratio");
    EXPECT_EQ(Create(7052)->GetTitle(), "3_2_5_4 Delta u Bilinear");
    for (int id : {7064, 7065, 7076, 7086, 7113, 7119, 7126, 7147})
        EXPECT_EQ(Create(id)->GetTitle(), "@EQN_NAME@") << id;
    EXPECT_EQ(Create(7086)->GetVariableSymbol(MVAR_LLAP_PROVIDED), "l\xBBl\xBB" "a\xBBp\xBB_\xBBp\xBBr\xBBo\xBBv");
}

TEST_F(MSJC02LibraryTest, TextsBeforeCalculationShowZerosWithUnitsAndTheConstants)
{
    EXPECT_EQ(Create(7011)->GetFormulaText(), "F\xBB" "b={1\xF7" "3.}*f'\xBBm = {1\xF7" "3.}*(0 psi) = 0 psi");
    EXPECT_EQ(Create(7064)->GetFormulaText(), "\xA7p = 3.1416");
    const std::pair<int, const char*> factors[] = {
        {7113, "\xA7" "f~r = 0.90"}, {7114, "\xA7" "f~u = 0.60"}, {7115, "\xA7" "f~s = 0.80"}, {7116, "\xA7" "f~d = 0.80"}};
    for (const auto& [id, text] : factors)
        EXPECT_EQ(Create(id)->GetFormulaText(), text) << id;
    for (int id : {7076, 7077, 7086, 7093, 7118})
        EXPECT_EQ(Create(id)->GetFormulaText(), "") << "no line before its calculation: " << id;
}

TEST_F(MSJC02LibraryTest, RatiosShowFourDecimalsWithOneTrailingZeroAndInfinityAsINF)
{
    // n = Es/Em with Es = 20·Em; j = 1 − 0.3/3 = 0.9.
    CRecordingProvider modular{{MVAR_ES, 20.0 * 1350000.0}, {MVAR_EM, 1350000.0}};
    EXPECT_EQ(Calculated(7000, modular)->GetFormulaText(), "n=E\xBBs/E\xBBm = (27000000 psi)/(1350000 psi) = 20.0");
    CRecordingProvider lever{{MVAR_K, 0.3}};
    const std::unique_ptr<CEquation> j = Calculated(7004, lever);
    EXPECT_EQ(j->GetFormulaText(), "j=1-k/3 = 1-(0.30)/3 = 0.90");
    EXPECT_DOUBLE_EQ(j->GetValue(), 0.9);
    CRecordingProvider noMasonry{{MVAR_ES, 29000000.0}, {MVAR_EM, 0.0}};
    const std::unique_ptr<CEquation> n = Calculated(7000, noMasonry);
    EXPECT_EQ(n->GetFormulaText(), "n=E\xBBs/E\xBBm = (29000000 psi)/(0 psi) = INF");
    EXPECT_TRUE(n->IsCalculable()) << "a division by zero is shown, not refused";
}

TEST_F(MSJC02LibraryTest, AnOwnedSubEquationComputesAsTheFactorysClass)
{
    // Em inside the buckling check and by the factory: 900 × 1500 psi.
    CRecordingProvider alone{{MVAR_FPM, 1500.0}, {MVAR_CLAY_UNITS, 0.0}};
    Calculated(7076, alone);
    CRecordingProvider buckling{{MVAR_FPM, 1500.0}, {MVAR_CLAY_UNITS, 0.0}, {MVAR_P, 1000.0}, {MVAR_I, 100.0},
                                {MVAR_H, 120.0},   {MVAR_E, 0.0},           {MVAR_R, 2.2}};
    Calculated(7087, buckling);
    EXPECT_EQ(alone.GetValue(MVAR_EM), 1350000.0);
    EXPECT_EQ(buckling.GetValue(MVAR_EM), alone.GetValue(MVAR_EM));
    EXPECT_EQ(buckling.GetValue(MVAR_PI), 3.14159) << "π as the buckling load takes it";
}

TEST_F(MSJC02LibraryTest, TheMasonryAndTheACI19DispatchersEachAskTheirOwnFamilyAt7000)
{
    ResetEquationLibraries();
    RegisterLibraryDoubles({EEquationLibrary::ACI19});
    RegisterMSJC02Equations();
    const std::unique_ptr<CEquation> masonry(CreateGroupEquationMSJC02(7000));
    const std::unique_ptr<CEquation> concrete(CreateGroupEquationACI19(7000));
    ASSERT_NE(masonry, nullptr);
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(masonry->GetTitle(), "Modular Ratio");
    EXPECT_EQ(dynamic_cast<CMSJC02EquationsBase*>(concrete.get()), nullptr) << "the ACI 318-19 double";
    ResetEquationLibraries();
}
